/*
 * Reads and writes parameter values as numbers or text. Each call first asks servedLeaf for a
 * model leaf and goes through the assistant when there is one; numeric calls otherwise fall back
 * to the inside value maps, while text calls work on leaves alone. For index-used parameters the
 * numeric calls translate between model values and list positions on the way. The record functions
 * at the end pick the text or the number route from the type of the record's variant.
 */
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"

#include "memapi/TParamInfo.h"
#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"
#include "modelservice/ResultCode.h"

#include <QMetaType>

#include <algorithm>

using ModelServiceResults::answer;
using ModelServiceResults::fail;

namespace {

// An inside value from one of the maps, or failure.
int insideValue(const AddressMap<int>& map, short element, short param, short channel, int* code) {
    const int* value = AddressMaps::find(map, element, param, channel);
    return value ? answer(code, S_OK, *value) : fail(code);
}

} // namespace

bool ModelServiceIMemAPI_vst_rack_qx::indexUsed(short element, short param, short channel) const {
    return AddressMaps::flag(indexUsedMap, element, param, channel);
}

int ModelServiceIMemAPI_vst_rack_qx::MAPI_getIndParamDefault(short element, short param,
                                                             short channel, bool, int* code) const {
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (!leaf.part)
        return insideValue(insideDefaultMap, element, param, channel, code);
    long value = modelAssistant->getDefault(leaf);
    // The model answers with a value, the caller expects a position: with list values 0, 2 and 5,
    // a default of 5 is returned as 2.
    if (indexUsed(element, param, channel))
        value = modelAssistant->getIndexFromValue(leaf, static_cast<unsigned long>(value));
    return answer(code, S_OK, static_cast<int>(value));
}

int ModelServiceIMemAPI_vst_rack_qx::MAPI_getIndParamMin(short element, short param, short channel,
                                                         int* code) const {
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (!leaf.part)
        return insideValue(insideMinimumMap, element, param, channel, code);
    // Positions start at 0 whatever the model's own minimum is, so the model is not asked for an
    // index-used parameter.
    const long value = indexUsed(element, param, channel) ? 0 : modelAssistant->getMinimum(leaf);
    return answer(code, S_OK, static_cast<int>(value));
}

int ModelServiceIMemAPI_vst_rack_qx::MAPI_getIndParamMax(short element, short param, short channel,
                                                         int* code) const {
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (!leaf.part)
        return insideValue(insideMaximumMap, element, param, channel, code);
    // The last position is one below the length: three list entries give 2.
    const long value = indexUsed(element, param, channel) ? modelAssistant->getIndexCount(leaf) - 1
                                                          : modelAssistant->getMaximum(leaf);
    return answer(code, S_OK, static_cast<int>(value));
}

int ModelServiceIMemAPI_vst_rack_qx::MAPI_getIndParam(short element, short param, short channel,
                                                      bool defaultValue, int* code) const {
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    // An inside value needs no list conversion, so the default or the current value goes out as
    // stored.
    if (!leaf.part)
        return insideValue(defaultValue ? insideDefaultMap : insideValueMap, element, param,
                           channel, code);
    long value = defaultValue ? modelAssistant->getDefault(leaf) : modelAssistant->getCurrent(leaf);
    if (indexUsed(element, param, channel))
        value = modelAssistant->getIndexFromValue(leaf, static_cast<unsigned long>(value));
    return answer(code, S_OK, static_cast<int>(value));
}

// Skips the list conversion: where MAPI_getIndParam answers position 2 for a model value of 5,
// this gives 5. On failure the caller's variable is left untouched.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getIndParamDirectMemAPI(int& value, short element,
                                                                      short param,
                                                                      short channel) const {
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (leaf.part) {
        value = static_cast<int>(modelAssistant->getCurrent(leaf));
        return S_OK;
    }
    const int* inside = AddressMaps::find(insideValueMap, element, param, channel);
    if (!inside)
        return E_FAIL;
    value = *inside;
    return S_OK;
}

