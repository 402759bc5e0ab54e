/*
 * Builds the flanger window and keeps pointers to the three MIX pieces: knob, value field and the
 * picture behind them. Opening creates these pieces, closing forgets them, and code that switches
 * MIX checks them for null in between.
 */
#include "addons/effects/flanger/family/YZLM_FlangerEditor.h"

#include "addons/effects/common/PanelControls.h"
#include "addons/effects/flanger/family/FlangerModel.h"
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

#include <iterator>

using namespace flanger;

namespace {

// Gives the place in the panel picture that matches a control's place in the window, so its
// background lines up: the MIX area starts at {216, 80} in both.
YPoint topLeft(const YRect& r) {
    return {r.left, r.top};
}

} // namespace

YZLM_FlangerEditor::YZLM_FlangerEditor(YEditorWrapper* wrapper) : YOldGuiEditor(wrapper) {
    SetSize(312, 166);
}

// The MIX picture is added before the knob and field that stand on it.
void YZLM_FlangerEditor::Open() {
    MakeBackground(kPanel);
    CreateMixBackground();
    CreateDial();
    CreateTextDisp();
}

void YZLM_FlangerEditor::Close() {
    mixKnob_ = nullptr;
    mixField_ = nullptr;
    mixBackground_ = nullptr;
}

// Hides the knob and field entirely, unlike the widget's greying, which leaves the knob visible.
// Does nothing unless all three pieces exist, so MIX is never half switched.
void YZLM_FlangerEditor::SetMixEnabled(bool on) {
    if (mixKnob_ == nullptr || mixField_ == nullptr || mixBackground_ == nullptr)
        return;
    for (YPane* control : {static_cast<YPane*>(mixKnob_), static_cast<YPane*>(mixField_)}) {
        if (on)
            control->Show();
        else
            control->Hide();
    }
    mixBackground_->SetCanvasEnabled(on);
}

void YZLM_FlangerEditor::CreateMixBackground() {
    mixBackground_ =
        YBitmapPicture::Create(this, kMixArea, -2, GetBitmap(kPanel), topLeft(kMixArea));
    // This bitmap covers just the MIX area, so it is read from its own corner, not from the area's
    // place on the panel.
    mixBackground_->SetDisableBackBitmap(GetBitmap(kMixBackDisabled), {0, 0});
    AddEditorControl(mixBackground_);
}

void YZLM_FlangerEditor::CreateDial() {
    YBitmap* strip = GetBitmap(kKnobStrip);
    if (strip != nullptr)
        strip->SetTransparentColor(kHPX_TransparentColor);
    YBitmap* disabled = GetBitmap(kKnobDisabledStrip);
    if (disabled != nullptr)
        disabled->SetTransparentColor(kHPX_TransparentColor);
    YBitmap* panel = GetBitmap(kPanel);
    for (const Knob& knob : kKnobs) {
        YAnimDial* dial =
            AddPanelKnob(*this, knob.rect, knob.tag, strip, 24, {-3, -2, 27, 27}, panel, {12, 12});
        if (knob.tag != kMix)
            continue;
        // Greyed, the knob is drawn from the disabled strip over the MIX area's greyed picture.
        mixKnob_ = dial;
        dial->SetDisableAnimBitmap(disabled, 31, 24, {0, 0});
        // The offset is the knob's place inside the MIX area: {219 - 216, 89 - 80} is {3, 9}.
        dial->SetDisableBackBitmap(GetBitmap(kMixBackDisabled),
                                   {knob.rect.left - kMixArea.left, knob.rect.top - kMixArea.top});
    }
    YAnimRotarySwitch* type =
        YAnimRotarySwitch::Create(this, kTypeRect, kType, GetBitmap(kTypeSwitch), 3, 40, {0, 0}, 4,
                                  120, 240, 18, 20, nullptr, 0);
    type->SetUseEditReverse(true);
    // Reaches beyond the switch because its click rectangles do: the one for "2" starts 9 pixels
    // above the top edge.
    type->SetMouseEnableRect({-4, -9, 43, 40});
    type->SetBackBitmap(panel, topLeft(kTypeRect));
    // The order matters: a rectangle's position in the array is the type it selects.
    type->AddClickRects(kTypeClicks, std::size(kTypeClicks));
    AddEditorControl(type);
}

void YZLM_FlangerEditor::CreateTextDisp() {
    YBitmap* panel = GetBitmap(kPanel);
    for (const Knob& knob : kKnobs) {
        YDrawTextEdit* field = AddValueField(*this, knob.field, knob.tag, panel);
        if (knob.tag == kMix)
            mixField_ = field;
    }
}
