#pragma once

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModelSpec.h"
#include "cma/send/SendMessageBridge.h"

#include "contsrv/files/File.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <string>

namespace krqx::bench {

// A real content server working in a temporary folder, then the whole model assistant with its
// jobs over its served model set, as the console starts them (failed connections given up at
// once). The manager's mutex is held while it lives, as every sender holds it. Whatever leaves
// for the instrument ends in a bridge that does nothing.
struct ServedAssistant {
    struct QuickConnections {
        QuickConnections() {
            setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
            setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
        }
    } quick;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    std::string root;
    std::unique_ptr<ContSrv_vst_rack_qx::Server> server;
    CMA_vst_rack_qx::SendMessageBridge bridge;
    std::unique_ptr<CMA_vst_rack_qx::Assistant> assistant;

    ServedAssistant() {
        char folder[] = "/tmp/krqx-bench-XXXXXX";
        root = ::mkdtemp(folder) != nullptr ? folder : "/tmp";
        manager.lock();
        server = std::make_unique<ContSrv_vst_rack_qx::Server>(
            &manager, 20u, 0u, 4u, 3u, 2u, 0u, 0u, "/bench-presets", root.c_str(), true);
        assistant = std::make_unique<CMA_vst_rack_qx::Assistant>(
            &manager,
            CMA_vst_rack_qx::CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true},
            &bridge);
    }
    ~ServedAssistant() {
        assistant.reset();
        manager.unlock();
        server.reset();
        ContSrv_vst_rack_qx::File::remove((root + "*").c_str());
        std::filesystem::remove_all(root);
    }
    ServedAssistant(const ServedAssistant&) = delete;
    ServedAssistant& operator=(const ServedAssistant&) = delete;
};

} // namespace krqx::bench
