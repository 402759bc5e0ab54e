// The effect add-on object: its records, its index cases and its interfaces.
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectAddOnRecord, Placeholder) {
    SUCCEED();
}

} // namespace
