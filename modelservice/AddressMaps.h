#pragma once

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

// The values of one parameter by channel. A parameter has few channels (most have one, a part
// parameter sixteen, a drum voice's 73 keys), registered in order: a sorted array holds them in
// a fraction of the memory of Qt's smallest hash table (room for 48 entries, over a kilobyte
// for each of the model's thousands of parameters) and finds one as fast.
template <typename V> class ChannelMap {
public:
    using Entry = std::pair<short, V>;

    // The value at channel, inserted as V() when absent.
    V& operator[](short channel) {
        auto at = std::lower_bound(entries.begin(), entries.end(), channel, before);
        if (at == entries.end() || at->first != channel)
            at = entries.insert(at, Entry{channel, V{}});
        return at->second;
    }
    // The value at channel, or null.
    const V* find(short channel) const {
        const auto at = std::lower_bound(entries.begin(), entries.end(), channel, before);
        return at != entries.end() && at->first == channel ? &at->second : nullptr;
    }
    qsizetype size() const { return static_cast<qsizetype>(entries.size()); }
    // The entries in channel order.
    typename std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    static bool before(const Entry& entry, short channel) { return entry.first < channel; }

    std::vector<Entry> entries;
};

// The model service's maps keyed by parameter address: element, then param (ParamMap), then
// channel (AddressMap). Look-ups go through find, which reads without inserting or detaching,
// so that the paths a parameter change takes allocate nothing.
template <typename V> using ParamMap = QHash<short, QHash<short, V>>;
template <typename V> using AddressMap = QHash<short, QHash<short, ChannelMap<V>>>;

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
    const QHash<short, ChannelMap<V>>* params = find(map, element);
    const ChannelMap<V>* channels = params ? find(*params, param) : nullptr;
    return channels ? channels->find(channel) : nullptr;
}

// The flag at the address; false when absent.
inline bool flag(const AddressMap<bool>& map, short element, short param, short channel) {
    const bool* set = find(map, element, param, channel);
    return set && *set;
}

} // namespace AddressMaps
