#pragma once

#include "addons/effects/toolkit/qt/ZlmEditor.h"

class YZLM_Comp418Editor;

// The compressor's effect widget: two needle meters of 31 frames, whose source ("Meter", VU or
// GR) is an instrument parameter; when its value comes back the meter asks again for the new
// source.
class ZlmComp418Editor : public ZlmEditor {
    Q_OBJECT

public:
    static constexpr int kVuIndexNum = 31;

    ZlmComp418Editor(QWidget* parent, const char* name, Qt::WindowFlags flags, EAssignBlock block);
    ~ZlmComp418Editor() override;

    // Levels 0..30 fall on the 31 needle frames.
    float J5VMeterToHPXMeter(int level) override;
    void parameterChanged(int index, int value) override;

    YZLM_Comp418Editor* layout() const { return layout_; }

private:
    YZLM_Comp418Editor* layout_ = nullptr;
};
