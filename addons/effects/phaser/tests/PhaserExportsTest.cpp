// The built phaser modules as the host sees them: entry and records, and no memory hooks.
#include "addons/effects/toolkit/tests/support/BuiltEffectModule.h"

namespace {

TEST(PhaserModules, EachPhaserModuleAnswersWithItsOwnRecordsAndNoMemoryHooks) {
    for (const effect_test::BuiltEffectModule& m : {
             effect_test::BuiltEffectModule{KRQX_PHASER_STEREO_ADDON,
                                            "D577377B300349BBB0EC5C01694FBDA7", "ZLM_Phaser_Stereo",
                                            3, false},
             effect_test::BuiltEffectModule{KRQX_PHASER_MONO_ADDON,
                                            "0B6364F75001444BA9DD8CC020E12A3B", "ZLM_Phaser_Mono",
                                            3, false},
         })
        effect_test::checkBuiltEffectModule(m);
}

} // namespace
