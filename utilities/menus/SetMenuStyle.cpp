/*
 * Builds the font the menus share and holds the compiled setMenuStyle code for the two menu types.
 */
#include "utilities/menus/SetMenuStyle.h"

#include "utilities/InterfaceLanguage.h"
#include "utilities/fonts/ProductFonts.h"

#include <QMenu>
#include <QMenuBar>

namespace NS_Utilities_vst_rack_qx {

QFont menuFont() {
    ProductFonts::registerProductFonts();
    const bool japanese = isLanguageJp();
    QFont font(japanese ? QStringLiteral("Osaka") : ProductFonts::Font8);
    font.setPixelSize(japanese ? 10 : 8);
    font.setStyleStrategy(QFont::PreferQuality);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// The header's extern declarations stop other units from instantiating these two, so callers could
// fail to link without the definitions here.
template void setMenuStyle<QMenu>(QStyle*, QMenu*);
template void setMenuStyle<QMenuBar>(QStyle*, QMenuBar*);

} // namespace NS_Utilities_vst_rack_qx
