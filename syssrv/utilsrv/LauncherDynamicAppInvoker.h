#pragma once

#include "syssrv/utilsrv/DLLoader.h"
#include "syssrv/utilsrv/LauncherAppInvoker.h"

namespace UtilSrv_vst_rack_qx {

// An application in the shared library "<name>.so", entered through "<name>_init" and left
// through "<name>_fin". Names of MaxNameLength characters or more are refused (nothing is
// loaded and init and fin do nothing).
class LauncherDynamicAppInvoker : public LauncherAppInvoker {
public:
    static constexpr unsigned int MaxNameLength = 64;
    using InitFunction = void* (*)(int, char**, ApplicationManager*);
    using FinFunction = void (*)(void*);

    LauncherDynamicAppInvoker(const char* name, int argc, char** argv);
    void init(ApplicationManager* manager) override;
    void fin() override;
    // The name followed by suffix, in the object's buffer; null for a refused name.
    const char* addName(const char* suffix);
    bool isLoaded() const { return loader.isOpen(); }

private:
    DLLoader loader;
    bool nameFits;
    char buffer[MaxNameLength + 16] = {};
};

} // namespace UtilSrv_vst_rack_qx
