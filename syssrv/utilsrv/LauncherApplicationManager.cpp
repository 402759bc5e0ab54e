#include "syssrv/utilsrv/LauncherApplicationManager.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/utilsrv/LauncherAppInvoker.h"
#include "syssrv/utilsrv/PortFinderLoader.h"

#include <string>

namespace UtilSrv_vst_rack_qx {

unsigned int LauncherApplicationManager::uniqueIdCounter = 0;

LauncherApplicationManager::LauncherApplicationManager() {
    const std::string name =
        std::string(eventPortManager->getManagerName()) + std::to_string(uniqueIdCounter++) + "-";
    eventPortManager->setManagerName(name.c_str());
}

LauncherApplicationManager::~LauncherApplicationManager() {
    finish();
    while (!invokers.empty()) {
        delete invokers.back();
        invokers.pop_back();
    }
}

void LauncherApplicationManager::setPortName(const char* name) {
    if (eventPortManager != nullptr && name != nullptr)
        eventPortManager->setManagerName(name);
}

void LauncherApplicationManager::addAppInvoker(LauncherAppInvoker* invoker) {
    if (invoker != nullptr)
        invokers.push_back(invoker);
}

unsigned int LauncherApplicationManager::getAppInvokerSum() const {
    return static_cast<unsigned int>(invokers.size());
}

void LauncherApplicationManager::invokeInit() {
    for (LauncherAppInvoker* i : invokers)
        i->init(this);
}

void LauncherApplicationManager::invokeFin() {
    for (auto it = invokers.rbegin(); it != invokers.rend(); ++it)
        (*it)->fin();
}

void LauncherApplicationManager::initPortFinder(PortFinderLoader* loader) {
    if (loader == nullptr || eventPortManager == nullptr || portFinder != nullptr)
        return;
    portFinder = loader->createPortFinder();
    if (portFinder != nullptr)
        eventPortManager->setPortFinder(portFinder);
}

void LauncherApplicationManager::finPortFinder(PortFinderLoader* loader) {
    if (portFinder == nullptr)
        return;
    if (eventPortManager != nullptr)
        eventPortManager->clearPortFinder(portFinder);
    if (loader != nullptr)
        loader->destroyPortFinder(portFinder);
    portFinder = nullptr;
}

void LauncherApplicationManager::setScheduling(Thread::_PolicyType p, Thread::_PriorityType c,
                                               int offset) {
    explicitScheduling = true;
    policy = p;
    priorityClass = c;
    priorityOffset = offset;
}

} // namespace UtilSrv_vst_rack_qx
