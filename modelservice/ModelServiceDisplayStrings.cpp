/*
 * Turns parameter addresses and values into text for display. A query first asks servedLeaf for
 * the model leaf at the address; if the leaf has a part, the assistant supplies the text. Without
 * a part, the value display and the parameter name fall back on the registered inside-value maps,
 * while the raw string and the path fail.
 */
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"

namespace {

// The length is passed explicitly, so a zero byte inside the text doesn't end it. Each byte
// becomes one character, so multi-byte encodings would not survive.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Both callers hold the API's lock and have checked that the leaf has a part.
std::string ModelServiceIMemAPI_vst_rack_qx::valueText(const TMemLeaf& leaf, short element,
                                                       short param, short channel,
                                                       int value) const {
    std::string text;
    // The sign is carried into the wide type: -1 arrives at the assistant as the largest unsigned
    // long, not as 4294967295.
    const auto raw = static_cast<unsigned long>(static_cast<long>(value));
    // For an address registered as using indexes, the value is a position in the part's list;
    // elsewhere it is the value itself.
    const bool named = indexUsed(element, param, channel)
                           ? modelAssistant->getNameFromIndex(leaf, raw, text)
                           : modelAssistant->getNameFromValue(leaf, raw, text);
    // A value without a name is shown as its decimal number, so 12 gives "12".
    return named ? text : std::to_string(value);
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getDisplayStringForValue(
    short channel, int, QString* text, QPixmap*, int value, int, short element, short param) const {
    if (!text)
        return E_FAIL;
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (leaf.part) {
        *text = latin1(valueText(leaf, element, param, channel, value));
        return S_OK;
    }
    using NameOf = std::string (*)(int);
    // The map yields a pointer to the stored function pointer, so a missing entry and a registered
    // null function are tested separately. Name functions are keyed without a channel: one serves
    // every channel, but only channels with an inside value get an answer.
    NameOf const* nameOf = AddressMaps::find(insideNameMap, element, param);
    if (!AddressMaps::find(insideValueMap, element, param, channel) || !nameOf || !*nameOf)
        return E_FAIL;
    *text = latin1((*nameOf)(value));
    return S_OK;
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getRawStringForValue(short element, short param,
                                                                   short channel, int value,
                                                                   std::string* text) const {
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (!text || !leaf.part)
        return E_FAIL;
    *text = valueText(leaf, element, param, channel, value);
    return S_OK;
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getParamName(short element, short param,
                                                           short channel, QString& name,
                                                           bool* known) const {
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    const char* const* displayName = AddressMaps::find(paramNameMap, element, param);
    if (leaf.part) {
        // The assistant is asked even when a registered display name will replace its text,
        // because this call also reports known.
        std::string text;
        modelAssistant->getParamName(leaf, text, known);
        name = displayName ? QString::fromLatin1(*displayName) : latin1(text);
        return S_OK;
    }
    if (AddressMaps::find(insideValueMap, element, param, channel)) {
        // Without a display name the call still succeeds and leaves name as the caller passed it.
        if (displayName)
            name = QString::fromLatin1(*displayName);
        if (known)
            *known = true;
        return S_OK;
    }
    if (known)
        *known = false;
    return E_FAIL;
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getParamPath(short element, short param,
                                                           short channel, QString& path) const {
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (!leaf.part)
        return E_FAIL;
    std::string text;
    // The path depends on the part alone; neither the leaf's index nor a registered display name
    // enters it.
    modelAssistant->getParamPath(leaf.part, text);
    path = latin1(text);
    return S_OK;
}
