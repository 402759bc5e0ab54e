// Generated once from the walk's findings, then kept by hand: remove an entry when its fault
// is mended (the walk fails on an entry that excuses nothing).
#include "addons/formcheck/tests/walk/OpenFaults.h"

namespace form_walk {

namespace {

// In a DAW host's walk of the dialogs, whose port panels lie elsewhere. These two are the
// design's, kept here because only a DAW host shows them so.
const form_check::Allowance kOpenFaultsInADaw[] = {
    {{"sync/3/setup"},
     ":/img/kolq_bak_setup.png frame (219,129 576x127)",
     "bare",
     "in a DAW host the design's port page has no keyboard-input row: the Data Port frame "
     "keeps its place, its port rows moved up"},
    {{"sync/7/syncDialog"},
     ":/img/kolq_bak_sync.png frame (219,129 576x127)",
     "bare",
     "in a DAW host the design's port page has no keyboard-input row: the Data Port frame "
     "keeps its place, its port rows moved up"},
};

} // namespace

std::span<const form_check::Allowance> openFaults(bool daw) {
    // The standalone host's walk has none left.
    if (daw)
        return kOpenFaultsInADaw;
    return {};
}

} // namespace form_walk
