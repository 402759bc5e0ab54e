/*
 * Builds colour-filled band markers and moves a single mark widget to the one that belongs to the
 * current band, hiding it when there is none.
 */
#include "addons/mainEditor/editors/base/HandleInfo.h"

#include "widgets/frames/CExpress.h"

#include <QWidget>

#include <algorithm>

HandleInfo::HandleInfo(const QPoint& position, const QSize& size, const QColor& colour, int value)
    : position(position), size(size), colour(colour), value(value), pixmap(size) {
    pixmap.fill(colour);
}

void showBandMark(CExpress& mark, std::span<const HandleInfo> marks, int band) {
    const auto entry = std::find_if(marks.begin(), marks.end(),
                                    [band](const HandleInfo& h) { return h.value == band; });
    // The negative test comes first so that -1, which stands for no band, can't match an entry
    // that carries -1 itself.
    if (band < 0 || entry == marks.end()) {
        mark.hide();
        return;
    }
    mark.setBackgroundPixmap(entry->pixmap);
    // Only the position comes from the entry; the mark keeps its own size.
    mark.setGeometry(QRect(entry->position, mark.geometry().size()));
    if (mark.isHidden())
        mark.show();
}
