#pragma once

#include "cma/send/IndexedSysExSpecInterfaceTable.h"

namespace CMA_vst_rack_qx {

// A user micro tuning's note offsets: middle byte 0x30 + scale.
template <typename T, unsigned int N, const unsigned char* const (&Table)[N],
          const unsigned char (&SpecTable)[N]>
class SystemMicroTuningSyeExSpecinterfaceTable
    : public IndexedSysExSpecInterfaceTable<T, N, Table, SpecTable, 0x30> {};

} // namespace CMA_vst_rack_qx
