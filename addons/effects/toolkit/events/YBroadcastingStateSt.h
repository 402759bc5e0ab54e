/*
 * Saves a broadcaster's flag on construction and writes it back on destruction, so nested scopes
 * unwind to the outer setting.
 */
#pragma once

#include "addons/effects/toolkit/events/YBroadcaster.h"

// Gives the broadcaster its broadcasting flag back when the scope ends.
class YBroadcastingStateSt {
public:
    explicit YBroadcastingStateSt(YBroadcaster* b) : b_(b), saved_(b->IsBroadcasting()) {}
    // Delegates first so that saved_ takes the old flag before the body overwrites it; b must
    // outlive this object.
    YBroadcastingStateSt(YBroadcaster* b, bool on) : YBroadcastingStateSt(b) {
        b_->SetBroadcasting(on);
    }
    YBroadcastingStateSt(const YBroadcastingStateSt&) = delete;
    YBroadcastingStateSt& operator=(const YBroadcastingStateSt&) = delete;
    virtual ~YBroadcastingStateSt() {
        b_->SetBroadcasting(saved_);
        b_ = nullptr;
    }

private:
    YBroadcaster* b_;
    bool saved_;
};
