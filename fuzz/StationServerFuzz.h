#pragma once

#include "appcs/station/StationServer.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <memory>
#include <mutex>

// One station server for every input of a fuzz target, as the editor has one: its conversions
// and wave-memory hooks are what the older-series readers hand their contents to. Inputs run
// under the event-port manager's mutex, as the save/load thread runs them.
class StationServerFuzz {
public:
    static StationServerFuzz& instance() {
        static StationServerFuzz environment;
        return environment;
    }
    ContSrv_vst_rack_qx::StationServer& server() { return *server_; }
    EvtSrv_vst_rack_qx::EventPortManager& manager() { return manager_; }

private:
    StationServerFuzz() {
        std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(manager_);
        server_ = std::make_unique<ContSrv_vst_rack_qx::StationServer>(
            &manager_, 128, 0, 0, 8, 0, 0, 0, "/fuzz-station/preset", "/fuzz-station", true, false);
    }

    EvtSrv_vst_rack_qx::EventPortManager manager_;
    std::unique_ptr<ContSrv_vst_rack_qx::StationServer> server_;
};
