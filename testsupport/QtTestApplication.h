#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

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

// Runs the Qt event loop until done() holds or the deadline passes; false on the deadline, so
// that a delivery that never comes fails the test by name instead of hanging it.
template <typename Done> bool runEventsUntil(Done done, int deadlineMs = 10000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}
