/*
 * Locates the message behind the event header and the two-word envelope, checking the announced
 * size against the written bytes.
 */
#include "cma/sysex/SysExEnvelope.h"

#include <cstring>

namespace CMA_vst_rack_qx {

using EvtSrv_vst_rack_qx::EventHeaderSize;

bool SysExEnvelope::read(const EvtSrv_vst_rack_qx::MemoryHolder& holder, SysExEnvelope& out) {
    out = SysExEnvelope{};
    const std::size_t available = holder.getLength();
    if (available < EventHeaderSize + 8) {
        return false;
    }
    // The envelope is written in this machine's order by the same process.
    std::uint32_t following = 0;
    std::uint32_t kind = 0;
    std::memcpy(&following, holder.getData() + EventHeaderSize, 4);
    std::memcpy(&kind, holder.getData() + EventHeaderSize + 4, 4);
    // The first word counts the kind word too, so 13 announces 9 message bytes. Testing for less
    // than 4 first keeps the unsigned subtraction from wrapping.
    if (following < 4 || following - 4 > available - (EventHeaderSize + 8)) {
        return false;
    }
    out.message = holder.getData() + EventHeaderSize + 8;
    out.length = following - 4;
    out.kind = kind;
    return true;
}

} // namespace CMA_vst_rack_qx
