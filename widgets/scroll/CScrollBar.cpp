/*
 * Keeps its own copy of each image and passes it to a private style that does the drawing.
 */
#include "widgets/scroll/CScrollBar.h"

#include <QEvent>

CScrollBar::CScrollBar(QWidget* parent) : QScrollBar(parent) {
    setOrientation(Qt::Vertical);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // QWidget does not take ownership of a style, so barStyle keeps it alive.
    setStyle(barStyle.get());
}

CScrollBar::~CScrollBar() = default;

void CScrollBar::setImage(CScrollBarStyle::Image which, const QPixmap& image) {
    images[which] = image;
    barStyle->setImage(which, image);
    update();
}

bool CScrollBar::event(QEvent* e) {
    if (e->type() == QEvent::Polish)
        for (int i = 0; i < CScrollBarStyle::kImages; ++i)
            barStyle->setImage(static_cast<CScrollBarStyle::Image>(i), images[i]);
    return QScrollBar::event(e);
}
