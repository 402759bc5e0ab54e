#pragma once

#include "addons/formcheck/rules/RuleContext.h"

#include <QRect>
#include <vector>

namespace form_check {

// The stretches of page colour outside every frame of the background that would hold a control
// with its caption and value, with nothing on them, largest first, in the background's own
// coordinates.
std::vector<QRect> bareOutsideFrames(RuleContext& c, const FormBackground& b);

} // namespace form_check
