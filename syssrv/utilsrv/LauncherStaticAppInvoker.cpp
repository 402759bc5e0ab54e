#include "syssrv/utilsrv/LauncherStaticAppInvoker.h"

namespace UtilSrv_vst_rack_qx {

LauncherStaticAppInvoker::LauncherStaticAppInvoker(const char* name, int argc, char** argv,
                                                   InitFunction init, FinFunction fin)
    : LauncherAppInvoker(name, argc, argv), initFunction(init), finFunction(fin) {}

void LauncherStaticAppInvoker::init(ApplicationManager* manager) {
    if (initFunction != nullptr)
        instance = initFunction(argc, argv, manager);
}

void LauncherStaticAppInvoker::fin() {
    if (finFunction != nullptr)
        finFunction(instance);
}

} // namespace UtilSrv_vst_rack_qx
