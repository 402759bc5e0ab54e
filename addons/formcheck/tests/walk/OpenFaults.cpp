// Generated once from the walk's findings, then kept by hand: remove an entry when its fault
// is mended (the walk fails on an entry that excuses nothing).
#include "addons/formcheck/tests/walk/OpenFaults.h"

#include <vector>

namespace form_walk {

namespace {

// Found by the check in the standalone's walk and not mended yet: each says what reads wrong.
const std::vector<form_check::Allowance> kOpenFaults = {};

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
         ":/img/kolq_bak_setup.png frame (219,129 573x127)",
         "bare",
         "in a DAW host the design's port panel hides the keyboard-input row and stands the USB "
         "popup at 76: the Data Port frame keeps the row's place empty"},
        {{"sync/7/syncDialog"},
         ":/img/kolq_bak_sync.png frame (219,129 573x127)",
         "bare",
         "in a DAW host the design's port panel hides the keyboard-input row and stands the USB "
         "popup at 76: the Data Port frame keeps the row's place empty"},
    };
    return kInADaw;
}

} // namespace form_walk
