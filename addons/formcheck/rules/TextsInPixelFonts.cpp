// A widget draws its text in one of the pixel families, at the size its glyphs are made for and
// with antialiasing off, and the family has a glyph for every character. A font the widget took
// from elsewhere (the application's default where its page sets none) lays its letters between
// pixels, a value centred on a half pixel shows as a blurred blob, and a character the family
// lacks is drawn by a fallback font of another size. A background's caption rows are drawn into
// its picture and checked as the artwork.
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "utilities/fonts/ProductFonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>

#include <cmath>

namespace form_check {

namespace {

// The size the font asks for, in pixels: a size in points (6 points, 8 pixels at 96 dots an inch)
// falls between pixel sizes at most others.
double pixelsAsked(const QFont& font) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return font.pointSizeF() * dpi / 72.0;
}

// What is wrong with the font for drawing the text, or nothing.
QString fontFault(const QString& text, const QFont& font) {
    const QFontInfo drawn(font);
    const int native = ProductFonts::pixelSizeOf(drawn.family());
    if (native == 0)
        return QStringLiteral("in %1, not a pixel family").arg(drawn.family());
    if (const double asked = pixelsAsked(font); std::abs(asked - native) > 0.01)
        return QStringLiteral("in %1 at %2 px, not its %3 px")
            .arg(drawn.family())
            .arg(asked, 0, 'g', 3)
            .arg(native);
    if (!(font.styleStrategy() & QFont::NoAntialias))
        return QStringLiteral("in %1 smoothed: its letters fall between pixels")
            .arg(drawn.family());
    const QRawFont raw = QRawFont::fromFont(font);
    QString missing;
    for (const char32_t c : text.toUcs4())
        if (!raw.supportsCharacter(c) && !missing.contains(QString::fromUcs4(&c, 1)))
            missing += QString::fromUcs4(&c, 1);
    if (!missing.isEmpty())
        return QStringLiteral("in %1, which has no glyph for \"%2\"").arg(drawn.family(), missing);
    return {};
}

} // namespace

void textsInPixelFonts(RuleContext& c) {
    for (const FormText& t : c.texts) {
        if (t.background)
            continue;
        const QString fault = fontFault(t.text, t.font);
        if (!fault.isEmpty())
            c.find("pixel", objectOf(t),
                   QStringLiteral("\"%1\" of %2 %3 is drawn %4")
                       .arg(t.text, t.owner, describe(t.rect), fault));
    }
}

} // namespace form_check
