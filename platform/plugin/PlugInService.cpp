/*
 * Maps factory identifiers to the functions that make objects, and separately counts live objects
 * per identifier. instanceCreate looks up a function and calls it but leaves the count alone; that
 * changes only through addInstanceForFactory and removeInstanceForFactory. One mutex guards both
 * lists.
 */
#include "platform/plugin/PlugInService.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace PlugInService {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<CFUUIDBytes, FactoryFunction>> factories;
    std::vector<std::pair<CFUUIDBytes, int>> instances;

    auto find(const CFUUIDBytes& factory) {
        // Call with the mutex held, and use the iterator only until it is released: another thread
        // may then change the vector.
        return std::find_if(factories.begin(), factories.end(),
                            [&](const auto& entry) { return entry.first == factory; });
    }
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

bool registerFactoryFunction(const CFUUIDBytes& factory, FactoryFunction function) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // A null function is refused too, so instanceCreate can call what it finds without a test.
    if (!function || r.find(factory) != r.factories.end())
        return false;
    r.factories.emplace_back(factory, function);
    return true;
}

void unregisterFactory(const CFUUIDBytes& factory) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.find(factory);
    if (it != r.factories.end())
        r.factories.erase(it);
}

IUnknown* instanceCreate(const CFUUIDBytes& factory, const CFUUIDBytes& type) {
    Registry& r = registry();
    FactoryFunction function = nullptr;
    {
        // The mutex is not recursive: a factory called inside this block would deadlock as soon as
        // it registered, created or counted something here.
        std::lock_guard lock(r.mutex);
        const auto it = r.find(factory);
        if (it == r.factories.end())
            return nullptr;
        function = it->second;
    }
    // The factory runs unlocked: it may create objects that look up factories themselves.
    return function(type);
}

void addInstanceForFactory(const CFUUIDBytes& factory) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto& entry : r.instances)
        if (entry.first == factory) {
            ++entry.second;
            return;
        }
    r.instances.emplace_back(factory, 1);
}

void removeInstanceForFactory(const CFUUIDBytes& factory) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // An entry that reaches 0 stays for the next add. Two adds and three removes leave 0, not -1,
    // and a following add gives 1.
    for (auto& entry : r.instances)
        if (entry.first == factory && entry.second > 0)
            --entry.second;
}

int instanceCountForFactory(const CFUUIDBytes& factory) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const auto& entry : r.instances)
        if (entry.first == factory)
            return entry.second;
    return 0;
}

} // namespace PlugInService
