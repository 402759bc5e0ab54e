#pragma once

#include "widgets/popups/CVPopup.h"

#include <QStringList>

// Fills a bound type popup as the main editor window does, one "category:type" label per type
// value, with plainly numbered names in place of the instrument's.
inline void fillNumberedTypeLabels(CVPopup_vst_rack_qx* popup) {
    QStringList labels;
    for (int v = popup->minimum(); v <= popup->maximum(); ++v)
        labels << QStringLiteral("Category %1:Type %2").arg(v / 8 + 1).arg(v + 1);
    popup->setLabels(labels.join(u';'));
}
