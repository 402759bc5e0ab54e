#include "addons/formcheck/FormAllowances.h"

namespace form_check {

namespace {

const Allowance kAllowances[] = {
    {"", "", "", ""},
};

} // namespace

std::span<const Allowance> allowances() {
    return std::span<const Allowance>(kAllowances).first(0);
}

} // namespace form_check
