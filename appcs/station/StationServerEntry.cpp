// The library's start-up entries for a host program.
#include "appcs/station/StationServer.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/utilsrv/ApplicationManager.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

char const* environmentOr(char const* name, char const* fallback) {
    char const* value = std::getenv(name);
    return value != nullptr ? value : fallback;
}

} // namespace

extern "C" void* liborvappcs_init(int argc, char** argv,
                                  UtilSrv_vst_rack_qx::ApplicationManager* context) {
    bool local = false;
    for (int i = 0; i < argc && argv != nullptr; ++i) {
        // "--load-waveimage" is accepted as well; it has no effect.
        if (argv[i] != nullptr && std::strcmp(argv[i], "--start-local") == 0) {
            local = true;
        }
    }
    if (context == nullptr) {
        return nullptr;
    }
    char const* userDir = environmentOr("KORAL_QX_EDITOR_USER", "/Users/tbr");
    char const* presetDir = environmentOr("KORAL_QX_EDITOR_PRESET", "/usr/share/orvane");
    EvtSrv_vst_rack_qx::EventPortManager* manager = context->getEventPortManager();
    if (manager == nullptr) {
        return nullptr;
    }
    // A content server is made with the manager's mutex held (it publishes its port).
    std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(*manager);
    return new ContSrv_vst_rack_qx::StationServer(manager, 128, 0, 0, 1, 0, 0, 0, presetDir,
                                                  userDir, local, false);
}

extern "C" void liborvappcs_fin(void* server) {
    delete static_cast<ContSrv_vst_rack_qx::StationServer*>(server);
}
