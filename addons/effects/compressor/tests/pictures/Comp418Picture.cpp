// Writes the compressor window in each placement as its widget paints it: the meter source on
// "GR" and both needles off their rest.
#include "addons/effects/compressor/family/Comp418Model.h"
#include "addons/effects/compressor/family/ZlmComp418Editor.h"
#include "addons/effects/toolkit/tests/support/EffectPictures.h"

using namespace effect_test;

int main(int argc, char** argv) {
    return runEffectPictures(argc, argv, [](const QString& folder) {
        return writeEffectPictures<ZlmComp418Editor>(
            folder, "zlmComp418",
            {{"insertion", ZlmEditor::kVoiceInsertion},
             {"ad-insertion", ZlmEditor::kAdInsertion},
             {"master", ZlmEditor::kMaster}},
            [](ZlmComp418Editor& window) {
                window.parameterChanged(comp418::kMeter, 1);
                window.meterChanged(0x1408); // levels 8 and 20
            });
    });
}
