/*
 * Loads the embedded pixel fonts into Qt's font database and builds fonts from them at their exact
 * pixel size. One table ties each family to its resource and size, and both the registration and
 * the size lookup read it, so a new font needs a row there.
 */
#include "utilities/fonts/ProductFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <optional>

namespace ProductFonts {

namespace {

struct FontFile {
    // A reference binds to the header's string without reading it, so the table does not depend on
    // that string being initialized first.
    const QString& family;
    const char* resource;
    int pixels;
};

const FontFile Files[] = {
    {Font7Reg, ":/fonts/krqx-font-7-reg.ttf", 7}, {Font7Bold, ":/fonts/krqx-font-7-bold.ttf", 7},
    {Font8, ":/fonts/krqx-font-8.ttf", 8},        {FontRogan8, ":/fonts/krqx-font-rogan-8.ttf", 8},
    {Font10, ":/fonts/krqx-font-10.ttf", 10},     {Screen7, ":/fonts/krqx-screen-7.ttf", 7},
};

} // namespace

bool registerProductFonts() {
    // Fonts can be added once an application with a display exists; until then nothing is
    // remembered, so that a later call adds them.
    static std::optional<bool> registered;
    if (registered)
        return *registered;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    bool all = true;
    for (const FontFile& f : Files) {
        // Loaded before the result is combined, so one font that fails does not keep the later
        // ones from being added. The id is tested before it is used to ask for the families.
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(f.resource));
        all = all && id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(f.family);
    }
    // A false result is remembered as well, so later calls do not try the files again.
    registered = all;
    return all;
}

int pixelSizeOf(const QString& family) {
    for (const FontFile& f : Files) {
        if (f.family == family) {
            return f.pixels;
        }
    }
    return 0;
}

QFont pixelFont(const QString& family) {
    QFont font(family);
    // setPixelSize needs a size above 0, so a family outside the table, for which the lookup
    // answers 0, gets 8 pixels.
    font.setPixelSize(pixelSizeOf(family) > 0 ? pixelSizeOf(family) : 8);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace ProductFonts
