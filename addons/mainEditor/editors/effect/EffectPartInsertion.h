#pragma once

#include "ui_EffectPartInsertion.h"
#include "widgets/frames/CBgFrame.h"

// The choice of a part's two insertion effects, A and B: category, type and preset of each, and
// how the two are connected. The part effect page moves the A and B tabs onto itself as effect
// selectors, so the block carries them along when it is shown or hidden. Its Qt class name is
// "EffectPartInsertion".
class EffectPartInsertion : public CBgFrame_vst_rack_qx, public Ui::EffectPartInsertion {
    Q_OBJECT

public:
    explicit EffectPartInsertion(QWidget* parent);

    // Shows or hides the block and both tabs, wherever they live; shown tabs lie on top, B
    // above A.
    void setVisible(bool visible) override;
};
