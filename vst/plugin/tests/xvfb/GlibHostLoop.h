#pragma once

// The tests' DAW as a GTK host runs it: a GLib main loop iterates the default main context, which
// Qt's GLib dispatcher shares, so the host dispatches Qt's sources (its X connection, timers,
// posted events) itself and Qt never runs its own loop or processEvents on the host's side. Chosen
// for a test program by the environment variable KRQX_TEST_HOST_LOOP=glib; otherwise the DAW runs
// Qt's own loop, as the standalone does.
#include "testsupport/QtTestApplication.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>

#include <glib.h>

#include <gtest/gtest.h>

namespace plugin_xvfb {

inline bool glibHostChosen() {
    return qgetenv("KRQX_TEST_HOST_LOOP") == QByteArrayLiteral("glib");
}

// One iteration of the default context, woken at least every few milliseconds by a timeout of
// the host's own, so that a turn never blocks past the caller's deadline.
inline void glibHostTurn() {
    static const guint wake = g_timeout_add(
        5, [](gpointer) -> gboolean { return TRUE; }, nullptr);
    (void)wake;
    g_main_context_iteration(nullptr, TRUE);
}

// Runs the events for at most waitMs: one turn of the host's own loop, or Qt's processEvents.
inline void hostTurn(int waitMs) {
    if (void (*turn)() = hostLoopTurn())
        turn();
    else
        QCoreApplication::processEvents(QEventLoop::AllEvents, waitMs);
}

// Makes the test's host loop the one the environment chooses, once Qt's application exists; a
// GLib host needs Qt's GLib dispatcher, which is Qt's on this platform unless QT_NO_GLIB is set.
inline void useChosenHostLoop() {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    if (!glibHostChosen())
        return;
    ASSERT_TRUE(QAbstractEventDispatcher::instance() &&
                QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"))
        << "Qt does not run on GLib's main context here";
    hostLoopTurn() = &glibHostTurn;
}

// The events that are ready, once: the host's turn, or Qt's processEvents in Qt's own loop.
inline void hostTurnOnce() {
    if (!hostLoopTurn()) {
        QCoreApplication::processEvents();
        return;
    }
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

} // namespace plugin_xvfb
