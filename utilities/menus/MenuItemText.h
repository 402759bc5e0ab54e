#pragma once

#include <QString>

namespace NS_Utilities_vst_rack_qx {

// What a menu item shows: its label, every "&" removed (mnemonics are never underlined), and
// the shortcut after the tab as the key sequence names it.
struct MenuItemText {
    QString label;
    QString shortcut;
    bool hasShortcut = false;
};

MenuItemText splitMenuItemText(const QString& text);

} // namespace NS_Utilities_vst_rack_qx
