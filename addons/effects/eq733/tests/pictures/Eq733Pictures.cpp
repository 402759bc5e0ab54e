// Writes the equaliser window in each placement as its widget paints it, with band 3 lifted and
// band 4 cut.
#include "addons/effects/eq733/family/ZlmEq733Editor.h"
#include "addons/effects/toolkit/tests/support/EffectPictures.h"

using namespace effect_test;

int main(int argc, char** argv) {
    return runEffectPictures(argc, argv, [](const QString& folder) {
        return writeEffectPictures<ZlmEq733Editor>(
            folder, "zlmEq733",
            {{"insertion", ZlmEditor::kVoiceInsertion}, {"ad-insertion", ZlmEditor::kAdInsertion}},
            [](ZlmEq733Editor& window) {
                window.parameterChanged(7, 300);
                window.parameterChanged(10, 60);
                window.parameterChanged(8, 60);
            });
    });
}
