#include "syssrv/utilsrv/LauncherDynamicAppInvoker.h"

#include "syssrv/evtsrv/UDebug.h"

#include <cstdio>
#include <cstring>

namespace UtilSrv_vst_rack_qx {

LauncherDynamicAppInvoker::LauncherDynamicAppInvoker(const char* name, int argc, char** argv)
    : LauncherAppInvoker(name, argc, argv), nameFits(std::strlen(this->name) < MaxNameLength) {
    if (!nameFits) {
        UDebug::dumpError("LauncherDynamicAppInvoker:: name too long [%s].\n", this->name);
        return;
    }
    loader.open(addName(".so"));
}

const char* LauncherDynamicAppInvoker::addName(const char* suffix) {
    if (!nameFits)
        return nullptr;
    const int n =
        std::snprintf(buffer, sizeof(buffer), "%s%s", name, suffix != nullptr ? suffix : "");
    if (n < 0 || static_cast<size_t>(n) >= sizeof(buffer))
        return nullptr;
    return buffer;
}

void LauncherDynamicAppInvoker::init(ApplicationManager* manager) {
    const char* symbol = addName("_init");
    auto f = reinterpret_cast<InitFunction>(symbol != nullptr ? loader.function(symbol) : nullptr);
    if (f != nullptr)
        instance = f(argc, argv, manager);
}

void LauncherDynamicAppInvoker::fin() {
    const char* symbol = addName("_fin");
    auto f = reinterpret_cast<FinFunction>(symbol != nullptr ? loader.function(symbol) : nullptr);
    if (f != nullptr)
        f(instance);
}

} // namespace UtilSrv_vst_rack_qx
