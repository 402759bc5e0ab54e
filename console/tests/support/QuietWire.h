#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/CMidiReceiveThread.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CIdentityRequest.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "console/tests/support/TransportPortPair.h"
#include "console/timers/CTimerThread_vst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace console_test {

// The tests' stand-in for the time-outs of a transfer: once the editor and the instrument have
// gone quiet with the transfer still running (every message either side sent has arrived and
// been processed, the Qt thread has nothing left to do, and nothing new went out meanwhile),
// what the editor waits for will never come, and the watchdog that guards the wait is fired at
// once instead of after its interval. So a lost answer costs a test no wall-clock time-out.
class QuietWire {
public:
    // The editor's port pairs on the instrument's link, and the one that carries its
    // system-exclusive messages.
    QuietWire(J5VIMemAPI_vst_rack_qx& api, SimulatedInstrument& instrument,
              std::initializer_list<const TransportPortPair*> pairs,
              const TransportPortPair& editorPair)
        : api(api), instrument(instrument), pairs(pairs), editorPair(editorPair) {}

    // Whether everything has been said and heard, and nothing is left to do but wait.
    bool isQuiet() {
        if (!settled())
            return false;
        const std::size_t heard = instrument.heardCount();
        drain();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        drain();
        return settled() && instrument.heardCount() == heard;
    }

    // Fires the watchdog of the wait in hand: the identity reply's, else the bulk watchdog.
    // False when neither is armed: a quiet editor that no watchdog will wake hangs.
    bool fireWatchdog() {
        CIdentityRequest* identity = api.MAPI_getIdentityRequest();
        if (identity && identity->isAwaitingReply() && fire(identity->replyWatchdog()))
            return true;
        J5VQObject* qself = api.qself();
        return qself && fire(qself->bulkTimer());
    }

    // Runs the Qt event loop until done() holds, firing the watchdog whenever all stays quiet
    // across a turn of the event loop (which runs the calls the Qt thread queued for itself);
    // false on the deadline, or when all is quiet with no watchdog armed.
    template <typename Done> bool runUntil(Done done, int deadlineMs = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > deadlineMs)
                return false;
            if (!quietTurn(done) || done())
                continue;
            if (!fireWatchdog()) {
                ADD_FAILURE() << "the editor went quiet with no watchdog armed: it would "
                                 "wait for ever";
                return false;
            }
            ++fired;
        }
        return true;
    }
    // Runs the Qt event loop until all stays quiet; false on the deadline.
    bool settle(int deadlineMs = 60000) {
        QElapsedTimer clock;
        clock.start();
        const auto never = [] { return false; };
        while (!quietTurn(never))
            if (clock.elapsed() > deadlineMs)
                return false;
        return true;
    }
    // Messages of one side the other never got (lost as a port closed under them, or sent to
    // a port nobody reads).
    struct Unheard {
        std::size_t byEditor = 0;
        std::size_t byInstrument = 0;
    };
    // As settle, where a message may never reach the other side: once the count of those
    // missing has stayed the same for stillMs, they count as never coming. unheard carries
    // that count from one wire to the next on the same link.
    bool settleCountingUnheard(Unheard& unheard, int deadlineMs = 60000, int stillMs = 500) {
        lost = unheard;
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer still;
        still.start();
        Missing missing = missingCount();
        const auto never = [] { return false; };
        while (!quietTurn(never)) {
            if (clock.elapsed() > deadlineMs)
                return false;
            if (missingCount() != missing) {
                missing = missingCount();
                still.restart();
            } else if (missing != Missing{} && still.elapsed() > stillMs && instrument.isIdle()) {
                lost.byEditor += missing.first;
                lost.byInstrument += missing.second;
                unheard = lost;
                missing = {};
            }
        }
        return true;
    }
    // The watchdogs fired so far.
    int firedCount() const { return fired; }

private:
    static constexpr int kLookMs = 5;

    // One short turn of the event loop, then a look: whether all was quiet at the last look
    // and still is, with nothing said or heard between.
    template <typename Done> bool quietTurn(Done done) {
        runEventsUntil(done, kLookMs);
        const bool quiet = isQuiet();
        const std::size_t now = instrument.heardCount() + instrument.sentCount();
        const bool stayed = quiet && wasQuiet && now == quietAt;
        wasQuiet = quiet && !stayed;
        quietAt = now;
        return stayed;
    }

    bool settled() {
        // While the identity check waits for an answer to active sensing, the active-sense
        // thread's next request (every 500 ms) is still to come.
        CIdentityRequest* identity = api.MAPI_getIdentityRequest();
        if (identity && identity->isActiveSenseWatching())
            return false;
        return instrument.isIdle() && missingCount() == Missing{};
    }
    // The instrument's messages not arrived at the editor yet, and the editor's not heard by the
    // instrument yet.
    using Missing = std::pair<std::size_t, std::size_t>;
    Missing missingCount() const {
        std::size_t written = 0;
        for (const TransportPortPair* pair : pairs)
            written += static_cast<std::size_t>(pair->written());
        const auto gap = [](std::size_t sent, std::size_t got) {
            return sent > got ? sent - got : 0;
        };
        return {gap(instrument.sentCount(),
                    static_cast<std::size_t>(editorPair.arrived()) + lost.byEditor),
                gap(written, instrument.heardCount() + lost.byInstrument)};
    }
    void drain() {
        if (CPreMidiReceiveThread* pre = api.preReceiveThread())
            pre->allProcess();
        if (CMidiReceiveThread* receive = api.receiveThread())
            receive->allProcess();
    }
    static bool fire(CTimerThread* watchdog) {
        if (!watchdog || !watchdog->isArmed())
            return false;
        watchdog->stopTimer();
        emit watchdog->timeOut();
        return true;
    }

    J5VIMemAPI_vst_rack_qx& api;
    SimulatedInstrument& instrument;
    std::vector<const TransportPortPair*> pairs;
    const TransportPortPair& editorPair;
    int fired = 0;
    Unheard lost;
    bool wasQuiet = false;
    std::size_t quietAt = 0;
};

} // namespace console_test
