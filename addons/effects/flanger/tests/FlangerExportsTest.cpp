// The built flanger module as the host sees it: entry and records, and no memory hooks.
#include "addons/effects/toolkit/tests/support/BuiltEffectModule.h"

namespace {

TEST(FlangerModule, TheModuleAnswersWithItsRecordsAndNoMemoryHooks) {
    effect_test::checkBuiltEffectModule(
        {KRQX_FLANGER_ADDON, "0642D776AA2E4A3A95D39F619A81186E", "ZLM_Flanger", 3, false});
}

} // namespace
