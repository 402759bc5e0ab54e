/*
 * Holds a process-wide, mutex-guarded list of driver service pointers in registration order.
 * Registering null or a service already listed changes nothing, so one unregister is enough to
 * remove a service.
 */
#include "platform/pjstream/PJStreamDriver.h"

#include <algorithm>
#include <mutex>

namespace PJStreamDriverServices {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<IOrvanePJStreamDeviceInterface*> services;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void registerService(IOrvanePJStreamDeviceInterface* service) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (service && std::find(r.services.begin(), r.services.end(), service) == r.services.end())
        r.services.push_back(service);
}

void unregisterService(IOrvanePJStreamDeviceInterface* service) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.services.erase(std::remove(r.services.begin(), r.services.end(), service), r.services.end());
}

std::vector<IOrvanePJStreamDeviceInterface*> services() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Copied under the lock, so the caller can walk the list unlocked; later registrations do not
    // show in it.
    return r.services;
}

} // namespace PJStreamDriverServices
