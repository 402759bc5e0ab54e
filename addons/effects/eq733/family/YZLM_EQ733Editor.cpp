/*
 * Lays out the equaliser window from the knob table, which supplies position, strip and parameter
 * number. Opening puts down the panel first, then the knobs, then the value fields.
 */
#include "addons/effects/eq733/family/YZLM_EQ733Editor.h"

#include "addons/effects/common/PanelControls.h"
#include "addons/effects/eq733/family/Eq733Model.h"

using namespace eq733;

YZLM_EQ733Editor::YZLM_EQ733Editor(YEditorWrapper* wrapper) : YOldGuiEditor(wrapper) {
    SetSize(312, 166);
}

// Knobs go in before fields: both carry the parameter's tag, and a search by tag meets the knob
// first and its field after it.
void YZLM_EQ733Editor::Open() {
    MakeBackground(kPanel);
    CreateDial();
    CreateTextDisp();
}

// The output strip is left out of the transparency loop because that knob is drawn without a panel
// behind it.
void YZLM_EQ733Editor::CreateDial() {
    for (std::int64_t id : {kQStrip, kFreqStrip, kGainStrip})
        if (YBitmap* strip = GetBitmap(id))
            strip->SetTransparentColor(kHPX_TransparentColor);
    YBitmap* panel = GetBitmap(kPanel);
    for (const Knob& knob : kKnobs) {
        // The output knob draws its strip as it is, over nothing of its own.
        const bool output = knob.tag == kOutput;
        AddPanelKnob(*this, knob.rect, knob.tag, GetBitmap(knob.strip), 24, {-3, -3, 27, 24},
                     output ? nullptr : panel, output ? YPoint{12, 12} : YPoint{11, 11});
    }
}

void YZLM_EQ733Editor::CreateTextDisp() {
    YBitmap* panel = GetBitmap(kPanel);
    for (const Knob& knob : kKnobs)
        AddValueField(*this, knob.field, knob.tag, panel);
}
