#pragma once

#include <QApplication>

// The one Qt application of a test program, made on first use on the offscreen platform (unless
// the environment names another); it lives as long as the program.
inline QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "krqx_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *application;
}
