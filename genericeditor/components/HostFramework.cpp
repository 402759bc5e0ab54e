#include "genericeditor/components/HostFramework.h"

#include "platform/qtoptserver/CAppServervst_rack_qx.h"

#include <atomic>
#include <mutex>

namespace {

std::mutex s_serverMutex;
CAppServervst_rack_qx* s_server = nullptr;
// The users this library counted on the server: it forgets the server with its last one.
int s_holds = 0;
std::atomic<int> s_componentUsage{0};

} // namespace

void InitializeFramework(void* owner) {
    std::lock_guard lock(s_serverMutex);
    s_server = CAppServervst_rack_qx::Instance(owner);
    ++s_holds;
}

void TerminateFramework() {
    std::lock_guard lock(s_serverMutex);
    if (!s_server)
        return;
    s_server->release();
    if (--s_holds == 0)
        s_server = nullptr;
}

int InstanceCount() {
    std::lock_guard lock(s_serverMutex);
    return s_server ? s_server->usageCount() : 0;
}

int componentUsageCount() {
    return s_componentUsage.load();
}

void increaseComponentUsage() {
    ++s_componentUsage;
}

void release_component_usage_handler() {
    int count = s_componentUsage.load();
    while (count > 0 && !s_componentUsage.compare_exchange_weak(count, count - 1)) {
    }
}
