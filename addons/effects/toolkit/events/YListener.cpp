#include "addons/effects/toolkit/events/YListener.h"

#include "addons/effects/toolkit/events/YBroadcaster.h"
#include "addons/effects/toolkit/events/YLinkList.h"

YListener::~YListener() {
    while (!broadcasters_.empty()) {
        YBroadcaster* last = broadcasters_.back();
        if (!RemoveBroadcaster(last)) {
            broadcasters_.pop_back();
        }
    }
}

bool YListener::AddBroadcaster(YBroadcaster* broadcaster) {
    if (!addLink(broadcasters_, broadcaster)) {
        return false;
    }
    broadcaster->AddListener(this);
    return true;
}

bool YListener::RemoveBroadcaster(YBroadcaster* broadcaster) {
    if (!removeLink(broadcasters_, broadcaster)) {
        return false;
    }
    broadcaster->RemoveListener(this);
    return true;
}

bool YListener::HasBroadcaster(YBroadcaster* broadcaster) const {
    return hasLink(broadcasters_, broadcaster);
}
