#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstddef>
#include <cstdint>

namespace CMA_vst_rack_qx {

// What a receiver of a finished message holder finds behind the 28-byte event header: the
// message bytes F0 ... F7 and the message kind of the envelope.
struct SysExEnvelope {
    const unsigned char* message = nullptr;
    std::size_t length = 0;
    std::uint32_t kind = 0;

    // Reads the envelope of holder. False, with the result left empty, when the envelope or the
    // message it announces does not lie inside the holder's written bytes, or when the announced
    // length is shorter than the kind word. The message points into holder and is valid until
    // the holder is written again.
    static bool read(const EvtSrv_vst_rack_qx::MemoryHolder& holder, SysExEnvelope& out);
};

} // namespace CMA_vst_rack_qx
