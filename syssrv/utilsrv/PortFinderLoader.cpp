#include "syssrv/utilsrv/PortFinderLoader.h"

namespace UtilSrv_vst_rack_qx {

using CreateFunction = EvtSrv_vst_rack_qx::PortFinder* (*)();
using DestroyFunction = void (*)(EvtSrv_vst_rack_qx::PortFinder*);

EvtSrv_vst_rack_qx::PortFinder* PortFinderLoader::createPortFinder() {
    auto create = reinterpret_cast<CreateFunction>(function("launcher_createPortFinder"));
    return create != nullptr ? create() : nullptr;
}

void PortFinderLoader::destroyPortFinder(EvtSrv_vst_rack_qx::PortFinder* finder) {
    auto destroy = reinterpret_cast<DestroyFunction>(function("launcher_destroyPortFinder"));
    if (destroy != nullptr && finder != nullptr)
        destroy(finder);
}

} // namespace UtilSrv_vst_rack_qx
