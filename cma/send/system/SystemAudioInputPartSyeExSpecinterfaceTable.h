#pragma once

#include "cma/send/IndexedSysExSpecInterfaceTable.h"

namespace CMA_vst_rack_qx {

// An audio-input part of the system settings: middle byte 0x40 + audio-input part.
template <typename T, unsigned int N, const unsigned char* const (&Table)[N],
          const unsigned char (&SpecTable)[N]>
class SystemAudioInputPartSyeExSpecinterfaceTable
    : public IndexedSysExSpecInterfaceTable<T, N, Table, SpecTable, 0x40> {};

} // namespace CMA_vst_rack_qx
