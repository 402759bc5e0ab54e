#include "addons/effects/toolkit/events/YBroadcaster.h"

#include "addons/effects/toolkit/events/YLinkList.h"
#include "addons/effects/toolkit/events/YListener.h"

YBroadcaster::~YBroadcaster() {
    while (!listeners_.empty()) {
        YListener* last = listeners_.back();
        if (!RemoveListener(last)) {
            listeners_.pop_back();
        }
    }
}

bool YBroadcaster::AddListener(YListener* listener) {
    if (!addLink(listeners_, listener)) {
        return false;
    }
    listener->AddBroadcaster(this);
    return true;
}

bool YBroadcaster::RemoveListener(YListener* listener) {
    if (!removeLink(listeners_, listener)) {
        return false;
    }
    listener->RemoveBroadcaster(this);
    return true;
}

bool YBroadcaster::HasListener(YListener* listener) const {
    return hasLink(listeners_, listener);
}

// By index, not by iterator: a listener that unlinks itself (or another) while it hears
// shortens the live list, which must not leave the walk on a freed entry.
void YBroadcaster::BroadcastValueChanged(std::int64_t index, float value) {
    for (std::size_t i = 0; broadcasting_ && i < listeners_.size(); ++i) {
        YListener* l = listeners_[i];
        if (l != nullptr && l->IsListening()) {
            l->ListenToValueChanged(index, value);
        }
    }
}

void YBroadcaster::BroadcastMessage(std::int64_t id, void* data) {
    for (std::size_t i = 0; broadcasting_ && i < listeners_.size(); ++i) {
        YListener* l = listeners_[i];
        if (l != nullptr && l->IsListening()) {
            l->ListenToMessage(id, data);
        }
    }
}
