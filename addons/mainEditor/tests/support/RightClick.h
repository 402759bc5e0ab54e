#pragma once

#include "addons/mainEditor/tests/support/MenuTexts.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>

// Right-clicks widget at its corner, through filter when one is given (else the filters it has)
// and closes the menu that opens at once; the menu's entries as texts() shows them, or nothing
// when no menu opened.
inline QStringList rightClickRows(QWidget* widget, CEventFilter* filter = nullptr) {
    if (filter)
        widget->installEventFilter(filter);
    QStringList rows;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            rows = texts(*menu);
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(1, 1),
                              widget->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(widget, &request);
    if (filter)
        widget->removeEventFilter(filter);
    if (opened && rows.isEmpty())
        rows << QString();
    return rows;
}

// True when a right-click on widget opened a menu.
inline bool rightClick(QWidget* widget, CEventFilter* filter = nullptr) {
    return !rightClickRows(widget, filter).isEmpty();
}
