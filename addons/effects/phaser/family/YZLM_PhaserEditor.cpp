/*
 * Builds a phaser's window from its PhaserModel and keeps the look of COLOR in step with the stage
 * and mode switches. Open creates the panel, the area behind COLOR, the knobs and switches, and
 * last the value fields, keeping pointers to the three COLOR controls. SetParameter later reads
 * both switch items from the storage, looks them up through ColorApplies and switches those three
 * controls together. Close clears the pointers, which turns that update off again.
 */
#include "addons/effects/phaser/family/YZLM_PhaserEditor.h"

#include "addons/effects/common/PanelControls.h"
#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/pictures/YPicture.h"
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"

#include <algorithm>

using namespace phaser;

namespace {

// Reaches a few pixels beyond the 24 by 24 knob on every side, so the knob can be caught slightly
// outside its picture.
constexpr YRect kKnobMouse{-3, -2, 27, 27};
constexpr YPoint kKnobOrigin{12, 12};
constexpr YColor kColorDisabledText{159, 96, 119};
constexpr std::int64_t kCentred = 18;

// Used as the offset into the panel picture, so that a control's own background is the piece of
// panel it covers.
YPoint topLeft(const YRect& r) {
    return {r.left, r.top};
}

} // namespace

// The model is kept by reference and must outlive the layout; the two phaser models are
// namespace-scope constants and do.
YZLM_PhaserEditor::YZLM_PhaserEditor(YEditorWrapper* wrapper, const PhaserModel& model)
    : YOldGuiEditor(wrapper), model_(model) {
    SetSize(312, 166);
}

// The COLOR background is added before the knob and field that lie on top of it. Until the last
// step has set colorField_, SetParameter leaves the COLOR look alone.
void YZLM_PhaserEditor::Open() {
    MakeBackground(kPanel);
    CreateColorBackground();
    CreateDial();
    CreateSliderSw();
    CreateTextDisp();
}

// Only forgets the controls and deletes nothing here. A parameter change arriving afterwards stops
// at the null check in SetParameter.
void YZLM_PhaserEditor::Close() {
    colorKnob_ = nullptr;
    colorField_ = nullptr;
    colorBackground_ = nullptr;
}

void YZLM_PhaserEditor::CreateColorBackground() {
    // The tag -2 matches no parameter, since the Tag values start at 0.
    colorBackground_ =
        YBitmapPicture::Create(this, kColorArea, -2, GetBitmap(kPanel), topLeft(kColorArea));
    // The disabled picture covers just kColorArea, so this control starts at {0, 0} in it while
    // the knob and field need offsets of their own.
    colorBackground_->SetDisableBackBitmap(GetBitmap(kColorBackDisabled), {0, 0});
    AddEditorControl(colorBackground_);
}

void YZLM_PhaserEditor::CreateDial() {
    YBitmap* strip = GetBitmap(kKnobStrip);
    if (strip != nullptr)
        strip->SetTransparentColor(kHPX_TransparentColor);
    YBitmap* disabled = GetBitmap(kKnobDisabledStrip);
    if (disabled != nullptr)
        disabled->SetTransparentColor(kHPX_TransparentColor);
    YBitmap* panel = GetBitmap(kPanel);
    for (std::int64_t i = 0; i < model_.knobCount; ++i)
        AddPanelKnob(*this, model_.knobs[i].rect, model_.knobs[i].tag, strip, 24, kKnobMouse, panel,
                     kKnobOrigin);
    // COLOR is made apart from the model's knobs because it alone has a disabled look and its
    // pointer is needed later.
    colorKnob_ =
        AddPanelKnob(*this, kColorKnob.rect, kColor, strip, 24, kKnobMouse, panel, kKnobOrigin);
    colorKnob_->SetDisableAnimBitmap(disabled, 31, 24, {0, 0});
    // The offset is the knob's place within kColorArea: 219 - 214 = 5 and 89 - 80 = 9. Moving
    // either rectangle means changing it.
    colorKnob_->SetDisableBackBitmap(GetBitmap(kColorBackDisabled), {5, 9});

    YAnimRotarySwitch* stage =
        YAnimRotarySwitch::Create(this, kStageRect, kStage, GetBitmap(kStageSwitch), model_.stages,
                                  40, {0, 0}, 4, 30, model_.stageMaxDegree, 18, 20, nullptr, 0);
    stage->SetUseEditReverse(true);
    // Larger than the switch itself, so that it takes in the click rectangles, some of which have
    // negative coordinates.
    stage->SetMouseEnableRect({-8, -8, 43, 43});
    stage->SetBackBitmap(panel, topLeft(kStageRect));
    // The count limits the six shared rectangles to the model's stages; the stereo phaser uses the
    // first four.
    stage->AddClickRects(kStageClicks, model_.stages);
    AddEditorControl(stage);
}

void YZLM_PhaserEditor::CreateSliderSw() {
    YAnimSlideSwitch* mode =
        YAnimSlideSwitch::Create(this, model_.modeRect, model_.modeKnob, kMode,
                                 GetBitmap(kModeSwitch), model_.modes, 13, {0, 0}, 5);
    // Starts 8 above the switch, where the mode click rectangles lie.
    mode->SetMouseEnableRect(model_.modeMouse);
    mode->SetCanvasEnableRect(model_.modeCanvas);
    mode->AddClickRects(model_.modeClicks, model_.modes);
    AddEditorControl(mode);
}

void YZLM_PhaserEditor::CreateTextDisp() {
    YBitmap* panel = GetBitmap(kPanel);
    for (std::int64_t i = 0; i < model_.knobCount; ++i)
        AddValueField(*this, model_.knobs[i].field, model_.knobs[i].tag, panel);
    colorField_ = AddValueField(*this, kColorKnob.field, kColor, panel);
    colorField_->SetDisableTextInfo(kColorDisabledText, kCentred, 4, 0);
    // Again the place within kColorArea: 216 - 214 = 2 and 117 - 80 = 37.
    colorField_->SetDisableBackBitmap(GetBitmap(kColorBackDisabled), {2, 37});
}

// Out-of-range items are clamped before the lookup, so the index stays inside the table. Stereo
// stage 9, mode 0 becomes 3 × 2 + 0 = 6, which is 1. Both counts must be at least 1, or the clamp
// bounds would cross.
bool YZLM_PhaserEditor::ColorApplies(const PhaserModel& model, std::int64_t stage,
                                     std::int64_t mode) {
    const std::int64_t s = std::clamp<std::int64_t>(stage, 0, model.stages - 1);
    const std::int64_t m = std::clamp<std::int64_t>(mode, 0, model.modes - 1);
    return model.colorEnable[s * model.modes + m] != 0;
}

// The base class handles every parameter first; the rest concerns only the two switches that
// decide about COLOR.
void YZLM_PhaserEditor::SetParameter(std::int64_t index, float normalized) {
    YGuiEditor::SetParameter(index, normalized);
    if (index != kStage && index != kMode)
        return;
    if (colorKnob_ == nullptr || colorField_ == nullptr || colorBackground_ == nullptr ||
        parameterStorage() == nullptr)
        return;
    // Both items come from the storage, because a call reports just one switch and gives it as a
    // normalized value.
    const bool on = ColorApplies(model_, parameterStorage()->GetItemizedValue(kStage),
                                 parameterStorage()->GetItemizedValue(kMode));
    // Only the drawing state changes; the value of COLOR is left as it is.
    colorKnob_->SetCanvasEnabled(on);
    colorField_->SetCanvasEnabled(on);
    colorBackground_->SetCanvasEnabled(on);
}
