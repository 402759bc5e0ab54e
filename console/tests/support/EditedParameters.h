#pragma once

#include "console/vocabulary/DeviceAddresses.h"

#include <cstdint>

// The parameters the tests edit as a musician would, by the vocabulary's element and param
// numbers: one definition for every test that turns these knobs.
namespace console_test::editedParams {

using DeviceAddresses::kLayer1to4PartsSwitch;
using DeviceAddresses::kMasterVolume;
using DeviceAddresses::kMultiPartVoice;
using DeviceAddresses::kSystemMicroTuningParam8;
using DeviceAddresses::kSystemParam8;
using DeviceAddresses::kVoiceCommonParam8;
using EditorValues::kMultiPartParam8;

// Of kMultiPartParam8: a part's pan.
inline constexpr short kPartPan = 13;
// The current multi's reverb and its return level.
inline constexpr short kMultiReverb = 38;
inline constexpr short kReverbReturn = 1;
// Of kVoiceCommonParam8: the voice's pan.
inline constexpr short kVoicePan = 6;
// Of kSystemParam8: the first controller assignment, ARP 1-5 select switch mode.
inline constexpr short kArp1to5SelectControlNumber = 12;
// Of each micro tuning's table (kSystemMicroTuningParam8 + n): the key C.
inline constexpr short kMicroTuningC = 1;
// The instrument's addresses of the controller assignments (ARP 1-5 select switch mode to
// assignable switch 2).
inline constexpr std::uint32_t kControllerAddresses[] = {
    0x000021, 0x000022, 0x000025, 0x000026, 0x00002A, 0x00002B, 0x00002C,
    0x00002D, 0x00002E, 0x00002F, 0x000030, 0x000031, 0x000032};

} // namespace console_test::editedParams
