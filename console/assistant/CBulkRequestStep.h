#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/types/Bulk.h"

#include <array>

// The requests of a bulk transfer from the instrument that are out: one entry at a time, or the
// part headers of a multi written back to back. For each it knows which message ends its answer
// (a header's run ends with its footer, any other block is its own end) and whether the answer
// ended whole. The instrument sends one run after the other: a run whose footer has not come
// when the next run's header arrives has ended broken, and is asked for once more at once, while
// the other requests are still answered. The last run out has no next header to show it broken:
// the instrument's answer to a question asked after every request out does (see allAnswered).
// Once every request out has ended, or the bulk watchdog found the rest missing, the entries
// whose answer failed are asked for once more, together, after the others; a second failure of
// an entry ends the transfer with the failure's error.
// Holds at most kMostOut requests and never allocates.
class CBulkRequestStep {
public:
    // The times an entry is asked for before the transfer gives up on it.
    static constexpr int kMostAttempts = 2;
    // The most requests out at a time: a multi's part headers.
    static constexpr int kMostOut = 16;

    // What the transfer does next.
    enum class Next {
        Nothing,  // the message ends no request that is out
        Counted,  // it ended one of the requests out; others are still out
        Advance,  // every request out ended whole: on to the next entry
        AskAgain, // every request out ended; ask for those that failed once more
        GiveUp,   // an entry failed twice: the transfer ends with error()
        AskNow,   // a run ended broken while others are out: ask for askNow() once more now
    };

    // A first request went out for entry: the step holds it alone.
    void open(const J5VEditorMidi_vst_rack_qx::AddressHasBulktype& entry);
    // Another request went out back to back with the step's; false, with nothing changed, when
    // the step is closed or full.
    bool add(const J5VEditorMidi_vst_rack_qx::AddressHasBulktype& entry);
    // The requests that failed went out again, as Next::AskAgain said.
    void reopen();
    void close();
    // Requests are out, or are to be asked for again.
    bool isOpen() const { return state != State::Closed; }
    bool isAskingAgain() const { return state == State::AskAgain; }

    // The step's entries in the order they were asked for.
    int size() const { return count; }
    const J5VEditorMidi_vst_rack_qx::AddressHasBulktype& entry(int index) const {
        return requests[static_cast<std::size_t>(index)].asked;
    }
    // Whether the entry's answer ended whole; whether it is to be asked for again.
    bool arrived(int index) const { return outcome(index) == Outcome::Whole; }
    bool toAskAgain(int index) const { return outcome(index) == Outcome::Failed; }

    // The message at end arrived; whole tells whether it closed its answer whole (a run stored
    // with every block, a block with a correct checksum).
    Next answered(const J5VEditorMidi_vst_rack_qx::Address& end, bool whole);
    // A run's header at start arrived: the run before it, still without its footer, ended broken.
    Next runStarted(const J5VEditorMidi_vst_rack_qx::Address& start);
    // The entry Next::AskNow names, already counted as asked for again.
    const J5VEditorMidi_vst_rack_qx::AddressHasBulktype& askNow() const { return entry(again); }
    // The bulk watchdog ran out while requests were out: their answers are missing.
    Next timedOut();
    // The instrument answered a question asked after every request out: it answers in order, so
    // what has not ended by now will not come. A run that began ended broken (Bulk::SyncError),
    // a request whose answer never began went unanswered (Bulk::TimeOut).
    Next allAnswered();
    // Why the transfer gave up: Bulk::TimeOut when the entry's last attempt was not answered in
    // time, Bulk::SyncError when it ended incomplete (of the first entry that failed twice).
    Bulk::Error error() const { return failure; }

private:
    enum class State { Closed, Awaiting, AskAgain };
    enum class Outcome { Awaiting, Whole, Failed };
    struct Request {
        J5VEditorMidi_vst_rack_qx::AddressHasBulktype asked;
        J5VEditorMidi_vst_rack_qx::Address end;
        Outcome outcome = Outcome::Awaiting;
        Bulk::Error why = Bulk::NoError;
        int attempts = 1;
        // The run's header of this attempt arrived.
        bool started = false;
    };
    Outcome outcome(int index) const { return requests[static_cast<std::size_t>(index)].outcome; }
    bool anyAwaiting() const;
    // Every request out has ended: what follows.
    Next settle();
    // The requests still awaiting failed, each with its reason.
    Next failAwaiting(Bulk::Error unanswered, Bulk::Error unfinished);

    std::array<Request, kMostOut> requests{};
    int count = 0;
    State state = State::Closed;
    // The request whose run's header came last and whose footer has not (-1: none); the one
    // Next::AskNow names.
    int openRun = -1;
    int again = 0;
    Bulk::Error failure = Bulk::NoError;
};
