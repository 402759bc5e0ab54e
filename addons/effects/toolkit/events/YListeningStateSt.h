#pragma once

#include "addons/effects/toolkit/events/YListener.h"

// Gives the listener its listening flag back when the scope ends.
class YListeningStateSt {
public:
    explicit YListeningStateSt(YListener* l) : l_(l), saved_(l->IsListening()) {}
    YListeningStateSt(YListener* l, bool on) : YListeningStateSt(l) { l_->SetListening(on); }
    YListeningStateSt(const YListeningStateSt&) = delete;
    YListeningStateSt& operator=(const YListeningStateSt&) = delete;
    virtual ~YListeningStateSt() {
        l_->SetListening(saved_);
        l_ = nullptr;
    }

private:
    YListener* l_;
    bool saved_;
};
