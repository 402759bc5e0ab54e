#pragma once

#include <algorithm>
#include <vector>

// One side of broadcaster-listener links: an ordered list without duplicates or nulls. Making
// or breaking a link tells the other side through its mirror operation, which finds its own
// list already done and stops, so each link is made or broken once on both sides.

template <typename Other, typename Self>
bool addLink(std::vector<Other*>& links, Other* other, Self* self, bool (Other::*mirror)(Self*)) {
    if (other == nullptr || std::find(links.begin(), links.end(), other) != links.end()) {
        return false;
    }
    links.push_back(other);
    (other->*mirror)(self);
    return true;
}

template <typename Other, typename Self>
bool removeLink(std::vector<Other*>& links, Other* other, Self* self,
                bool (Other::*mirror)(Self*)) {
    const auto found = std::find(links.begin(), links.end(), other);
    if (other == nullptr || found == links.end()) {
        return false;
    }
    links.erase(found);
    (other->*mirror)(self);
    return true;
}

template <typename Other> bool hasLink(const std::vector<Other*>& links, Other* other) {
    return other != nullptr && std::find(links.begin(), links.end(), other) != links.end();
}

// Breaks every link from the last to the first through remove (the owner's own, overridable
// operation); an entry that remove does not take is dropped all the same.
template <typename Other, typename Remove>
void unlinkAll(std::vector<Other*>& links, Remove remove) {
    while (!links.empty()) {
        Other* last = links.back();
        if (!remove(last)) {
            links.pop_back();
        }
    }
}
