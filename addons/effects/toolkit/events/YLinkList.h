#pragma once

#include <algorithm>
#include <vector>

// The list of one side of broadcaster-listener links: ordered, without duplicates or nulls.
template <typename T> bool addLink(std::vector<T*>& links, T* other) {
    if (other == nullptr || std::find(links.begin(), links.end(), other) != links.end()) {
        return false;
    }
    links.push_back(other);
    return true;
}

template <typename T> bool removeLink(std::vector<T*>& links, T* other) {
    const auto found = std::find(links.begin(), links.end(), other);
    if (other == nullptr || found == links.end()) {
        return false;
    }
    links.erase(found);
    return true;
}

template <typename T> bool hasLink(const std::vector<T*>& links, T* other) {
    return other != nullptr && std::find(links.begin(), links.end(), other) != links.end();
}
