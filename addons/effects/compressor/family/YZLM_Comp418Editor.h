#pragma once

#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"

class YAnimVuMeter;

// The compressor's layout: four knobs with value fields, the ratio switch, the meter-source
// toggle and two needle meters. No hover tracking.
class YZLM_Comp418Editor : public YOldGuiEditor {
public:
    explicit YZLM_Comp418Editor(YEditorWrapper* wrapper);

    void Open() override;
    void Close() override {}
    void Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {}

    virtual void CreateDial();
    virtual void CreateVuSw();
    virtual void CreateAnimVu();
    virtual void CreateTextDisp();

    YAnimVuMeter* needle(std::int64_t channel) const { return needles_[channel]; }

private:
    YAnimVuMeter* needles_[2] = {};
};
