// Writes the flanger window in each placement as its widget paints it, the type switch on "2".
#include "addons/effects/flanger/family/FlangerModel.h"
#include "addons/effects/flanger/family/ZlmFlangerEditor.h"
#include "addons/effects/toolkit/tests/support/EffectPictures.h"

using namespace effect_test;

int main(int argc, char** argv) {
    return runEffectPictures(argc, argv, [](const QString& folder) {
        // One call covers the three placements; each pair joins a picture name to the assign block
        // the window is opened for.
        return writeEffectPictures<ZlmFlangerEditor>(folder, "zlmFlanger",
                                                     {{"insertion", ZlmEditor::kVoiceInsertion},
                                                      {"chorus", ZlmEditor::kChorus},
                                                      {"ad-insertion", ZlmEditor::kAdInsertion}},
                                                     [](ZlmFlangerEditor& window) {
                                                         // Switch items count from 0, so item 1 is the
                                                         // position marked "2".
                                                         window.parameterChanged(flanger::kType, 1);
                                                         // The value is on the parameter's own scale, not 0
                                                         // to 1. Speed texts reach 10.00Hz at 235, so 200
                                                         // shows the knob well away from either end.
                                                         window.parameterChanged(flanger::kSpeed,
                                                                                 200);
                                                     });
    });
}
