/*
 * Keeps one process-wide list of live connect objects and another of which holder took which
 * object, both guarded by one mutex. An object must be added before it can be taken, and removal
 * notifies its holders before both lists forget it.
 */
#include "vst/plugin/component/ConnectTable.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Table {
    std::mutex mutex;
    std::vector<VstIEditorConnect*> live;
    std::vector<std::pair<ConnectTable::Holder*, VstIEditorConnect*>> holders;
};

Table& table() {
    static Table instance;
    return instance;
}

void dropHolder(Table& t, ConnectTable::Holder* holder) {
    std::erase_if(t.holders, [holder](const auto& entry) { return entry.first == holder; });
}

} // namespace

void ConnectTable::add(VstIEditorConnect* connect) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (connect && std::find(t.live.begin(), t.live.end(), connect) == t.live.end())
        t.live.push_back(connect);
}

void ConnectTable::remove(VstIEditorConnect* connect) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    for (const auto& [holder, held] : t.holders)
        if (held == connect)
            holder->connectObjectGone();
    std::erase_if(t.holders, [connect](const auto& entry) { return entry.second == connect; });
    std::erase(t.live, connect);
}

bool ConnectTable::contains(const VstIEditorConnect* connect) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return std::find(t.live.begin(), t.live.end(), connect) != t.live.end();
}

VstIEditorConnect* ConnectTable::take(const void* bytes, Steinberg::uint32 size, Holder* holder) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (!bytes || size != sizeof(VstIEditorConnect*))
        return nullptr;
    VstIEditorConnect* connect = nullptr;
    // Copied rather than cast, as the bytes may be unaligned. The result is only compared with the
    // live entries, not dereferenced.
    std::memcpy(&connect, bytes, sizeof connect);
    if (!connect || std::find(t.live.begin(), t.live.end(), connect) == t.live.end())
        return nullptr;
    // Dropping the old entry first keeps each holder to one entry.
    dropHolder(t, holder);
    t.holders.emplace_back(holder, connect);
    return connect;
}

void ConnectTable::release(Holder* holder) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    dropHolder(t, holder);
}
