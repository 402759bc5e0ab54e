// The built reverb modules as the host sees them: entry and records, and no memory hooks.
#include "addons/effects/toolkit/tests/support/BuiltEffectModule.h"

namespace {

TEST(ReverbModules, EachModuleAnswersWithItsOwnRecordAndExportsNoMemoryHooks) {
    effect_test::checkBuiltEffectModule(
        {KRQX_REVERB_ROOM_ADDON, "FE6DE772986C4181AEC59773AA39EA08", "ZLM_Reverb_Room", 1, false});
    effect_test::checkBuiltEffectModule(
        {KRQX_REVERB_HALL_ADDON, "B0C4803FA6D34503B7ED5EA18B21EA4A", "ZLM_Reverb_Hall", 1, false});
}

} // namespace
