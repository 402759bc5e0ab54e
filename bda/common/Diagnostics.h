#pragma once

namespace BDA_vst_rack_qx {

// The first of the two lines of every diagnostic of the bulk dump: "source:line [function] ".
// The message follows with UDebug::dumpError.
void dumpPosition(const char* source, int line, const char* function);

} // namespace BDA_vst_rack_qx
