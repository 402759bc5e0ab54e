// Generated once from the walk's findings, then kept by hand: remove an entry when its fault
// is mended (the walk fails on an entry that excuses nothing).
#include "addons/formcheck/tests/walk/OpenFaults.h"

#include <vector>

namespace form_walk {

namespace {

constexpr const char* kLfoColumnNumbersReason =
    "the LFO boxes' element numbers head the switch columns over the first box: with only the "
    "third box on an element destination they stand 60 px over its switches, across the empty "
    "places of the first two. The design stands the boxes' rows 31 px apart, each filled by its "
    "switches and depth ratios, with no room for a row of numbers of its own";

constexpr const char* kRoutingFieldUnderColumnsReason =
    "the routing diagram's field stands a pixel under the bottom lines of the Insertion, Chorus "
    "and Reverb frames: its top line and theirs read as one line drawn twice";

// Found by the check in the standalone's walk and not mended yet: each says what reads wrong.
const std::vector<form_check::Allowance> kOpenFaults = {
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/lfoBox3SwGroupButtons",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/lfoBox3SwGroupButtons",
     "alike",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/textLfoBox3DepthRatio1",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/textLfoBox3DepthRatio2",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/textLfoBox3DepthRatio3",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/textLfoBox3DepthRatio4",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/textLfoBox3DepthRatio5",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/textLfoBox3DepthRatio6",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/textLfoBox3DepthRatio7",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/PartCommonLFO/box-3-element-destination",
      "voice/normal/PartCommonLFO/box-3-element-destination"},
     "partCommonLFODrum/frameLFO3ElementSwMod/textLfoBox3DepthRatio8",
     "caption",
     kLfoColumnNumbersReason},
    {{"multi/normal/EffectSuperClass", "multi/drum/EffectSuperClass"},
     ":/img/editor/kolq_bak_par_com_efc.png (7,240 502x94)",
     "double",
     kRoutingFieldUnderColumnsReason},
    {{"voice/normal/EffectSuperClass", "voice/drum/EffectSuperClass"},
     ":/img/editor/kolq_bak_voi_efc.png (7,240 502x94)",
     "double",
     kRoutingFieldUnderColumnsReason},
};

// In a DAW host's walk of the dialogs. The About panel's plug-in line is the design's, kept here
// because only a DAW host shows it.
const std::vector<form_check::Allowance> kOpenFaultsInADaw = {
    {{"about/1/about"},
     "aboutBackground/labelPlugInInfo",
     "contrast",
     "the design draws the About panel's plug-in line in (102, 102, 102): fine print, 3.7:1 on "
     "the panel's black; only a DAW host shows it"},
};

} // namespace

std::span<const form_check::Allowance> openFaults(bool daw) {
    if (daw)
        return kOpenFaultsInADaw;
    return kOpenFaults;
}

// In a DAW host the port panel has no keyboard-input row (it is hidden, and its port rows stand
// where the panel's construction moves them): the dialogs' Data Port frame keeps the row's place
// empty. The dialog's background is the standalone's, whose walk fills the place, so the
// allowance holds for this walk only.
std::span<const form_check::Allowance> dawAllowances() {
    static const std::vector<form_check::Allowance> kInADaw = {
        {{"sync/3/setup"},
         ":/img/kolq_bak_setup.png frame (219,129 576x127)",
         "bare",
         "in a DAW host the design's port panel hides the keyboard-input row and stands the USB "
         "popup at 76: the Data Port frame keeps the row's place empty"},
        {{"sync/7/syncDialog"},
         ":/img/kolq_bak_sync.png frame (219,129 576x127)",
         "bare",
         "in a DAW host the design's port panel hides the keyboard-input row and stands the USB "
         "popup at 76: the Data Port frame keeps the row's place empty"},
    };
    return kInADaw;
}

} // namespace form_walk
