// Writes each phaser window in each placement as its widget paints it, with COLOR greyed:
// stereo stage "10" mode "2", mono stage "16" mode "3".
#include "addons/effects/phaser/family/PhaserModel.h"
#include "addons/effects/phaser/family/ZlmPhaserEditor.h"
#include "addons/effects/toolkit/tests/support/EffectPictures.h"

using namespace effect_test;

namespace {

// A template because the two phasers are separate widget classes, while the placements and the way
// the state is set are the same for both.
template <class Window> int write(const QString& folder, const char* prefix, int stage, int mode) {
    return writeEffectPictures<Window>(folder, prefix,
                                       {{"insertion", ZlmEditor::kVoiceInsertion},
                                        {"chorus", ZlmEditor::kChorus},
                                        {"ad-insertion", ZlmEditor::kAdInsertion}},
                                       [&](Window& window) {
                                           // Both values are item numbers counted from 0. Stereo 3
                                           // and 1 select table entry 7 and mono 5 and 2 entry 17;
                                           // both are 0, which is what greys COLOR.
                                           window.parameterChanged(phaser::kStage, stage);
                                           window.parameterChanged(phaser::kMode, mode);
                                       });
}

} // namespace

int main(int argc, char** argv) {
    return runEffectPictures(argc, argv, [](const QString& folder) {
        // Adding the two results, unlike joining them with ||, writes both sets whatever the other
        // returns. The order of the two calls is not fixed, and the separate prefixes tell their
        // pictures apart.
        return write<ZlmPhaserStereoEditor>(folder, "zlmPhaserStereo", 3, 1) +
               write<ZlmPhaserMonoEditor>(folder, "zlmPhaserMono", 5, 2);
    });
}
