/*
 * Formats a diagnostic's position and hands it to the debug error output.
 */
#include "bda/common/Diagnostics.h"

#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

void dumpPosition(const char* source, int line, const char* function) {
    UDebug::dumpError("%s:%d [%s] ", source, line, function);
}

} // namespace BDA_vst_rack_qx
