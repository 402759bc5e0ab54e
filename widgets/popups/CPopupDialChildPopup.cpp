/*
 * Draws the enlarged copy and watches for the events that end it, while the owning dial keeps the
 * open state and the animation. Keys, focus loss and the pointer leaving all end in the owner's
 * popupAction(false), which ignores a repeated close, so several of them may fire for one closing.
 * The owner pointer is guarded and is tested before use.
 */
#include "widgets/popups/CPopupDialChildPopup.h"

#include "widgets/common/ControlBinding.h"
#include "widgets/popups/CPopupDial.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

CPopupDialChildPopup::CPopupDialChildPopup(QWidget* parent, CPopupDial* dial)
    : CDial(parent), owner(dial) {
    setMouseTracking(true);
}

void CPopupDialChildPopup::assignServer(const TMemProxy_vst_rack_qx& source, int channel) {
    ControlBinding::bindLike(*this, source, channel);
}

void CPopupDialChildPopup::setLabelText(const QString& text) {
    label = text;
    // While the animation runs, the owner's ticks redraw the copy anyway, so storing the text is
    // enough.
    if (owner && owner->isAnimating())
        return;
    updateErasePixmap();
    update();
}

bool CPopupDialChildPopup::isEnter(const QPoint& p) const {
    if (!rect().contains(p))
        return false;
    if (!owner || !owner->circlePopup())
        return true;
    // For a 64 by 64 copy r is 32: the point (60, 60) gives 28 * 28 * 2 = 1568, above 1024 and so
    // outside, while (32, 2) gives 900 and is inside.
    const int dx = p.x() - width() / 2;
    const int dy = p.y() - height() / 2;
    const int r = std::min(width(), height()) / 2;
    return dx * dx + dy * dy <= r * r;
}

void CPopupDialChildPopup::repaintScreenPrimitive(QPainter& painter) {
    if (growth <= 0.0 || !owner)
        return;
    QPixmap full(size());
    full.fill(Qt::transparent);
    {
        // The block ends this painter before the pixmap is drawn or scaled below.
        QPainter p(&full);
        p.setFont(font());
        p.setRenderHint(QPainter::TextAntialiasing, false);
        CDial::repaintScreenPrimitive(p);
        if (owner->popupLabelRect().isValid()) {
            if (owner->popupLabelColor().isValid())
                p.setPen(owner->popupLabelColor());
            p.drawText(owner->popupLabelRect(), Qt::AlignCenter | Qt::TextSingleLine, label);
        }
    }
    if (growth >= 1.0) {
        painter.drawPixmap(0, 0, full);
        return;
    }
    const QSize small = owner->size();
    // The size runs from the owner's to the copy's own: from 30 to 64 at growth 0.5 it is 30 + 17
    // = 47, drawn at offset (64 - 47) / 2 = 8 to stay centred.
    const int w = small.width() + static_cast<int>((width() - small.width()) * growth);
    const int h = small.height() + static_cast<int>((height() - small.height()) * growth);
    const QPixmap scaled = full.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((width() - w) / 2, (height() - h) / 2, scaled);
}

void CPopupDialChildPopup::closeFromPopup() {
    if (!owner)
        return;
    owner->popupAction(false);
    owner->hideInformation();
}

void CPopupDialChildPopup::keyReleaseEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (owner)
            owner->popupAction(false);
        return;
    case Qt::Key_Shift:
        if (owner)
            QApplication::sendEvent(owner, e);
        break;
    default:
        break;
    }
    CDial::keyReleaseEvent(e);
}

void CPopupDialChildPopup::focusOutEvent(QFocusEvent* e) {
    // Both parked cursors are released first, because popupAction(false) refuses to close while
    // either is held.
    releaseParkedCursor();
    if (owner) {
        owner->releaseParkedCursor();
        owner->popupAction(false);
    }
    CDial::focusOutEvent(e);
}

void CPopupDialChildPopup::enterEvent(QEnterEvent* e) {
    CDial::enterEvent(e);
    if (owner)
        owner->showInformation();
}

void CPopupDialChildPopup::leaveEvent(QEvent* e) {
    // With a button held, a drag may run outside the copy; the release then decides whether to
    // close.
    if (QApplication::mouseButtons() == Qt::NoButton)
        closeFromPopup();
    CDial::leaveEvent(e);
}

void CPopupDialChildPopup::mouseMoveEvent(QMouseEvent* e) {
    // Catches the corners outside the circle, where the pointer is still within the widget and no
    // leave event comes.
    if (e->buttons() == Qt::NoButton && !isEnter(e->position().toPoint())) {
        closeFromPopup();
        return;
    }
    CDial::mouseMoveEvent(e);
}

void CPopupDialChildPopup::mouseReleaseEvent(QMouseEvent* e) {
    if (e->buttons() == Qt::NoButton && !isEnter(e->position().toPoint()))
        closeFromPopup();
    if (owner && owner->memApi && owner->memApi->MAPI_knobMode() == CDial::kLinear &&
        e->button() == Qt::LeftButton)
        QApplication::restoreOverrideCursor();
    CDial::mouseReleaseEvent(e);
}
