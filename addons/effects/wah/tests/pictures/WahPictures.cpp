// Writes one picture per wah and placement as the widget paints it, in a state that shows the
// wah's rules: Top below Bottom (the Top slider and its label in their disabled look, the
// label beside its knob) and the LED lit at the instrument's level 5.
#include "addons/effects/toolkit/tests/support/EffectPictures.h"
#include "addons/effects/wah/family/YZLM_WahEditor.h"
#include "addons/effects/wah/family/ZlmWahEditor.h"

using namespace effect_test;

namespace {

template <class Window> int write(const QString& folder, const char* prefix) {
    return writeEffectPictures<Window>(
        folder, prefix,
        {{"insertion", ZlmEditor::kVoiceInsertion}, {"ad-insertion", ZlmEditor::kAdInsertion}},
        [](Window& window) {
            const WahModel& model = window.layout()->model();
            // The instrument's values as they arrive: Bottom 100, Top 40.
            window.parameterChanged(window.storage()->HPXIndexToJ5VIndex(model.bottomTag), 100);
            window.parameterChanged(window.storage()->HPXIndexToJ5VIndex(model.topTag), 40);
            window.meterChanged(5);
        });
}

} // namespace

int main(int argc, char** argv) {
    return runEffectPictures(argc, argv, [](const QString& folder) {
        return write<ZlmWahTouchEditor>(folder, "zlmWahTouch") +
               write<ZlmWahAutoEditor>(folder, "zlmWahAuto") +
               write<ZlmWahPedalEditor>(folder, "zlmWahPedal");
    });
}
