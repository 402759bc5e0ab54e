#pragma once

#include "addons/formcheck/FormCheck.h"

#include <span>

namespace form_walk {

// Faults the form check finds in the editor's forms that are not mended yet, named as an
// allowance names a place (the forms, the one object, the one rule): the walk passes while
// each stands and fails when one is mended (its entry must go) or a new one appears. They are
// not the design's: each is a fault to mend, and the list only shrinks. A DAW host's walk of
// the dialogs has its own.
std::span<const form_check::Allowance> openFaults(bool daw);

// The design's looks that only a DAW host's walk shows, on backgrounds the standalone's walk
// shows otherwise (so the shared allowances cannot name them).
std::span<const form_check::Allowance> dawAllowances();

} // namespace form_walk
