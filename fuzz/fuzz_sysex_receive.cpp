// Feeds arbitrary bytes, as they could arrive from the instrument, to the helpers that read
// received system-exclusive messages. The input is copied into an exactly sized block so that
// any read past the given length is caught.
#include "cma/sysex/BulkCheckSum.h"
#include "cma/sysex/SysExEnvelope.h"
#include "cma/sysex/SysExPartIndex.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto copy = std::make_unique<unsigned char[]>(size == 0 ? 1 : size);
    if (size > 0) {
        std::memcpy(copy.get(), data, size);
    }
    const unsigned char sum = CMA_vst_rack_qx::getBulkSumValue(copy.get(), size);
    const bool valid = CMA_vst_rack_qx::bulkCheckSum(copy.get(), size);
    if (valid && sum > 0x7F) {
        __builtin_trap(); // a valid dump always carries a seven-bit checksum
    }
    unsigned char part = 0;
    if (CMA_vst_rack_qx::checkSysExPartIndx(copy.get(), size, part)) {
        __builtin_trap(); // every change of this library is a common message
    }

    // The same bytes as a holder's payload: envelope word, kind word, message.
    EvtSrv_vst_rack_qx::MemoryHolder holder(static_cast<unsigned int>(size));
    if (size > 0) {
        holder.writeBytes(data, static_cast<unsigned int>(size));
    }
    CMA_vst_rack_qx::SysExEnvelope envelope;
    if (CMA_vst_rack_qx::SysExEnvelope::read(holder, envelope)) {
        volatile unsigned char sink = 0;
        for (std::size_t i = 0; i < envelope.length; ++i) {
            sink = sink ^ envelope.message[i];
        }
    }
    return 0;
}
