#pragma once

// Addresses (element, param) of the editor's own values and of the parameters the console sets
// itself, and the values of the online state.
namespace EditorValues {

inline constexpr short kEditFlag = 215;
inline constexpr short kEditFlagAll = 1;
inline constexpr short kEditFlagGlobal = 2;
inline constexpr short kEditFlagMulti = 3;
inline constexpr short kEditFlagVoice = 4; // per part
inline constexpr short kEditFlagVst = 5;

inline constexpr short kEditorState = 216;
inline constexpr short kMode = 1;
inline constexpr short kOnline = 3;
inline constexpr short kModeOnHardwareSide = 2;
inline constexpr short kTempoInternalExternal = 4;
inline constexpr short kSelectPart = 8;
inline constexpr short kSelectElement = 10;
inline constexpr short kSelectQuickSetup = 12;
inline constexpr short kSelectAudioSetup = 13;

// kEditorState/kOnline: no instrument answers; one answers but the editor is not in step with
// it; in step.
inline constexpr int kOnlineNone = 0;
inline constexpr int kOnlineAnswers = 1;
inline constexpr int kOnlineInStep = 2;

// Per part.
inline constexpr short kMultiPartParam8 = 47;
inline constexpr short kInsertionSwitch = 55;
inline constexpr short kArpeggioPartParam8 = 53;
inline constexpr short kArpeggioSwitch = 1;

} // namespace EditorValues
