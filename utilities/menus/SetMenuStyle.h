#pragma once

#include <QFont>

class QMenu;
class QMenuBar;
class QStyle;

namespace NS_Utilities_vst_rack_qx {

// The font of the editor's menus: "Osaka" at 10 pixels for a Japanese user interface, else the
// product's 8-pixel font; normal weight, upright, preferring quality.
QFont menuFont();

// Gives a menu or menu bar the style and the menu font; nothing when either is null. The menu
// does not own the style: its creator keeps it alive.
template <typename Menu> void setMenuStyle(QStyle* style, Menu* menu) {
    if (!style || !menu)
        return;
    menu->setStyle(style);
    menu->setFont(menuFont());
}

extern template void setMenuStyle<QMenu>(QStyle*, QMenu*);
extern template void setMenuStyle<QMenuBar>(QStyle*, QMenuBar*);

} // namespace NS_Utilities_vst_rack_qx
