#pragma once

#include "addons/effects/toolkit/layouts/YOldGuiEditor.h"

// The equaliser's layout: a grid of knobs (Q of the three middle bands, frequency and gain of
// all five, the output), each with its value field. No response curve.
class YZLM_EQ733Editor : public YOldGuiEditor {
public:
    explicit YZLM_EQ733Editor(YEditorWrapper* wrapper);

    void Open() override;
    void Close() override {}
    void Idle(YEvent*, const YPoint&, std::int64_t, std::int64_t, std::uint64_t) override {}

    virtual void CreateDial();
    virtual void CreateTextDisp();
};
