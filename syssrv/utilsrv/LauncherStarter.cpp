#include "syssrv/utilsrv/LauncherStarter.h"

#include "syssrv/utilsrv/LauncherApplicationManager.h"

namespace UtilSrv_vst_rack_qx {

void* launcher_loop(void* argument) {
    auto* manager = static_cast<LauncherApplicationManager*>(argument);
    manager->loop(manager->loopPeriod, true);
    manager->invokeFin();
    return nullptr;
}

LauncherStarter::LauncherStarter(std::vector<LauncherApplicationManager*>* managers,
                                 PortFinderLoader* loader)
    : managers(managers), loader(loader) {
    if (loader == nullptr || managers == nullptr)
        return;
    for (LauncherApplicationManager* m : *managers)
        m->initPortFinder(loader);
}

LauncherStarter::~LauncherStarter() {
    if (loader == nullptr || managers == nullptr)
        return;
    for (auto it = managers->rbegin(); it != managers->rend(); ++it)
        (*it)->finPortFinder(loader);
}

void LauncherStarter::loop() {
    if (managers == nullptr)
        return;
    for (LauncherApplicationManager* m : *managers) {
        m->invokeInit();
        m->loopThread = m->explicitScheduling ? new Thread(launcher_loop, m, m->policy,
                                                           m->priorityClass, m->priorityOffset)
                                              : new Thread(launcher_loop, m);
    }
}

void LauncherStarter::exitLoop() {
    if (managers == nullptr)
        return;
    for (auto it = managers->rbegin(); it != managers->rend(); ++it) {
        LauncherApplicationManager* m = *it;
        m->exitLoop();
        if (m->loopThread != nullptr) {
            m->loopThread->join(nullptr);
            delete m->loopThread;
            m->loopThread = nullptr;
        }
    }
}

} // namespace UtilSrv_vst_rack_qx
