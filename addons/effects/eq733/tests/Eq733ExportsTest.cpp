// The built equaliser module as the host sees it: entry and records, and no memory hooks.
#include "addons/effects/toolkit/tests/support/BuiltEffectModule.h"

namespace {

TEST(Eq733Module, TheModuleAnswersWithItsRecordsAndNoMemoryHooks) {
    effect_test::checkBuiltEffectModule(
        {KRQX_EQ733_ADDON, "6CF6426E4B07453CAF0DF36444049E2F", "ZLM_EQ733", 2, false});
}

} // namespace
