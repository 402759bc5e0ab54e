#pragma once

#include "addons/effects/phaser/family/PhaserModel.h"
#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"

class YAnimDial;
class YBitmapPicture;
class YDrawTextEdit;

// A phaser's layout: its knobs with value fields, the stage switch and the mode slide switch.
// COLOR (knob, field and the area behind them) is drawn disabled where the chosen stage and mode
// leave it without effect; it stays editable.
class YZLM_PhaserEditor : public YOldGuiEditor {
public:
    YZLM_PhaserEditor(YEditorWrapper* wrapper, const phaser::PhaserModel& model);

    void Open() override;
    void Close() override;
    void Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {}
    void SetParameter(std::int64_t index, float normalized) override;

    virtual void CreateColorBackground();
    virtual void CreateDial();
    virtual void CreateSliderSw();
    virtual void CreateTextDisp();

    // Whether COLOR applies at stage item s and mode item m, each limited to the model's lists.
    static bool ColorApplies(const phaser::PhaserModel& model, std::int64_t stage,
                             std::int64_t mode);

    YAnimDial* colorKnob() const { return colorKnob_; }
    YDrawTextEdit* colorField() const { return colorField_; }
    YBitmapPicture* colorBackground() const { return colorBackground_; }

private:
    const phaser::PhaserModel& model_;
    YAnimDial* colorKnob_ = nullptr;
    YDrawTextEdit* colorField_ = nullptr;
    YBitmapPicture* colorBackground_ = nullptr;
};
