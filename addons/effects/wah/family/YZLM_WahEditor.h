#pragma once

#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"

struct WahModel;
class YDrawTextEdit;
class YAnimVuMeter;
class YKnobSlider;

// The wahs' layout: knobs with their value fields, the type switch, the slide switch, the Top
// and Bottom sliders with value labels that follow their knobs, and the LED meter. Top below
// Bottom draws the Top slider and its label in their disabled look; both still work.
class YZLM_WahEditor : public YOldHoverGuiEditor {
public:
    static constexpr std::int64_t kLabelLeftMin = 78;
    static constexpr std::int64_t kLabelLeftMax = 140;
    static constexpr std::int64_t kLabelWidth = 27;

    YZLM_WahEditor(YEditorWrapper* wrapper, const WahModel& model);

    void Open() override;
    void Close() override;
    void Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {}
    void SetParameter(std::int64_t index, float normalized) override;

    virtual void CreateDial();
    virtual void CreateSlider();
    virtual void CreateAnimVu();
    virtual void CreateTextDisp();

    const WahModel& model() const { return model_; }
    YKnobSlider* upperSlider() const { return upperSlider_; }
    YDrawTextEdit* upperLabel() const { return upperLabel_; }
    YDrawTextEdit* lowerLabel() const { return lowerLabel_; }
    YAnimVuMeter* ledMeter() const { return ledMeter_; }
    // The left edge of a slider label at a normalized value.
    static std::int64_t labelLeft(float normalized);

private:
    YDrawTextEdit* makeLabel(const YRect& rect, std::int64_t tag);

    const WahModel& model_;
    YKnobSlider* upperSlider_ = nullptr;
    YDrawTextEdit* upperLabel_ = nullptr;
    YDrawTextEdit* lowerLabel_ = nullptr;
    YAnimVuMeter* ledMeter_ = nullptr;
};
