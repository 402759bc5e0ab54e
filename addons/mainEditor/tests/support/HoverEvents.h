#pragma once

#include <QCoreApplication>
#include <QEnterEvent>
#include <QWidget>

// The mouse entering and leaving a control, as the window system reports them, delivered at
// once through the control's event filters.
inline void hoverEnter(QWidget* control) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(control, &event);
}

inline void hoverLeave(QWidget* control) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(control, &event);
}
