#pragma once

#include <map>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace ContSrv_vst_rack_qx {

class Work;

// The work client of each event-port manager. The library's one instance, `master`, lives from
// load to unload and deletes every client it holds when it goes; nothing in the service adds
// to it.
class WorkManager {
public:
    WorkManager() = default;
    ~WorkManager();
    WorkManager(const WorkManager&) = delete;
    WorkManager& operator=(const WorkManager&) = delete;

    std::map<EvtSrv_vst_rack_qx::EventPortManager*, Work*>& getWorks() { return works; }

    static WorkManager master;

private:
    std::map<EvtSrv_vst_rack_qx::EventPortManager*, Work*> works;
};

} // namespace ContSrv_vst_rack_qx
