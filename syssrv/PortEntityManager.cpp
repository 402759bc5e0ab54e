/*
 * Supplies the base manager's inert answers, where no address is accepted, the select steps return
 * 0 and reads report not connected, plus readEvent, which builds a whole event out of two readData
 * calls.
 */
#include "syssrv/PortEntityManager.h"

#include "syssrv/EventResult.h"
#include "syssrv/MemoryHolder.h"

#include <limits>

namespace EvtSrv_vst_rack_qx {

bool PortEntityManager::addAddress(const char*, const char*, unsigned short) {
    return false;
}

int PortEntityManager::preSelect(fd_set&) {
    return 0;
}

int PortEntityManager::postSelect(fd_set&) {
    return 0;
}

unsigned int PortEntityManager::readData(int, unsigned char*, unsigned int) {
    return EvtResult_NotConnected;
}

// The holder must already have room for the header, which is overwritten in place; the payload
// length is then taken from byte 16 of it. Any readData failure is returned as is.
unsigned int PortEntityManager::readEvent(int fd, MemoryHolder& holder) {
    unsigned int result = readData(fd, holder.getData(), EventHeaderSize);
    if (result != EvtResult_Success) {
        return result;
    }
    const std::uint32_t size = holder.peekU32(16);
    if (size == 0) {
        return EvtResult_Success;
    }
    // A length that cannot be represented beside the header is refused before anything is
    // reserved for it.
    if (size > std::numeric_limits<unsigned int>::max() - 2 * EventHeaderSize) {
        return EvtResult_NotConnected;
    }
    const unsigned int offset = holder.getCurrentOffset(size);
    return readData(fd, holder.getData() + offset, size);
}

unsigned int PortEntityManager::execEventInSync(_event_type_t, MemoryHolder&) {
    return EvtResult_NotConnected;
}

} // namespace EvtSrv_vst_rack_qx
