#include "syssrv/utilsrv/LauncherAppInvoker.h"

#include "syssrv/evtsrv/UDebug.h"

namespace UtilSrv_vst_rack_qx {

LauncherAppInvoker::LauncherAppInvoker(const char* name, int count, char** arguments)
    : name(name != nullptr ? name : "") {
    if (count < 0 || arguments == nullptr)
        count = 0;
    if (count > MaxArguments) {
        UDebug::dumpError("LauncherAppInvoker:: [%s] keeps only %d of %d arguments.\n", this->name,
                          MaxArguments, count);
        count = MaxArguments;
    }
    for (int i = 0; i < count; ++i)
        argv[i] = arguments[i];
    argc = count;
}

} // namespace UtilSrv_vst_rack_qx
