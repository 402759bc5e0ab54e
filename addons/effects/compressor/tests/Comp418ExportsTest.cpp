// The built compressor module as the host sees it: entry, records and the filter's memory hooks.
#include "addons/effects/toolkit/tests/support/BuiltEffectModule.h"

namespace {

TEST(Comp418Module, TheModuleAnswersWithItsRecordsAndExportsTheMemoryHooks) {
    effect_test::checkBuiltEffectModule(
        {KRQX_COMP418_ADDON, "571AC43BF1E4483FB5163DBB619A467F", "ZLM_Comp418", 3, true});
}

} // namespace
