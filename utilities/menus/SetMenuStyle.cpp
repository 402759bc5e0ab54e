#include "utilities/menus/SetMenuStyle.h"

#include "utilities/InterfaceLanguage.h"

#include <QMenu>
#include <QMenuBar>

namespace NS_Utilities_vst_rack_qx {

QFont menuFont() {
    const bool japanese = isLanguageJp();
    QFont font(japanese ? QStringLiteral("Osaka") : QStringLiteral("KORAL QX font 8"));
    font.setPixelSize(japanese ? 10 : 8);
    font.setStyleStrategy(QFont::PreferQuality);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

template void setMenuStyle<QMenu>(QStyle*, QMenu*);
template void setMenuStyle<QMenuBar>(QStyle*, QMenuBar*);

} // namespace NS_Utilities_vst_rack_qx
