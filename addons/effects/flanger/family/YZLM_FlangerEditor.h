#pragma once

#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"

class YAnimDial;
class YBitmapPicture;
class YDrawTextEdit;

// The flanger's layout: six knobs with value fields and the three-position type switch. MIX can
// be hidden over its disabled area; this editor always shows it.
class YZLM_FlangerEditor : public YOldGuiEditor {
public:
    explicit YZLM_FlangerEditor(YEditorWrapper* wrapper);

    void Open() override;
    void Close() override;
    void Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {}

    virtual void SetMixEnabled(bool on);
    virtual void CreateMixBackground();
    virtual void CreateDial();
    virtual void CreateTextDisp();

    YAnimDial* mixKnob() const { return mixKnob_; }
    YDrawTextEdit* mixField() const { return mixField_; }
    YBitmapPicture* mixBackground() const { return mixBackground_; }

private:
    YAnimDial* mixKnob_ = nullptr;
    YDrawTextEdit* mixField_ = nullptr;
    YBitmapPicture* mixBackground_ = nullptr;
};
