#pragma once

#include "addons/common/CEventFilter.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

// The entries' texts as a menu shows them, "-" for a separator; disabled ones in brackets.
inline QStringList texts(const QMenu& menu) {
    QStringList shown;
    for (const QAction* a : menu.actions())
        shown << (a->isSeparator() ? QStringLiteral("-")
                  : a->isEnabled() ? a->text()
                                   : QLatin1Char('(') + a->text() + QLatin1Char(')'));
    return shown;
}

// The texts of the menu filter builds for target, as Receiver.
template <class Receiver> QStringList built(CEventFilter& filter, QWidget* target) {
    QMenu menu;
    filter.createMenuList<Receiver>(&menu, target);
    return texts(menu);
}
