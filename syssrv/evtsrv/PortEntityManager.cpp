/*
 * Gives a transport its fallback answers where it has no addresses, descriptors or synchronous
 * handling, and holds the descriptor loops that transports share. selectOne and readyOne frame one
 * select call and must be given the same descriptor. readEvent relies on the virtual readData
 * twice, first for the header and then for as many payload bytes as the header announces.
 */
#include "syssrv/evtsrv/PortEntityManager.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cerrno>
#include <limits>

namespace EvtSrv_vst_rack_qx {

bool PortEntityManager::addAddress(const char*, const char*, unsigned short) {
    return false;
}

int PortEntityManager::preSelect(fd_set&) {
    return 0;
}

int PortEntityManager::postSelect(fd_set&) {
    return Fd_Void;
}

int PortEntityManager::selectOne(int fd, fd_set& set) {
    if (fd < 0)
        return 0;
    FD_SET(fd, &set);
    return fd;
}

int PortEntityManager::readyOne(int fd, fd_set& set) {
    return fd >= 0 && FD_ISSET(fd, &set) ? fd : Fd_Void;
}

int PortEntityManager::writeAll(int fd, const unsigned char* data, unsigned int length,
                                ssize_t (*put)(int, const void*, std::size_t)) {
    unsigned int sent = 0;
    while (sent < length) {
        // A partial write resumes where it stopped: with length 100 and 60 bytes taken, the next
        // call offers 40 bytes from data + 60.
        const ssize_t w = put(fd, data + sent, length - sent);
        if (w > 0) {
            sent += static_cast<unsigned int>(w);
            continue;
        }
        // Tested before errno, which a zero return does not set and which could still hold an
        // older error.
        if (w == 0)
            return -1;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            eventPortManager->waitWriteAvailable(fd);
            continue;
        }
        return errno;
    }
    return 0;
}

unsigned int PortEntityManager::readData(int, unsigned char*, unsigned int) {
    return EvtResult_NotConnected;
}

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
    // getData is called again after room for the payload is requested, so a buffer that moved is
    // not written through an old pointer.
    const unsigned int offset = holder.getCurrentOffset(size);
    return readData(fd, holder.getData() + offset, size);
}

unsigned int PortEntityManager::execEventInSync(_event_type_t, MemoryHolder&) {
    return EvtResult_NotConnected;
}

} // namespace EvtSrv_vst_rack_qx
