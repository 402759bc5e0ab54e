/*
 * Provides the base stream port, which splits a received payload into length-prefixed records and
 * hands them in order to an overridable receiveEvent that ignores them here.
 */
#include "syssrv/strmsrv/StreamPort.h"

namespace StrmSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;

StreamPort::StreamPort(EvtSrv_vst_rack_qx::EventPortManager* manager) : EventPort(manager) {}

void StreamPort::setGroupId(const unsigned int&) {}

void StreamPort::receiveEvent(void*, unsigned int) {}

unsigned int StreamPort::receiveMain(const char*, unsigned int, MemoryHolder* data, MemoryHolder*) {
    if (data == nullptr)
        return 1;
    while (data->getRemainingLength() > 0) {
        std::uint32_t length = 0;
        if (!data->readU32(length))
            return 2;
        const unsigned int offset = data->getReadOffset(length);
        // Records ahead of a broken one have already been delivered when 2 is returned.
        if (length > 0 && offset == EvtSrv_vst_rack_qx::InvalidReadOffset)
            return 2;
        receiveEvent(data->getData() + offset, length);
    }
    return 1;
}

} // namespace StrmSrv_vst_rack_qx
