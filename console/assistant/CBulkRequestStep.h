#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/types/Bulk.h"

// The one request of a bulk transfer from the instrument that is out at a time: which entry it
// asked for, which message ends its answer (a header's run ends with its footer, any other
// block is its own end) and how often it was asked. An answer that ends incomplete, or no end
// within the bulk watchdog's time, has the entry asked for once more; a second failure ends the
// transfer with the failure's error.
class CBulkRequestStep {
public:
    // The times an entry is asked for before the transfer gives up on it.
    static constexpr int kMostAttempts = 2;

    // What the transfer does next.
    enum class Next {
        Nothing,  // the message ends no request that is out
        Advance,  // the entry arrived whole: on to the next
        AskAgain, // ask for the same entry once more
        GiveUp,   // the entry failed twice: the transfer ends with error()
    };

    // A first request went out for entry.
    void open(const J5VEditorMidi_vst_rack_qx::AddressHasBulktype& entry);
    // The request went out again, as Next::AskAgain said.
    void reopen();
    void close();
    // A request is out, or is to be asked for again.
    bool isOpen() const { return state != State::Closed; }
    bool isAskingAgain() const { return state == State::AskAgain; }
    const J5VEditorMidi_vst_rack_qx::AddressHasBulktype& entry() const { return asked; }

    // The message at end arrived; whole tells whether it closed the answer whole (a run stored
    // with every block, a block with a correct checksum).
    Next answered(const J5VEditorMidi_vst_rack_qx::Address& end, bool whole);
    // The bulk watchdog ran out while the request was out.
    Next timedOut();
    // Why the transfer gave up: Bulk::TimeOut when the last attempt was not answered in time,
    // Bulk::SyncError when it ended incomplete.
    Bulk::Error error() const { return failure; }

private:
    enum class State { Closed, Awaiting, AskAgain };
    Next failed(Bulk::Error why);

    J5VEditorMidi_vst_rack_qx::AddressHasBulktype asked;
    J5VEditorMidi_vst_rack_qx::Address end;
    State state = State::Closed;
    int attempts = 0;
    Bulk::Error failure = Bulk::NoError;
};
