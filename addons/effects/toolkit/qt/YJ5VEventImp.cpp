/*
 * Takes the event's state at construction and works the pointer through the widget, leaving the
 * cursor alone when there is no widget.
 */
#include "addons/effects/toolkit/qt/YJ5VEventImp.h"

#include <QCursor>
#include <QWidget>

YJ5VEventImp::YJ5VEventImp(QWidget* widget, const YJ5VClock& clock, const YPoint& position,
                           std::int64_t buttons, std::int64_t modifiers)
    : widget_(widget), position_(position), buttons_(buttons), modifiers_(modifiers),
      time_(clock.elapsedMs()) {}

void YJ5VEventImp::ShowCursor() {
    if (widget_ != nullptr) {
        widget_->unsetCursor();
    }
}

void YJ5VEventImp::HideCursor() {
    if (widget_ != nullptr) {
        widget_->setCursor(Qt::BlankCursor);
    }
}

void YJ5VEventImp::SetCursorPos(const YPoint& point) {
    if (widget_ != nullptr) {
        QCursor::setPos(
            widget_->mapToGlobal(QPoint(static_cast<int>(point.x), static_cast<int>(point.y))));
    }
}

// Reads where the pointer is now, which may differ from the position_ taken with the event.
// Without a widget the caller's point stays as it was.
void YJ5VEventImp::GetCursorPos(YPoint& point) const {
    if (widget_ == nullptr) {
        return;
    }
    const QPoint p = widget_->mapFromGlobal(QCursor::pos());
    point = {p.x(), p.y()};
}
