// The built wah modules as the host sees them: entry, records and the filter's memory hooks.
#include "addons/effects/toolkit/tests/support/BuiltEffectModule.h"

namespace {

TEST(WahModules, EachWahModuleAnswersWithItsOwnRecordsAndExportsTheMemoryHooks) {
    for (const effect_test::BuiltEffectModule& m : {
             effect_test::BuiltEffectModule{KRQX_WAH_TOUCH_ADDON,
                                            "6FF672DD60B14C8C90DBBB79C1A33738", "ZLM_Wah_Touch", 2,
                                            true},
             effect_test::BuiltEffectModule{KRQX_WAH_AUTO_ADDON, "92CFD0B7155C45248EBC0384BCA441A8",
                                            "ZLM_Wah_Auto", 2, true},
             effect_test::BuiltEffectModule{KRQX_WAH_PEDAL_ADDON,
                                            "6F3D7A35134B408693BA5FB9E9C0B658", "ZLM_Wah_Pedal", 2,
                                            true},
         })
        effect_test::checkBuiltEffectModule(m);
}

} // namespace
