#pragma once

#include "console/memapi/PreferenceIds.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QColor>
#include <QRect>

#include <array>

// The keyboard panel's texts, places and colours, and the parameters it reads by number.
namespace KeyboardConstants {

// What the compare masks cover: the knobs, setups and switches above the keys, and the
// function select; the keys and the left of the panel stay usable.
inline constexpr QRect CompareMaskRect1{QPoint(312, 0), QPoint(1065, 46)};
inline constexpr QRect CompareMaskRect2{QPoint(260, 0), QPoint(311, 108)};

inline constexpr const char* KeyboardInfo =
    "Drum Key Select -> Click \nDrum Key On/Off -> Shift+Click";
inline constexpr const char* QuickSetup = "Quick Setup\n";
inline constexpr const char* QuickSetupContext = "Refer to \"Hardware Utility\" menu.";
inline constexpr const char* HBUSAudio = "hBus Monitor\n";
inline constexpr const char* MidiMonitor = "Midi Monitor\n";
inline constexpr const char* MIDIThru = "Midi Thru\n";
inline constexpr const char* TwoHalfSpace = "  ";
inline constexpr char16_t QuickSetupButtonTrimLabel = u'\uFB02';
inline constexpr QColor QuickSetupButtonUpTextColor{51, 51, 51, 255};
inline constexpr QColor QuickSetupButtonDownTextColor{255, 255, 255, 255};
inline constexpr const char* QuickSetupInfoParamSeparator = " : ";

inline constexpr const char* LedImage = ":/img/lower/kolq_led_key.png";
inline constexpr const char* QuickSetupPlainImage = ":/img/lower/kolq_nsw_quickset_plain.png";
inline constexpr std::array<const char*, 3> QuickSetupImages = {
    ":/img/lower/kolq_nsw_quickset_1.png", ":/img/lower/kolq_nsw_quickset_2.png",
    ":/img/lower/kolq_nsw_quickset_3.png"};

// Preferences of the editor host.
inline constexpr int kPrefFixedVelocityOn = 530;
inline constexpr int kPrefFixedVelocity = 531;

// Parameters read by number besides the editor's own: the basic receive channel (system), a
// part's receive channel and the voice type (0 normal, else drum).
inline constexpr short kSystemParam8 = 1;
inline constexpr short kBasicReceiveChannel = 5;
inline constexpr short kReceiveChannel = 2;
using DeviceAddresses::kVoiceCommon;
using DeviceAddresses::kVoiceType;
// A receive channel above this is off or omni.
inline constexpr int kLastChannel = 15;
// The output select values that send to both L&R outputs, where the chorus and reverb sends
// take effect.
inline constexpr int kOutputLR = 0;
inline constexpr int kOutputLRAlt = 25;

// The short names of the controller-set sources, by the source values the instrument accepts.
struct SourceName {
    int value;
    const char* name;
};
inline constexpr std::array<SourceName, 12> ctrlSetSourceNameTable = {{{0, "PB"},
                                                                       {1, "MW"},
                                                                       {3, "AT"},
                                                                       {4, "FC"},
                                                                       {5, "FS"},
                                                                       {6, "RB"},
                                                                       {7, "BC"},
                                                                       {8, "AS1"},
                                                                       {9, "AS2"},
                                                                       {12, "FC2"},
                                                                       {13, "AF1"},
                                                                       {14, "AF2"}}};

} // namespace KeyboardConstants
