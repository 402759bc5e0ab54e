/*
 * Keeps the listener's half of each two-way link, handing every change to shared link helpers
 * together with the broadcaster's matching member function.
 */
#include "addons/effects/toolkit/events/YListener.h"

#include "addons/effects/toolkit/events/YBroadcaster.h"
#include "addons/effects/toolkit/events/YLinkList.h"

YListener::~YListener() {
    // RemoveBroadcaster is virtual, but during destruction the call resolves to this class's
    // version, so an override in a derived class does not run here.
    unlinkAll(broadcasters_, [this](YBroadcaster* b) { return RemoveBroadcaster(b); });
}

bool YListener::AddBroadcaster(YBroadcaster* broadcaster) {
    return addLink(broadcasters_, broadcaster, this, &YBroadcaster::AddListener);
}

bool YListener::RemoveBroadcaster(YBroadcaster* broadcaster) {
    return removeLink(broadcasters_, broadcaster, this, &YBroadcaster::RemoveListener);
}

bool YListener::HasBroadcaster(YBroadcaster* broadcaster) const {
    return hasLink(broadcasters_, broadcaster);
}
