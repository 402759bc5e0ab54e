/*
 * Counts module entries against exits and shares one live factory, all under a single mutex. The
 * destruction callback clears the pointer, so the next get makes a new factory.
 */
#include "platform/vst3/plugin/ModuleFactory.h"

#include <mutex>

namespace Steinberg {

namespace {

std::mutex mutex;
int entryCount = 0;
CPluginFactory* factory = nullptr;

} // namespace

bool ModuleFactory::enter() {
    std::lock_guard lock(mutex);
    ++entryCount;
    return true;
}

bool ModuleFactory::exit() {
    std::lock_guard lock(mutex);
    if (entryCount == 0)
        return false;
    --entryCount;
    return true;
}

int ModuleFactory::entries() {
    std::lock_guard lock(mutex);
    return entryCount;
}

IPluginFactory* ModuleFactory::get(MakeFactory make) {
    std::lock_guard lock(mutex);
    if (factory) {
        factory->addRef();
        return factory;
    }
    // Runs under the lock, so make must not call back into ModuleFactory.
    factory = make ? make() : nullptr;
    if (factory)
        factory->whenDestroyed([] {
            std::lock_guard inner(mutex);
            factory = nullptr;
        });
    return factory;
}

} // namespace Steinberg
