#include "addons/effects/wah/family/YZLM_WahEditor.h"

#include "addons/effects/common/PanelControls.h"

#include "addons/effects/toolkit/dials/YAnimDial.h"
#include "addons/effects/toolkit/meters/YVuMeter.h"
#include "addons/effects/toolkit/sliders/YAnimSliders.h"
#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"
#include "addons/effects/toolkit/texts/YTextEdit.h"
#include "addons/effects/wah/family/WahModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr YColor kWhite{255, 255, 255};
constexpr YColor kLabelDisabledText{190, 190, 190};
constexpr YColor kLabelBack{102, 102, 102};
constexpr YColor kLabelDisabledBack{130, 130, 130};
// Centred both ways.
constexpr std::int64_t kCentred = 18;
constexpr std::int64_t kFont1 = 4;
constexpr std::int64_t kFont2 = 0;
constexpr std::int64_t kDirection = 5;
constexpr std::int64_t kDialDirection = 4;
constexpr YRect kSliderKnob{0, 0, 13, 10};
constexpr YRect kSliderMouse{-3, -2, 73, 9};
constexpr YRect kUpperSlider{99, 117, 174, 127};
constexpr YRect kLowerSlider{99, 127, 174, 137};
constexpr YRect kUpperLabel{144, 104, 171, 114};
constexpr YRect kLowerLabel{144, 138, 171, 148};
constexpr YRect kTypeSwitch{27, 113, 69, 150};
constexpr YRect kTypeClicks[] = {
    {40, -4, 65, 6}, {40, 6, 65, 16}, {40, 16, 65, 26}, {40, 26, 65, 36}};

YPoint topLeft(const YRect& r) {
    return {r.left, r.top};
}

} // namespace

YZLM_WahEditor::YZLM_WahEditor(YEditorWrapper* wrapper, const WahModel& model)
    : YOldHoverGuiEditor(wrapper), model_(model) {
    SetSize(312, 166);
}

void YZLM_WahEditor::Open() {
    MakeBackground(kWahPanel);
    CreateDial();
    CreateSlider();
    CreateAnimVu();
    CreateTextDisp();
}

void YZLM_WahEditor::Close() {
    upperSlider_ = nullptr;
    upperLabel_ = nullptr;
    lowerLabel_ = nullptr;
    ledMeter_ = nullptr;
}

void YZLM_WahEditor::CreateDial() {
    YBitmap* strip = GetBitmap(kWahKnobStrip);
    if (strip != nullptr)
        strip->SetTransparentColor(kHPX_TransparentColor);
    YBitmap* panel = GetBitmap(kWahPanel);
    for (std::int64_t i = 0; i < model_.knobCount; ++i)
        AddPanelKnob(*this, model_.knobs[i].rect, model_.knobs[i].tag, strip, 22, {-4, -2, 26, 23},
                     panel);
    YAnimRotarySwitch* type =
        YAnimRotarySwitch::Create(this, kTypeSwitch, model_.typeTag, GetBitmap(kWahTypeSwitch), 4,
                                  37, {0, 0}, kDialDirection, 225, 315, 18, 15, nullptr, 0);
    type->SetUseEditReverse(true);
    type->SetMouseEnableRect({0, -4, 65, 36});
    type->AddClickRects(kTypeClicks, std::size(kTypeClicks));
    type->SetBackBitmap(panel, topLeft(kTypeSwitch));
    AddEditorControl(type);
}

void YZLM_WahEditor::CreateSlider() {
    YBitmap* panel = GetBitmap(kWahPanel);
    const WahSlideSwitch& s = model_.slideSwitch;
    YAnimSlideSwitch* slide = YAnimSlideSwitch::Create(
        this, s.rect, kSliderKnob, s.tag, GetBitmap(kWahSlideSwitch), 2, 12, {0, 0}, kDirection);
    slide->SetBackBitmap(panel, topLeft(s.rect));
    slide->SetCanvasEnableRect({0, 0, 28, 12});
    slide->SetMouseEnableRect(s.mouse);
    slide->AddClickRects(s.click, 2);
    AddEditorControl(slide);

    upperSlider_ = YKnobSlider::Create(this, kUpperSlider, kSliderKnob, model_.topTag, panel,
                                       {97, 102}, GetBitmap(kWahSliderKnob), {0, 0}, kDirection);
    upperSlider_->SetCanvasEnableRect({-2, -15, 75, 9});
    upperSlider_->SetMouseEnableRect(kSliderMouse);
    upperSlider_->SetDisableBackBitmap(GetBitmap(kWahTopBackDisabled), {0, 0});
    upperSlider_->SetDisableKnobBitmap(GetBitmap(kWahSliderKnobDisabled), {0, 0});
    AddEditorControl(upperSlider_);

    YKnobSlider* lower =
        YKnobSlider::Create(this, kLowerSlider, kSliderKnob, model_.bottomTag, panel,
                            topLeft(kLowerSlider), GetBitmap(kWahSliderKnob), {0, 0}, kDirection);
    lower->SetMouseEnableRect(kSliderMouse);
    AddEditorControl(lower);
}

void YZLM_WahEditor::CreateAnimVu() {
    ledMeter_ = YAnimVuMeter::Create(this, model_.meter, 0, GetBitmap(kWahLed), 8, 9, {0, 0});
    AddVuMeter(ledMeter_, 0);
}

void YZLM_WahEditor::CreateTextDisp() {
    auto* view = new YMultiTextView(this, {0, 0, 312, 166});
    AddHoverView(view);
    YBitmap* panel = GetBitmap(kWahPanel);
    for (std::int64_t i = 0; i < model_.knobCount; ++i)
        AddValueField(*this, model_.knobs[i].field, model_.knobs[i].tag, panel);
    upperLabel_ = makeLabel(kUpperLabel, model_.topTag);
    upperLabel_->SetDisableTextInfo(kLabelDisabledText, kCentred, kFont1, kFont2);
    upperLabel_->SetDisableBackColor(kLabelDisabledBack);
    AddControl(view, upperLabel_);
    lowerLabel_ = makeLabel(kLowerLabel, model_.bottomTag);
    AddControl(view, lowerLabel_);
}

YDrawTextEdit* YZLM_WahEditor::makeLabel(const YRect& rect, std::int64_t tag) {
    YDrawTextEdit* label =
        YDrawTextEdit::Create(this, rect, tag, kWhite, kCentred, kFont1, kFont2, 0);
    label->SetMouseEnabled(false);
    label->SetBackColor(kLabelBack);
    return label;
}

std::int64_t YZLM_WahEditor::labelLeft(float normalized) {
    const auto x = static_cast<std::int64_t>(normalized * 62.0f + 78.0f + 0.5f);
    return std::clamp(x, kLabelLeftMin, kLabelLeftMax);
}

void YZLM_WahEditor::SetParameter(std::int64_t index, float normalized) {
    YGuiEditor::SetParameter(index, normalized);
    if (index != model_.topTag && index != model_.bottomTag)
        return;
    if (upperSlider_ == nullptr || parameterStorage() == nullptr)
        return;
    const float top = parameterStorage()->GetZKitValue(model_.topTag);
    const float bottom = parameterStorage()->GetZKitValue(model_.bottomTag);
    upperSlider_->SetCanvasEnabled(top >= bottom);
    upperLabel_->SetCanvasEnabled(top >= bottom);
    const std::int64_t x = labelLeft(normalized);
    if (index == model_.bottomTag)
        lowerLabel_->SetSize({x, 138, x + kLabelWidth, 148});
    else
        upperLabel_->SetSize({x, 104, x + kLabelWidth, 114});
}
