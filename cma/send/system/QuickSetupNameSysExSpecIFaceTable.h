#pragma once

#include "cma/send/IndexedNameSysExSpecIFaceTable.h"

namespace CMA_vst_rack_qx {

// A quick setup's name: middle byte 0x60 + quick setup.
template <unsigned int N, const unsigned char* const (&Table)[N]>
class QuickSetupNameSysExSpecIFaceTable : public IndexedNameSysExSpecIFaceTable<N, Table, 0x60> {};

} // namespace CMA_vst_rack_qx
