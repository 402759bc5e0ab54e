#pragma once

#include "syssrv/utilsrv/LauncherAppInvoker.h"

namespace UtilSrv_vst_rack_qx {

// An application linked into the program: init and fin are the caller's functions.
class LauncherStaticAppInvoker : public LauncherAppInvoker {
public:
    using InitFunction = void* (*)(int, char**, ApplicationManager*);
    using FinFunction = void (*)(void*);

    LauncherStaticAppInvoker(const char* name, int argc, char** argv, InitFunction init,
                             FinFunction fin);
    // Calls the init function and keeps its result as the instance.
    void init(ApplicationManager* manager) override;
    // Calls the fin function with the instance.
    void fin() override;

private:
    InitFunction initFunction;
    FinFunction finFunction;
};

} // namespace UtilSrv_vst_rack_qx
