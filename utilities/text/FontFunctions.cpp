/*
 * Works by recursion: the product families are registered before any child is visited, and a
 * widget's own font is changed last.
 */
#include "utilities/text/FontFunctions.h"

#include "utilities/fonts/ProductFonts.h"

#include <QFont>
#include <QWidget>

namespace NS_Utilities_vst_rack_qx {

void adjustFont(QWidget* widget) {
    if (!widget)
        return;
    // The families must be known before the widgets draw in them.
    ProductFonts::registerProductFonts();
    const QList<QWidget*> children =
        widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Comes before the WA_SetFont check, so a widget that inherits its font still has its children
    // visited.
    for (QWidget* child : children)
        adjustFont(child);
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    // Zero leaves the size as it was.
    if (const int pixels = ProductFonts::pixelSizeOf(font.family()))
        font.setPixelSize(pixels);
    const int strategy = (font.styleStrategy() | QFont::NoAntialias) & ~QFont::PreferAntialias;
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(strategy));
    widget->setFont(font);
}

} // namespace NS_Utilities_vst_rack_qx
