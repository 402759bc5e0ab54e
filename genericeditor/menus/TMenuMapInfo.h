#pragma once

#include <QMenu>
#include <QPointer>

// A host menu as the user-interface server keeps it by title: the menu (a child of the main
// widget), its id (-1 when last fetched by title) and whether it was added to the menu bar or
// to its parent menu.
struct TMenuMapInfo {
    QPointer<QMenu> menu;
    int id = -1;
    bool inserted = false;
};
