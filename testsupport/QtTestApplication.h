#pragma once

#include <QApplication>
#include <QElapsedTimer>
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

// One turn of the loop of a test's host where that host drives Qt from a loop of its own (a GLib
// main loop, as a GTK host does) rather than running Qt's: it handles what is ready, waiting a
// few milliseconds at most for something to be. Null while Qt's own loop runs the events.
inline void (*&hostLoopTurn())() {
    static void (*turn)() = nullptr;
    return turn;
}

// Runs the host's loop (Qt's own event loop, or the host's turns where it has its own) until
// done() holds or the deadline passes; false on the deadline, so that a delivery that never
// comes fails the test by name instead of hanging it.
template <typename Done> bool runEventsUntil(Done done, int deadlineMs = 10000) {
    if (void (*turn)() = hostLoopTurn()) {
        QElapsedTimer since;
        since.start();
        while (!done() && since.elapsed() < deadlineMs)
            turn();
        return done();
    }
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
