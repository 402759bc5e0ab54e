#pragma once

#include "addons/mainEditor/editors/effect/ElementOutArrows.h"
#include "ui_EffectElementOutNormal.h"
#include "widgets/frames/CBgFrame.h"

// The output routing of a normal voice's eight elements: per element a switch and three radios
// that send it to insertion A, insertion B or through. The page that holds the block binds it
// and tells it which elements sound, so their arrows are drawn bright. Its Qt class name is
// "EffectElementOutNormal".
class EffectElementOutNormal : public CBgFrame_vst_rack_qx, public Ui::EffectElementOutNormal {
    Q_OBJECT

public:
    static constexpr int kElements = 8;

    // parent is null for a block made for a stack.
    explicit EffectElementOutNormal(QWidget* parent = nullptr);

    // Draws the arrows of element (0-7) bright when on, dim otherwise; the same state again
    // changes nothing. An element outside 0-7 is ignored.
    void setElementSw(int element, bool on);
    bool elementSw(int element) const;
    // The radios of element (0-7) in the order A, B, through.
    CRadioButton_vst_rack_qx* radio(int element, int which) const { return radios[element][which]; }
    const ElementOutArrows& arrows() const { return arrowImages; }

private:
    bool switches[kElements] = {};
    ElementOutArrows arrowImages;
    CRadioButton_vst_rack_qx* radios[kElements][3] = {};
};
