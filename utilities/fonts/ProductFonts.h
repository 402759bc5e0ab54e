#pragma once

#include <QFont>
#include <QString>

// The editor's pixel font families. The forms and the effect editors name them; the font files
// are made at build time from Debian's misc-fixed fonts (tools/fonts/make_pixel_fonts.py) and
// live in the utilities library's resources under ":/fonts/".
namespace ProductFonts {

inline const QString Font7Bold = QStringLiteral("KORAL QX font 7 Bold");
inline const QString Font7Reg = QStringLiteral("KORAL QX font 7 Reg");
inline const QString Font8 = QStringLiteral("KORAL QX font 8");
inline const QString Font10 = QStringLiteral("KORAL QX font 10");
inline const QString FontRogan8 = QStringLiteral("KORAL QX font Rogan 8");
// The effect editors' monospaced 7-pixel screen font; the forms leave it unnamed.
inline const QString Screen7 = QStringLiteral("KORAL QX screen 7");

// Adds every family to the application's font database once; true when all of them are known.
// Nothing, and false, while no QGuiApplication exists. Qt thread only.
bool registerProductFonts();

// The family's font at its pixel size, antialiasing and hinting off, so that every glyph lands
// on whole pixels.
QFont pixelFont(const QString& family);

// The pixel size the family is made for (7, 8 or 10), or 0 for another family.
int pixelSizeOf(const QString& family);

} // namespace ProductFonts
