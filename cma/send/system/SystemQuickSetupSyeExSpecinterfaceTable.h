#pragma once

#include "cma/send/IndexedSysExSpecInterfaceTable.h"

namespace CMA_vst_rack_qx {

// A quick setup's settings: middle byte 0x60 + quick setup.
template <typename T, unsigned int N, const unsigned char* const (&Table)[N],
          const unsigned char (&SpecTable)[N]>
class SystemQuickSetupSyeExSpecinterfaceTable
    : public IndexedSysExSpecInterfaceTable<T, N, Table, SpecTable, 0x60> {};

} // namespace CMA_vst_rack_qx
