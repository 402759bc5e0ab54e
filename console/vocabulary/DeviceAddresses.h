#pragma once

#include "console/maps/EditorValues.h"

// Element and param numbers of the vocabulary that the device memory API's own rules name (the
// editor's own values as EditorValues names them).
namespace DeviceAddresses {

using EditorValues::kArpeggioPartParam8;
using EditorValues::kEditFlag;
using EditorValues::kEditFlagAll;
using EditorValues::kEditFlagGlobal;
using EditorValues::kEditFlagMulti;
using EditorValues::kEditFlagVoice;
using EditorValues::kEditFlagVst;
using EditorValues::kEditorState;
using EditorValues::kMultiPartParam8;

inline constexpr short kSystemParam8 = 1;
// The system settings a synchronisation's global group carries: the master volume, the layer
// switch, and the controller assignments (ARP 1-5 select switch mode to assignable switch 2).
inline constexpr short kMasterVolume = 1;
inline constexpr short kLayer1to4PartsSwitch = 7;
inline constexpr short kFirstControllerAssignment = 11;
inline constexpr short kLastControllerAssignment = 23;
inline constexpr short kSystemParam16 = 2;
inline constexpr short kMasterTune = 1;
inline constexpr short kSystemVoicePartParam8 = 4;
inline constexpr short kChangeExecute = 1;
inline constexpr short kChangeTrigger = 2;
inline constexpr short kEfBypassSwitchParam8 = 13;
inline constexpr short kPartSoloParam8 = 15;
inline constexpr short kSoloSwitch = 2;
inline constexpr short kPartMuteParam8 = 16;
inline constexpr short kMuteSwitch = 1;
// The micro tunings' names and tables: numbered blocks 00 to 07 on consecutive elements.
inline constexpr short kSystemMicroTuning = 18;
inline constexpr short kSystemMicroTuningParam8 = 26;
inline constexpr short kMicroTuningBlocks = 8;
inline constexpr short kMultiMasterEqParam8 = 42;
inline constexpr short kMultiMasterEffectParam8 = 43;
inline constexpr short kMultiMasterEffectParam16 = 44;
inline constexpr short kMultiPartVoice = 45;
inline constexpr short kBankSelectMsb = 1;
inline constexpr short kBankSelectLsb = 2;
inline constexpr short kProgramNumber = 3;
inline constexpr short kMultiPartEqParam8 = 46;
inline constexpr short kArpTypeToVoiceSwitch = 20;
inline constexpr short kPartOutputSelect = 24;
inline constexpr short kMultiAudioInputPartParam8 = 48;
inline constexpr short kArpeggioCommonParam8 = 51;
inline constexpr short kSynchroQuantizeValue = 2;
inline constexpr short kArpIndex = 7;
inline constexpr short kArpeggioCommonParam16 = 52;
inline constexpr short kMidiOutSwitch = 2;
inline constexpr short kMidiOutChannel = 3;
inline constexpr short kQuantizeValue = 14;
inline constexpr short kArpeggioPartParam16 = 54;
inline constexpr short kAssignTypeSf1 = 1;
inline constexpr short kArpeggioCommonFlagParam8 = 55;
inline constexpr short kReflect = 1;
inline constexpr short kArpeggioPartFlagParam8 = 56;
inline constexpr short kVoiceCommon = 58;
inline constexpr short kVoiceType = 2;
inline constexpr short kVoiceCommonParam8 = 59;
inline constexpr short kVoiceCategory1Main = 1;
inline constexpr short kVoiceCategory1Sub = 2;
inline constexpr short kVoiceCategory2Main = 3;
inline constexpr short kVoiceCategory2Sub = 4;
inline constexpr short kLfoPhase = 54;
inline constexpr short kVoiceInsertionParam8 = 60;
inline constexpr short kConnectType = 1;
inline constexpr short kVoiceInsertionA = 61; // kVoiceInsertionBlockParam16, blocks 00 and 01
inline constexpr short kVoiceInsertionB = 62;
inline constexpr short kEffectTypeIndex = 3;    // kTypeIndex of every effect block
inline constexpr short kFirstVoiceElement = 63; // kVoiceElementParam8 00 to 72
inline constexpr short kLastVoiceElement = 135;
inline constexpr short kCommonLfoPhaseOffset = 133;
inline constexpr short kVoiceChange = 15;

} // namespace DeviceAddresses
