#pragma once

#include "addons/formcheck/FormCheck.h"

#include <span>

namespace form_check {

// The places where the editor's forms depart from the check's rules by design, each with the
// design's own words.
std::span<const Allowance> allowances();

} // namespace form_check
