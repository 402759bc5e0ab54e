#include "utilities/menus/MenuItemText.h"

namespace NS_Utilities_vst_rack_qx {

MenuItemText splitMenuItemText(const QString& text) {
    MenuItemText shown;
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    shown.label = tab >= 0 ? text.left(tab) : text;
    shown.label.remove(QLatin1Char('&'));
    if (tab >= 0) {
        shown.hasShortcut = true;
        shown.shortcut = text.mid(tab + 1);
        const QLatin1String backspace("Backspace");
        if (shown.shortcut.contains(backspace)) {
            shown.shortcut.remove(backspace);
            shown.shortcut.append(QLatin1String("Del (BS)"));
        }
    }
    return shown;
}

} // namespace NS_Utilities_vst_rack_qx
