/*
 * Gives the host access to parameters through one number that packs element, param and channel. An
 * id leads either to a leaf of the model, reached through the assistant, or to an inside value,
 * reached through the indexed MAPI calls, and the leaf is tried first. Reading, writing and text
 * follow that same order. For leaves flagged in vstIndexUsed the host's numbers are list
 * positions, converted on the way in and out. The calls that touch values hold the API lock while
 * they work.
 */
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "modelservice/ModelServiceAssistant_vst_rack_qx.h"

#include <thread>

namespace {

// Element 36, param 5 and channel 2 give 36005002. Param and channel have three digits each, so
// both must stay within 0 to 999 to be read back unchanged.
constexpr unsigned int kElementFactor = 1000000;
constexpr unsigned int kParamFactor = 1000;

void setCode(int* code, HRESULT value) {
    if (code)
        *code = value;
}

// The four value sources a host parameter reports.
enum class VstValue { Default, Minimum, Maximum, Current };

} // namespace

unsigned int J5VIMemAPI_vst_rack_qx::MAPI_getVSTParamID(short element, short param, short channel,
                                                        int* code) const {
    // Unsigned arithmetic throughout, the element unreduced: the host knows the same number as
    // the decimal text of element, param and channel ("%d%03d%03d").
    const unsigned int id = static_cast<unsigned int>(element) * kElementFactor +
                            static_cast<unsigned int>(param) % kParamFactor * kParamFactor +
                            static_cast<unsigned int>(channel) % kParamFactor;
    // The id is returned even when neither map holds it, so only the code tells whether it is
    // registered; notifyHost reports nothing without S_OK.
    const bool known = m_maps.vstLeaf.contains(id) || m_maps.vstInside.contains(id);
    setCode(code, known ? S_OK : E_FAIL);
    return id;
}

IMemAPI::TSingleBaseAddress J5VIMemAPI_vst_rack_qx::MAPI_getVSTAddress(unsigned int id,
                                                                       int* code) const {
    // The fields are filled in the order element, channel, param: for 36005002 the last three
    // digits give channel 2 and the middle three param 5. The split is plain arithmetic and works
    // for an unregistered id too.
    const IMemAPI::TSingleBaseAddress address{static_cast<short>(id / kElementFactor),
                                              static_cast<short>(id % kParamFactor),
                                              static_cast<short>(id / kParamFactor % kParamFactor)};
    const bool known = m_maps.vstLeaf.contains(id) || m_maps.vstInside.contains(id);
    setCode(code, known ? S_OK : E_FAIL);
    return address;
}

namespace {

// One of the four values of a host parameter: a model leaf's (as a list position for
// index-used ids) or an inside value's; 0 with E_FAIL for an unknown id.
int vstValue(const J5VIMemAPI_vst_rack_qx& api, const DeviceAddressMaps& maps, unsigned int id,
             VstValue which, int* code) {
    const TMemLeaf leaf = api.leafFromParamID(id);
    if (leaf.part) {
        ModelServiceAssistant_vst_rack_qx* assistant = api.assistant();
        if (!assistant) {
            setCode(code, E_FAIL);
            return 0;
        }
        setCode(code, S_OK);
        long value = 0;
        switch (which) {
        case VstValue::Default:
            value = assistant->getDefault(leaf);
            break;
        case VstValue::Minimum:
            value = assistant->getMinimum(leaf);
            break;
        case VstValue::Maximum:
            value = assistant->getMaximum(leaf);
            break;
        case VstValue::Current:
            value = assistant->getCurrent(leaf);
            break;
        }
        // Default, limits and current value are all converted alike, so the host gets a range and
        // a position on the same scale.
        if (maps.vstIndexUsed.value(id, false))
            value = assistant->getIndexFromValue(leaf, static_cast<unsigned long>(value));
        return static_cast<int>(value);
    }
    const IMemAPI::TSingleBaseAddress* inside = AddressMaps::find(maps.vstInside, id);
    if (!inside) {
        // Zero can also be a real value, so only the code marks the failure.
        setCode(code, E_FAIL);
        return 0;
    }
    setCode(code, S_OK);
    switch (which) {
    case VstValue::Default:
        return api.MAPI_getIndParamDefault(inside->element, inside->param, inside->channel, false,
                                           nullptr);
    case VstValue::Minimum:
        return api.MAPI_getIndParamMin(inside->element, inside->param, inside->channel, nullptr);
    case VstValue::Maximum:
        return api.MAPI_getIndParamMax(inside->element, inside->param, inside->channel, nullptr);
    case VstValue::Current:
        return api.MAPI_getIndParam(inside->element, inside->param, inside->channel, false,
                                    nullptr);
    }
    return 0;
}

} // namespace

