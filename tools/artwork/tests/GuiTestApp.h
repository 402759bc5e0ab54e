#pragma once

#include "utilities/fonts/ProductFonts.h"

#include <QGuiApplication>

// One offscreen application for the whole test program, with the pixel fonts registered. It is
// never destroyed: Qt's own thread storage is gone by the time static objects are.
inline void ensureGuiApp() {
    static int argc = 1;
    static char name[] = "artwork_tests";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication* app = new QGuiApplication(argc, argv);
        (void)app;
        ProductFonts::registerProductFonts();
    }
}
