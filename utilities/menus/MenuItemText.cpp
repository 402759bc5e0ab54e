#include "utilities/menus/MenuItemText.h"

namespace NS_Utilities_vst_rack_qx {

MenuItemText splitMenuItemText(const QString& text) {
    MenuItemText shown;
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    shown.label = tab >= 0 ? text.left(tab) : text;
    shown.label.remove(QLatin1Char('&'));
    // The shortcut keeps the key names of a Linux keyboard ("Ctrl+Backspace", "Backspace").
    if (tab >= 0) {
        shown.hasShortcut = true;
        shown.shortcut = text.mid(tab + 1);
    }
    return shown;
}

} // namespace NS_Utilities_vst_rack_qx