int J5VIMemAPI_vst_rack_qx::MAPI_getVSTParamDefault(unsigned int id, int* code) const {
    // vstValue takes no lock itself, so each of the four getters holds it around the lookup and
    // the read.
    ApiLocker lock(*this);
    return vstValue(*this, m_maps, id, VstValue::Default, code);
}

int J5VIMemAPI_vst_rack_qx::MAPI_getVSTParamMin(unsigned int id, int* code) const {
    ApiLocker lock(*this);
    return vstValue(*this, m_maps, id, VstValue::Minimum, code);
}

int J5VIMemAPI_vst_rack_qx::MAPI_getVSTParamMax(unsigned int id, int* code) const {
    ApiLocker lock(*this);
    return vstValue(*this, m_maps, id, VstValue::Maximum, code);
}

int J5VIMemAPI_vst_rack_qx::MAPI_getVSTParam(unsigned int id, int* code) const {
    ApiLocker lock(*this);
    return vstValue(*this, m_maps, id, VstValue::Current, code);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_setVSTParam(unsigned int id, int value) {
    ApiLocker lock(*this);
    const TMemLeaf leaf = leafFromParamID(id);
    // Without an assistant the id is looked up among the inside values, whereas vstValue fails at
    // once for a leaf it cannot read.
    if (leaf.part && assistant()) {
        // For these ids the host's number is a list position, as MAPI_getVSTParam reports it, and
        // setCurrent needs the raw value.
        if (m_maps.vstIndexUsed.value(id, false))
            value = static_cast<int>(
                assistant()->getValueFromIndex(leaf, static_cast<unsigned long>(value)));
        // The update path reaches the views but does not echo the host's own value back.
        m_update.vstSettingThread = std::this_thread::get_id();
        assistant()->setCurrent(leaf, static_cast<unsigned long>(value),
                                m_maps.vstForceUpdate.value(id, false));
        // notifyHost stays silent on the thread stored here. The empty id matches no running
        // thread; if the old one stayed, later edits made on this thread would not be reported to
        // the host.
        m_update.vstSettingThread = std::thread::id{};
        return S_OK;
    }
    const IMemAPI::TSingleBaseAddress* inside = AddressMaps::find(m_maps.vstInside, id);
    if (!inside)
        return E_FAIL;
    // The model service keeps an inside value within its range and tells its observers (and
    // through updateInside the host) only when it changed.
    MAPI_setIndParam(inside->element, inside->param, inside->channel, value, 0,
                     IMemAPI::kPostNotify);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_getVSTDisplayStringForValue(unsigned int id, QString* text,
                                                                 int value) const {
    if (!text)
        return E_FAIL;
    ApiLocker lock(*this);
    const TMemLeaf leaf = leafFromParamID(id);
    // The value is read as in MAPI_setVSTParam, a list position for index-used ids and otherwise a
    // raw value. If the assistant has no name for it, the plain number is shown and the call still
    // succeeds.
    if (leaf.part && assistant()) {
        std::string name;
        const bool named =
            m_maps.vstIndexUsed.value(id, false)
                ? assistant()->getNameFromIndex(leaf, static_cast<unsigned long>(value), name)
                : assistant()->getNameFromValue(leaf, static_cast<unsigned long>(value), name);
        *text = named ? QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
                      : QString::number(value);
        return S_OK;
    }
    // Inside values are answered by the base class directly, so the texts that this class's own
    // MAPI_getDisplayStringForValue adds, such as category names, are not applied to them.
    const IMemAPI::TSingleBaseAddress* inside = AddressMaps::find(m_maps.vstInside, id);
    if (!inside)
        return E_FAIL;
    // The model service answers an inside value's text from its name function, E_FAIL without.
    return ModelServiceIMemAPI_vst_rack_qx::MAPI_getDisplayStringForValue(
        inside->channel, 0, text, nullptr, value, 0, inside->element, inside->param);
}
