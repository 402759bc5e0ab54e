#pragma once

#include "syssrv/utilsrv/ApplicationManager.h"
#include "syssrv/utilsrv/Thread.h"

#include <vector>

namespace EvtSrv_vst_rack_qx {
class PortFinder;
}

namespace UtilSrv_vst_rack_qx {

class LauncherAppInvoker;
class PortFinderLoader;

// An application manager whose applications are started by invokers, run on a loop thread of
// its own (LauncherStarter). Its event-port manager's name gets a process-unique number.
class LauncherApplicationManager : public ApplicationManager {
public:
    static unsigned int uniqueIdCounter;

    LauncherApplicationManager();
    // Finishes the event-port manager, then deletes the invokers, last first.
    ~LauncherApplicationManager() override;

    // Replaces the event-port manager's name (the caller keeps nothing: the text is copied).
    void setPortName(const char* name);
    // Takes ownership.
    void addAppInvoker(LauncherAppInvoker* invoker);
    unsigned int getAppInvokerSum() const;
    // init on every invoker in order / fin in reverse order.
    void invokeInit();
    void invokeFin();
    void initPortFinder(PortFinderLoader* loader);
    void finPortFinder(PortFinderLoader* loader);

    // Scheduling of the loop thread; without it the thread inherits the creator's.
    void setScheduling(Thread::_PolicyType policy, Thread::_PriorityType priority, int offset);

    int loopPeriod = defaultLoopPeriod;
    bool explicitScheduling = false;
    Thread::_PolicyType policy = Thread::Policy_Other;
    Thread::_PriorityType priorityClass = Thread::Priority_Normal;
    int priorityOffset = 0;
    Thread* loopThread = nullptr;

private:
    std::vector<LauncherAppInvoker*> invokers;
    EvtSrv_vst_rack_qx::PortFinder* portFinder = nullptr;
};

} // namespace UtilSrv_vst_rack_qx
