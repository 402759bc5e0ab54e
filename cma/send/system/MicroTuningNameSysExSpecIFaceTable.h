#pragma once

#include "cma/send/IndexedNameSysExSpecIFaceTable.h"

namespace CMA_vst_rack_qx {

// A user micro tuning's name: middle byte 0x50 + scale.
template <unsigned int N, const unsigned char* const (&Table)[N]>
class MicroTuningNameSysExSpecIFaceTable : public IndexedNameSysExSpecIFaceTable<N, Table, 0x50> {};

} // namespace CMA_vst_rack_qx
