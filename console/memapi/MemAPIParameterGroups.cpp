#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/vocabulary/DeviceAddresses.h"

namespace {

using DeviceAddresses::kEfBypassSwitchParam8;
using DeviceAddresses::kMultiAudioInputPartParam8;
using DeviceAddresses::kMultiPartParam8;
using DeviceAddresses::kPartOutputSelect;
using DeviceAddresses::kSystemParam8;
// kArp1to5SelectSwitchMode to kAssignableSwitch2Assign.
constexpr short kFirstControllerAssign = 11;
constexpr short kLastControllerAssign = 23;
constexpr short kBypassSwitches[] = {1, 2, 3}; // reverb, chorus, insertion

constexpr short kAudioInputOutputSelect = 7;
constexpr int kPartCount = 16;
constexpr int kAudioInputCount = 2;

// The output select of each part on the network interface: parts 2 to 8 to the output pairs
// "m1&2" to "m13&14", the others to "L&R"; the audio inputs to "asL&R".
constexpr int partOutSelVal[kPartCount] = {0, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kAudioInputOutSelVal = 1;

} // namespace

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initializeIndParam(short element, short param, short channel) {
    const int value = MAPI_getIndParamDefault(element, param, channel, false, nullptr);
    return MAPI_setIndParam(element, param, channel, value, ~0u, IMemAPI::kPostNotify);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initializeMicroTuning() {
    if (J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant()) {
        ApiLocker lock(*this);
        assistant->initializeMicroTuning();
    }
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initializeMicroTuning(int table) {
    if (J5VAssistant_vst_rack_qx* assistant = MAPI_getJ5VAssistant()) {
        ApiLocker lock(*this);
        assistant->initializeMicroTuning(table);
    }
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initializeControllerAssign() {
    for (short param = kFirstControllerAssign; param <= kLastControllerAssign; ++param)
        MAPI_initializeIndParam(kSystemParam8, param, 0);
    return S_OK;
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initializeEffectBypass() {
    for (short param : kBypassSwitches)
        MAPI_setIndParam(kEfBypassSwitchParam8, param, 0, 0, ~0u, IMemAPI::kPostNotify);
    return S_OK;
}

void J5VIMemAPI_vst_rack_qx::setOutputSelectHBUS(int index, bool part) {
    if (part && index >= 0 && index < kPartCount)
        MAPI_setIndParam(kMultiPartParam8, kPartOutputSelect, static_cast<short>(index),
                         partOutSelVal[index], ~0u, IMemAPI::kPostNotify);
    else if (!part && index >= 0 && index < kAudioInputCount)
        MAPI_setIndParam(kMultiAudioInputPartParam8, kAudioInputOutputSelect,
                         static_cast<short>(index), kAudioInputOutSelVal, ~0u,
                         IMemAPI::kPostNotify);
}

void J5VIMemAPI_vst_rack_qx::setOutputSelectHBUSAll() {
    for (int part = 0; part < kPartCount; ++part)
        setOutputSelectHBUS(part, true);
    for (int input = 0; input < kAudioInputCount; ++input)
        setOutputSelectHBUS(input, false);
}

HRESULT J5VIMemAPI_vst_rack_qx::MAPI_initializeOutputSelect() {
    if (!MAPI_prefs())
        return S_OK;
    if (portType() == kAsyncPortType)
        setOutputSelectHBUSAll();
    // The new outputs are part of the compare base.
    if (m_qself)
        m_qself->initialAllCompareData();
    return S_OK;
}
