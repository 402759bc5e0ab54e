#pragma once

#include "addons/formcheck/FormCheck.h"
#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/trees/TreePageHooks.h"
#include "testsupport/WindowPicture.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

// Gives a page what a tree gives every page it makes, before anything binds it: the product
// fonts at their pixel sizes. A page made without it keeps the sizes in points its form names,
// smoothed, and its picture shows values between pixels that the editor never shows.
inline void prepareAsTheTreesDo(CEditor& page) {
    TreePageHooks::preparePage(&page, nullptr);
}

// Whether every text the widget draws is drawn in a pixel font at its size, as the form check's
// rule asks of every form; the findings are printed, under file's name, when not.
inline bool drawnInPixelFonts(QWidget& widget, const char* file) {
    const QStringList found = form_check::checkRule("pixel", form_check::scanForm(&widget), &widget,
                                                    {QLatin1String(file), 0});
    for (const QString& finding : found)
        std::fprintf(stderr, "%s\n", qPrintable(finding));
    return found.isEmpty();
}

// Shows the page alone in a window, 515 by 540, lets its controls paint and writes it to
// folder/file; false when the window was not exposed, the file not written or a text is drawn
// in another font than the editor's pixel fonts at their sizes.
inline bool pagePicture(CEditor& page, const char* folder, const char* file) {
    page.resize(515, 540);
    page.show();
    const bool exposed = QTest::qWaitForWindowExposed(&page);
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    const bool written = window_picture::write(
        window_picture::capture(page), QStringLiteral("%1/%2")
                                           .arg(QString::fromLocal8Bit(folder), QLatin1String(file))
                                           .toLocal8Bit()
                                           .constData());
    return drawnInPixelFonts(page, file) && written && exposed;
}
