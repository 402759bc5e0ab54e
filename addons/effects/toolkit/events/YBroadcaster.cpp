#include "addons/effects/toolkit/events/YBroadcaster.h"

#include "addons/effects/toolkit/events/YLinkList.h"
#include "addons/effects/toolkit/events/YListener.h"

YBroadcaster::~YBroadcaster() {
    unlinkAll(listeners_, [this](YListener* l) { return RemoveListener(l); });
}

bool YBroadcaster::AddListener(YListener* listener) {
    return addLink(listeners_, listener, this, &YListener::AddBroadcaster);
}

bool YBroadcaster::RemoveListener(YListener* listener) {
    return removeLink(listeners_, listener, this, &YListener::RemoveBroadcaster);
}

bool YBroadcaster::HasListener(YListener* listener) const {
    return hasLink(listeners_, listener);
}

// By index, not by iterator: a listener that unlinks itself (or another) while it hears
// shortens the live list, which must not leave the walk on a freed entry.
template <typename Hear> void YBroadcaster::toListeners(Hear hear) {
    for (std::size_t i = 0; broadcasting_ && i < listeners_.size(); ++i) {
        YListener* l = listeners_[i];
        if (l != nullptr && l->IsListening()) {
            hear(l);
        }
    }
}

void YBroadcaster::BroadcastValueChanged(std::int64_t index, float value) {
    toListeners([&](YListener* l) { l->ListenToValueChanged(index, value); });
}

void YBroadcaster::BroadcastMessage(std::int64_t id, void* data) {
    toListeners([&](YListener* l) { l->ListenToMessage(id, data); });
}
