#include "utilities/text/FontFunctions.h"

#include <QFont>
#include <QWidget>

namespace NS_Utilities_vst_rack_qx {

namespace {

struct ProductFont {
    const char* family;
    int pixelSize;
};

constexpr ProductFont ProductFonts[] = {
    {"KORAL QX font 7 Bold", 7}, {"KORAL QX font 7 Reg", 7},   {"KORAL QX font 8", 8},
    {"KORAL QX font 10", 10},    {"KORAL QX font Rogan 8", 8},
};

} // namespace

int productFontPixelSize(const QString& family) {
    for (const ProductFont& font : ProductFonts) {
        if (family == QLatin1String(font.family))
            return font.pixelSize;
    }
    return 0;
}

void adjustFont(QWidget* widget) {
    if (!widget)
        return;
    const QList<QWidget*> children =
        widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        adjustFont(child);
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    QFont font = widget->font();
    if (const int pixels = productFontPixelSize(font.family()))
        font.setPixelSize(pixels);
    const int strategy = (font.styleStrategy() | QFont::NoAntialias) & ~QFont::PreferAntialias;
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(strategy));
    widget->setFont(font);
}

} // namespace NS_Utilities_vst_rack_qx
