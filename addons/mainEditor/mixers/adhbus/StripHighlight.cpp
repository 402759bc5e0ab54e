/*
 * Shows at most one of two highlight pictures, chosen from the selected and stretched flags that
 * select() and stretch() keep.
 */
#include "addons/mainEditor/mixers/adhbus/StripHighlight.h"

#include "widgets/frames/CExpress.h"

#include <QWidget>

StripHighlight::StripHighlight(QWidget* strip_, CExpress* wide_, CExpress* narrow_)
    : strip(strip_), wide(wide_), narrow(narrow_), stretched(true) {
    narrow->hide();
    wide->hide();
}

void StripHighlight::select(bool on) {
    if (on == selected)
        return;
    selected = on;
    // isHidden() reads each picture's own flag, so the answer holds even while a parent is not on
    // screen.
    const bool shown = !wide->isHidden() || !narrow->isHidden();
    if (on == shown)
        return;
    if (on) {
        (stretched ? wide : narrow)->show();
    } else {
        wide->hide();
        narrow->hide();
    }
    strip->repaint();
}

void StripHighlight::stretch(bool on) {
    stretched = on;
    // Unselected, the strip just remembers the layout for the next select().
    if (!selected)
        return;
    wide->setVisible(on);
    narrow->setVisible(!on);
}
