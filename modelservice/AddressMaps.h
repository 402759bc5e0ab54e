#pragma once

#include <QHash>

// The model service's maps keyed by parameter address: element, then param (ParamMap), then
// channel (AddressMap). Look-ups go through find, which reads without inserting or detaching,
// so that the paths a parameter change takes allocate nothing.
template <typename V> using ParamMap = QHash<short, QHash<short, V>>;
template <typename V> using AddressMap = QHash<short, QHash<short, QHash<short, V>>>;

namespace AddressMaps {

// The entry at key, or null.
template <typename Map, typename Key>
const typename Map::mapped_type* find(const Map& map, Key key) {
    const auto it = map.constFind(key);
    return it == map.constEnd() ? nullptr : &it.value();
}

template <typename V> const V* find(const ParamMap<V>& map, short element, short param) {
    const QHash<short, V>* params = find(map, element);
    return params ? find(*params, param) : nullptr;
}

template <typename V>
const V* find(const AddressMap<V>& map, short element, short param, short channel) {
    const QHash<short, QHash<short, V>>* params = find(map, element);
    const QHash<short, V>* channels = params ? find(*params, param) : nullptr;
    return channels ? find(*channels, channel) : nullptr;
}

// The flag at the address; false when absent.
inline bool flag(const AddressMap<bool>& map, short element, short param, short channel) {
    const bool* set = find(map, element, param, channel);
    return set && *set;
}

} // namespace AddressMaps
