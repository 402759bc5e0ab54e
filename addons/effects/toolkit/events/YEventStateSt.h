#pragma once

#include "addons/effects/toolkit/events/YEvent.h"

// Gives the event its origin back when the scope ends, however the scope is left.
class YEventStateSt {
public:
    explicit YEventStateSt(YEvent* event) : event_(event) {
        if (event_ != nullptr) {
            event_->GetOrigin(origin_);
        }
    }
    YEventStateSt(const YEventStateSt&) = delete;
    YEventStateSt& operator=(const YEventStateSt&) = delete;
    virtual ~YEventStateSt() {
        if (event_ != nullptr) {
            event_->SetOrigin(origin_);
        }
    }

private:
    YEvent* event_;
    YPoint origin_;
};
