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
    // Bound to this call: when no menu opens, the timer must not outlive what it writes.
    QObject call;
    QTimer::singleShot(0, &call, [&] {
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

// What a right-click found of one entry of the menu it opened.
enum class MenuEntry { NoMenu, Missing, Disabled, Chosen };

// Right-clicks widget at its centre (through the filters it has) and, in the menu that opens,
// chooses the entry whose text before the shortcut is entry, when it is enabled.
inline MenuEntry rightClickChoose(QWidget* widget, const QString& entry) {
    MenuEntry found = MenuEntry::NoMenu;
    QObject call;
    QTimer::singleShot(0, &call, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        found = MenuEntry::Missing;
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == entry) {
                found = action->isEnabled() ? MenuEntry::Chosen : MenuEntry::Disabled;
                if (found == MenuEntry::Chosen)
                    action->trigger();
            }
        menu->close();
    });
    const QPoint at = widget->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &request);
    return found;
}
