#pragma once

#include "ui_EffectOutput.h"
#include "widgets/frames/CBgFrame.h"

// The output block of the audio-input effect page: where the audio input goes, its dry level and
// its mono or stereo mode. The page binds it. Qt class name "EffectOutput".
class EffectOutput : public CBgFrame_vst_rack_qx, public Ui::EffectOutput {
    Q_OBJECT

public:
    // parent is null for a block made for a stack.
    explicit EffectOutput(QWidget* parent = nullptr);
};
