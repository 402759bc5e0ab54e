// The older system settings block, setting by setting.
#include "appcs/converter/SystemFieldTables.h"

#include <iterator>

namespace ContSrv_vst_rack_qx::SystemFieldTables {

using namespace Field;

namespace {

// A power-on mode the current series lacks starts in the first; a foot switch assigned beyond
// the control numbers gets the usual sustain number.
constexpr FieldSource settingRows[] = {
    byte(96),           // 0 Master Volume
    byte(97),           // 1 Master Note Shift
    byte(102),          // 2 Controller Reset
    byte(105),          // 3 Local Switch
    byte(106),          // 4 Basic Receive Channel
    byte(107),          // 5 Basic Transmit Channel
    constant(0),        // 6 Layer 1-4Parts Switch
    byte(110),          // 7 Stereo L&R Output Gain
    byte(111),          // 8 Assign Out L&R Output Gain
    bit(112, 0),        // 9 Individual Output Gain 1&2
    bit(112, 1),        // 10
    bit(112, 2),        // 11
    bit(112, 3),        // 12
    bit(112, 4),        // 13
    bit(112, 5),        // 14
    bit(112, 6),        // 15 Individual Output Gain 13&14
    byte(117),          // 16 Receive/Transmit Bank Select
    byte(118),          // 17 Receive/Transmit Program Change
    constant(0),        // 18 Soft MIDI Thru Switch
    byte(121),          // 19 MIDI IN/OUT
    constant(0),        // 20 Audition Switch Function
    constant(0),        // 21 Knob Select Display Switch
    constant(0),        // 22 Knob Display Time
    below(127, 4, 0),   // 23 Power on Mode
    constant(0),        // 24 Bulk Interval
    constant(0),        // 25 Bank/Part Wrap Around
    constant(0),        // 26 ARP 1-5 Select Switch Mode
    constant(91),       // 27 ARP 1-5 Select Control Number
    constant(90),       // 28 ARP Switch Control Number
    constant(89),       // 29 ARP Hold Control Number
    byte(137),          // 30 hBus Audio Setup
    byte(148),          // 31 ARP MIDI Out Switch
    byte(149),          // 32 ARP MIDI Out Channel
    byte(144),          // 33 RB Control Number
    below(145, 96, 88), // 34 FS Assign
    byte(150),          // 35 Assign1 Control Number
    byte(151),          // 36 Assign2 Control Number
    byte(152),          // 37 BC Control Number
    byte(154),          // 38 FC1 Control Number
    byte(153),          // 39 FC2 Control Number
    constant(86),       // 40 Assignable Switch 1 Assign
    constant(87),       // 41 Assignable Switch 2 Assign
    none(),             // 42 Bulk Receive Switch: the device block
    none(),             // 43 Device Number: the device block
    none(),             // 44 DAW Type: the remote block
    constant(0),        // 45 Power On Auto Factory Set
};
static_assert(std::size(settingRows) == 46, "the converted system settings");

} // namespace

std::span<const FieldSource> settings() {
    return settingRows;
}

} // namespace ContSrv_vst_rack_qx::SystemFieldTables
