#pragma once

#include "syssrv/utilsrv/DLLoader.h"

namespace EvtSrv_vst_rack_qx {
class PortFinder;
}

namespace UtilSrv_vst_rack_qx {

// Loads a port-finder library, which exports "launcher_createPortFinder" and
// "launcher_destroyPortFinder".
class PortFinderLoader : public DLLoader {
public:
    using DLLoader::DLLoader;
    // A new finder from the library; null when the library or the symbol is missing.
    EvtSrv_vst_rack_qx::PortFinder* createPortFinder();
    // Gives a finder back to the library that made it.
    void destroyPortFinder(EvtSrv_vst_rack_qx::PortFinder* finder);
};

} // namespace UtilSrv_vst_rack_qx
