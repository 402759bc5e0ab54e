#include "console/assistant/CBulkRequestStep.h"

using namespace J5VEditorMidi_vst_rack_qx;

namespace {

constexpr unsigned char kHeaderHigh = 0x0E;
constexpr unsigned char kFooterHigh = 0x0F;

// The message that ends the answer to a request for address.
Address endOf(const Address& address) {
    return address.high == kHeaderHigh ? Address{kFooterHigh, address.middle, address.low}
                                       : address;
}

} // namespace

void CBulkRequestStep::open(const AddressHasBulktype& entry) {
    count = 0;
    state = State::Awaiting;
    openRun = -1;
    failure = Bulk::NoError;
    add(entry);
}

bool CBulkRequestStep::add(const AddressHasBulktype& entry) {
    if (state == State::Closed || count == kMostOut)
        return false;
    requests[static_cast<std::size_t>(count++)] = {
        entry, endOf(entry.getAddress()), Outcome::Awaiting, Bulk::NoError, 1, false};
    return true;
}

void CBulkRequestStep::reopen() {
    if (state != State::AskAgain)
        return;
    for (int i = 0; i < count; ++i) {
        Request& request = requests[static_cast<std::size_t>(i)];
        if (request.outcome == Outcome::Failed) {
            request.outcome = Outcome::Awaiting;
            request.started = false;
            ++request.attempts;
        }
    }
    state = State::Awaiting;
    openRun = -1;
}

void CBulkRequestStep::close() {
    state = State::Closed;
    count = 0;
    openRun = -1;
}

bool CBulkRequestStep::anyAwaiting() const {
    for (int i = 0; i < count; ++i)
        if (outcome(i) == Outcome::Awaiting)
            return true;
    return false;
}

CBulkRequestStep::Next CBulkRequestStep::answered(const Address& at, bool whole) {
    if (state != State::Awaiting)
        return Next::Nothing;
    for (int i = 0; i < count; ++i) {
        Request& request = requests[static_cast<std::size_t>(i)];
        if (request.outcome != Outcome::Awaiting || request.end != at)
            continue;
        request.outcome = whole ? Outcome::Whole : Outcome::Failed;
        request.why = whole ? Bulk::NoError : Bulk::SyncError;
        if (i == openRun)
            openRun = -1;
        return anyAwaiting() ? Next::Counted : settle();
    }
    return Next::Nothing;
}

CBulkRequestStep::Next CBulkRequestStep::runStarted(const Address& start) {
    if (state != State::Awaiting)
        return Next::Nothing;
    const int broken = openRun;
    openRun = -1;
    for (int i = 0; i < count; ++i) {
        Request& request = requests[static_cast<std::size_t>(i)];
        if (request.outcome == Outcome::Awaiting && request.asked.getAddress() == start) {
            openRun = i;
            request.started = true;
            break;
        }
    }
    if (broken < 0 || broken == openRun)
        return Next::Nothing;
    Request& request = requests[static_cast<std::size_t>(broken)];
    if (request.outcome != Outcome::Awaiting)
        return Next::Nothing;
    // The run ended without its footer: incomplete, like a footer that did not store it.
    request.outcome = Outcome::Failed;
    request.why = Bulk::SyncError;
    if (!anyAwaiting())
        return settle();
    if (request.attempts >= kMostAttempts)
        return Next::Counted;
    request.outcome = Outcome::Awaiting;
    request.started = false;
    ++request.attempts;
    again = broken;
    return Next::AskNow;
}

CBulkRequestStep::Next CBulkRequestStep::timedOut() {
    return failAwaiting(Bulk::TimeOut, Bulk::TimeOut);
}

CBulkRequestStep::Next CBulkRequestStep::allAnswered() {
    return failAwaiting(Bulk::TimeOut, Bulk::SyncError);
}

CBulkRequestStep::Next CBulkRequestStep::failAwaiting(Bulk::Error unanswered,
                                                      Bulk::Error unfinished) {
    if (state != State::Awaiting || !anyAwaiting())
        return Next::Nothing;
    openRun = -1;
    for (int i = 0; i < count; ++i) {
        Request& request = requests[static_cast<std::size_t>(i)];
        if (request.outcome == Outcome::Awaiting) {
            request.outcome = Outcome::Failed;
            request.why = request.started ? unfinished : unanswered;
        }
    }
    return settle();
}

CBulkRequestStep::Next CBulkRequestStep::settle() {
    // An entry that failed its last attempt ends the transfer; any other that failed is asked
    // for once more.
    bool failed = false;
    for (int i = 0; i < count; ++i) {
        const Request& request = requests[static_cast<std::size_t>(i)];
        if (request.outcome != Outcome::Failed)
            continue;
        if (!failed)
            failure = request.why;
        failed = true;
        if (request.attempts >= kMostAttempts) {
            failure = request.why;
            close();
            return Next::GiveUp;
        }
    }
    if (failed) {
        state = State::AskAgain;
        return Next::AskAgain;
    }
    close();
    return Next::Advance;
}
