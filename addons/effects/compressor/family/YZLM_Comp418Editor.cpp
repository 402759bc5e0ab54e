/*
 * Builds the compressor's panel when Open runs: background first, then knobs and ratio switch,
 * meter toggle, needles and value fields. The controls are tied to parameters by their tags, while
 * the needles are tied to level channels.
 */
#include "addons/effects/compressor/family/YZLM_Comp418Editor.h"

#include "addons/effects/common/PanelControls.h"

#include "addons/effects/compressor/family/Comp418Model.h"
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

#include <iterator>

using namespace comp418;

namespace {

constexpr std::int64_t kDialDirection = 4;

YPoint topLeft(const YRect& r) {
    return {r.left, r.top};
}

} // namespace

YZLM_Comp418Editor::YZLM_Comp418Editor(YEditorWrapper* wrapper) : YOldGuiEditor(wrapper) {
    SetSize(312, 166);
}

void YZLM_Comp418Editor::Open() {
    MakeBackground(kPanel);
    CreateDial();
    CreateVuSw();
    CreateAnimVu();
    CreateTextDisp();
}

void YZLM_Comp418Editor::CreateDial() {
    YBitmap* strip = GetBitmap(kKnobStrip);
    if (strip != nullptr)
        strip->SetTransparentColor(kHPX_TransparentColor);
    YBitmap* panel = GetBitmap(kPanel);
    // The mouse area is relative to the knob and reaches past it. For the input knob at (42, 52)
    // it ends at y 77, just above the value field that starts at 78.
    for (const Knob& knob : kKnobs)
        AddPanelKnob(*this, knob.rect, knob.tag, strip, 23, {-5, -5, 28, 25}, panel);
    YAnimRotarySwitch* ratio =
        YAnimRotarySwitch::Create(this, kRatioRect, kRatio, GetBitmap(kRatioSwitch), 5, 23, {0, 0},
                                  kDialDirection, 60, 300, 11, 11, nullptr, 0);
    // Encloses all of kRatioClicks, which span x -6 to 33 and y -8 to 23; a label moved further
    // out needs this area to grow with it.
    ratio->SetMouseEnableRect({-7, -9, 34, 28});
    ratio->AddClickRects(kRatioClicks, std::size(kRatioClicks));
    ratio->SetBackBitmap(panel, topLeft(kRatioRect));
    AddEditorControl(ratio);
}

void YZLM_Comp418Editor::CreateVuSw() {
    YAnimToggleSwitch* toggle = YAnimToggleSwitch::Create(
        this, kMeterToggleRect, kMeter, GetBitmap(kMeterToggle), 2, 18, {0, 0}, 0, 5, 28, 32);
    toggle->SetMouseEnableRect({0, 0, 63, 21});
    AddEditorControl(toggle);
}

void YZLM_Comp418Editor::CreateAnimVu() {
    for (std::int64_t channel = 0; channel < 2; ++channel) {
        // The channel number is also the needle's tag. Tags 0 and 1 are those of kInput and
        // kOutput too, but needles are registered through AddVuMeter and not AddEditorControl.
        needles_[channel] = YAnimVuMeter::Create(this, kNeedles[channel], channel,
                                                 GetBitmap(kNeedleStrip), 31, 34, {0, 0});
        AddVuMeter(needles_[channel], channel);
    }
}

// Reuses the knobs' tags, so each parameter has two controls. Open calls this after CreateDial,
// which puts the knob ahead of its field in a search by tag.
void YZLM_Comp418Editor::CreateTextDisp() {
    YBitmap* panel = GetBitmap(kPanel);
    for (const Knob& knob : kKnobs)
        AddValueField(*this, knob.field, knob.tag, panel);
}
