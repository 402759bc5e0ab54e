#include "syssrv/utilsrv/ApplicationManager.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/utilsrv/Application.h"

#include <algorithm>
#include <cstring>

namespace UtilSrv_vst_rack_qx {

ApplicationManager::ApplicationManager()
    : eventPortManager(new EvtSrv_vst_rack_qx::EventPortManager()) {}

ApplicationManager::~ApplicationManager() {
    finish();
}

void ApplicationManager::finish() {
    delete eventPortManager;
    eventPortManager = nullptr;
}

void ApplicationManager::addApplication(Application* application) {
    applications.push_back(application);
}

void ApplicationManager::removeApplication(Application* application) {
    applications.erase(std::remove(applications.begin(), applications.end(), application),
                       applications.end());
}

void ApplicationManager::loop(int period, bool skipTicksWhileSuspended) {
    running = true;
    for (Application* a : applications)
        a->initLoop();
    if (eventPortManager == nullptr)
        return;
    eventPortManager->lock();
    bool more = true;
    while (running && more) {
        eventPortManager->receiveEvent(period);
        const bool suspended = skipTicksWhileSuspended && eventPortManager->getSuspendDepth() > 0;
        if (!applications.empty() && !suspended) {
            more = false;
            // An application may leave the manager inside its tick.
            const std::vector<Application*> pass = applications;
            for (Application* a : pass) {
                if (a->tick())
                    more = true;
            }
        }
        eventPortManager->flushSendEvent(period);
    }
    eventPortManager->unlock();
    running = false;
}

void ApplicationManager::exitLoop() {
    running = false;
}

void ApplicationManager::registerExtensionLibrary(const char* name, const char* path) {
    extensionLibraries.push_back({name, path});
}

const char* ApplicationManager::getExtensionLibrary(const char* name) const {
    if (name == nullptr)
        return nullptr;
    for (const ExtensionLibraryInfo& e : extensionLibraries) {
        if (e.name != nullptr && std::strcmp(e.name, name) == 0)
            return e.path;
    }
    return nullptr;
}

unsigned int ApplicationManager::getExtensionLibrarySum() const {
    return static_cast<unsigned int>(extensionLibraries.size());
}

} // namespace UtilSrv_vst_rack_qx
