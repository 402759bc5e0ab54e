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
    attempts = 1;
    failure = Bulk::NoError;
    add(entry);
}

bool CBulkRequestStep::add(const AddressHasBulktype& entry) {
    if (state == State::Closed || count == kMostOut)
        return false;
    requests[static_cast<std::size_t>(count++)] = {entry, endOf(entry.getAddress()),
                                                   Outcome::Awaiting, Bulk::NoError};
    return true;
}

void CBulkRequestStep::reopen() {
    if (state != State::AskAgain)
        return;
    for (int i = 0; i < count; ++i)
        if (requests[static_cast<std::size_t>(i)].outcome == Outcome::Failed)
            requests[static_cast<std::size_t>(i)].outcome = Outcome::Awaiting;
    state = State::Awaiting;
    ++attempts;
}

void CBulkRequestStep::close() {
    state = State::Closed;
    count = 0;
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
        return anyAwaiting() ? Next::Counted : settle();
    }
    return Next::Nothing;
}

CBulkRequestStep::Next CBulkRequestStep::timedOut() {
    if (state != State::Awaiting)
        return Next::Nothing;
    for (int i = 0; i < count; ++i) {
        Request& request = requests[static_cast<std::size_t>(i)];
        if (request.outcome == Outcome::Awaiting) {
            request.outcome = Outcome::Failed;
            request.why = Bulk::TimeOut;
        }
    }
    return settle();
}

CBulkRequestStep::Next CBulkRequestStep::settle() {
    for (int i = 0; i < count; ++i) {
        const Request& request = requests[static_cast<std::size_t>(i)];
        if (request.outcome != Outcome::Failed)
            continue;
        failure = request.why;
        if (attempts < kMostAttempts) {
            state = State::AskAgain;
            return Next::AskAgain;
        }
        close();
        return Next::GiveUp;
    }
    close();
    return Next::Advance;
}