// The flags and the post action have no effect here. The lock is held through the whole write,
// including the notification of an inside value's change.
HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_setIndParam(short element, short param, short channel,
                                                          int value, unsigned int,
                                                          IMemAPI::EPostAction) {
    ApiLocker lock(*this);
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (leaf.part) {
        // A negative number stays negative in 64 bits, so the width limit takes it as too big.
        auto raw = static_cast<unsigned long>(static_cast<long>(value));
        // The position has to become a model value before setCurrent sees it: position 2 in the
        // list 0, 2, 5 writes 5.
        if (indexUsed(element, param, channel))
            raw = static_cast<unsigned long>(modelAssistant->getValueFromIndex(leaf, raw));
        modelAssistant->setCurrent(leaf, raw,
                                   AddressMaps::flag(forceUpdateMap, element, param, channel));
        return S_OK;
    }
    const int* stored = AddressMaps::find(insideValueMap, element, param, channel);
    if (!stored)
        return E_FAIL;
    // Writing the value already held ends here, without a notification or a raised change count.
    if (value == *stored)
        return S_OK;
    const int* low = AddressMaps::find(insideMinimumMap, element, param, channel);
    const int* high = AddressMaps::find(insideMaximumMap, element, param, channel);
    if (!low || !high)
        return S_OK;
    // The limited value is compared again because the request may differ while the result does
    // not. With a range of 0 to 127 and 100 stored, writing 300 stores 127 and notifies; writing
    // 300 once more changes nothing.
    const int limited = std::min(std::max(value, *low), *high);
    if (limited != *stored) {
        // Store and count before notifying, so that an observer reading back at once finds the new
        // value and a raised count.
        insideValueMap[element][param][channel] = limited;
        ++insideValueChangeCount;
        updateInside(element, param, channel);
    }
    return S_OK;
}

// An inside value is never a string parameter, since it has no leaf.
bool ModelServiceIMemAPI_vst_rack_qx::MAPI_isStringParam(short element, short param,
                                                         short channel) const {
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    return leaf.part && modelAssistant->isString(leaf);
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_getStringParam(short element, short param,
                                                             short channel, QString& text) const {
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (!leaf.part)
        return E_FAIL;
    std::string read;
    modelAssistant->getString(leaf, read);
    // Passing the size keeps text with embedded zero bytes whole; each byte becomes one Latin-1
    // character.
    text = QString::fromLatin1(read.data(), static_cast<qsizetype>(read.size()));
    return S_OK;
}

HRESULT ModelServiceIMemAPI_vst_rack_qx::MAPI_setStringParam(short element, short param,
                                                             short channel, const QString& text) {
    const TMemLeaf leaf = servedLeaf(element, param, channel);
    if (!leaf.part)
        return E_FAIL;
    // The model holds 8-bit text, so characters outside Latin-1 do not survive the conversion.
    std::string written = text.toLatin1().toStdString();
    modelAssistant->setString(leaf, written);
    return S_OK;
}

// The variant's type on entry selects what is read, so the caller sets it beforehand. Any other
// type leaves the record unchanged.
void ModelServiceIMemAPI_vst_rack_qx::getParamInfo(TParamInfo& info) {
    switch (info.data.typeId()) {
    case QMetaType::QString: {
        QString text;
        MAPI_getStringParam(info.element, info.param, info.channel, text);
        // The result code is not passed on: when the address has no leaf, the record receives an
        // empty text.
        info.data = text;
        break;
    }
    case QMetaType::Int:
    case QMetaType::UInt: {
        const int value = MAPI_getIndParam(info.element, info.param, info.channel, false, nullptr);
        // The number is stored twice: -2 becomes 4294967294 in the unsigned field and stays -2 in
        // the variant. An unsigned variant turns into a signed one, which takes the same branch
        // next time.
        info.value = static_cast<std::uint32_t>(value);
        info.data = value;
        break;
    }
    default:
        break;
    }
}

// Results of the writes are dropped, so a caller cannot tell from here whether the address exists.
void ModelServiceIMemAPI_vst_rack_qx::setParamInfo(const TParamInfo& info) {
    switch (info.data.typeId()) {
    case QMetaType::QString:
        MAPI_setStringParam(info.element, info.param, info.channel, info.data.toString());
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
        // The number comes from the value field and the variant supplies only the type, so
        // changing the variant alone writes the old number. The cast turns 4294967294 back into
        // -2, matching getParamInfo.
        MAPI_setIndParam(info.element, info.param, info.channel, static_cast<int>(info.value),
                         MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        break;
    default:
        break;
    }
}
