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
    asked = entry;
    end = endOf(entry.getAddress());
    state = State::Awaiting;
    attempts = 1;
    failure = Bulk::NoError;
}

void CBulkRequestStep::reopen() {
    if (state == State::Closed)
        return;
    state = State::Awaiting;
    ++attempts;
}

void CBulkRequestStep::close() {
    state = State::Closed;
}

CBulkRequestStep::Next CBulkRequestStep::answered(const Address& at, bool whole) {
    if (state != State::Awaiting || at != end)
        return Next::Nothing;
    if (whole) {
        close();
        return Next::Advance;
    }
    return failed(Bulk::SyncError);
}

CBulkRequestStep::Next CBulkRequestStep::timedOut() {
    if (state != State::Awaiting)
        return Next::Nothing;
    return failed(Bulk::TimeOut);
}

CBulkRequestStep::Next CBulkRequestStep::failed(Bulk::Error why) {
    failure = why;
    if (attempts < kMostAttempts) {
        state = State::AskAgain;
        return Next::AskAgain;
    }
    close();
    return Next::GiveUp;
}
