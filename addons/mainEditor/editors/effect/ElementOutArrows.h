#pragma once

#include "widgets/buttons/CRadioButton.h"

#include <QPixmap>

// The arrow images of the element output radios, dim for a silent element and bright for a
// sounding one: indexes 0-2 are the insertion A, insertion B and through arrows off, 3-5 the
// same on.
class ElementOutArrows {
public:
    static constexpr int kCount = 6;

    ElementOutArrows();

    const QPixmap& image(int index) const { return images[index]; }
    // Gives the A, B and through radios of one row the images of switch state on.
    void show(CRadioButton_vst_rack_qx* a, CRadioButton_vst_rack_qx* b,
              CRadioButton_vst_rack_qx* thru, bool on) const;

private:
    QPixmap images[kCount];
};
