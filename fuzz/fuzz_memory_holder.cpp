// Arbitrary payloads for the payload readers: the first byte chooses the byte order and the
// order of the readers, the rest is the payload. Every reader must either succeed inside the
// written bytes or fail without moving; none may grow the buffer.
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace EvtSrv_vst_rack_qx;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool readOne(MemoryHolder& holder, unsigned int which) {
    switch (which % 6) {
    case 0: {
        std::string text;
        return Convertor::decode(holder, text);
    }
    case 1: {
        std::vector<std::string> list;
        return Convertor::decodeStringList(holder, list);
    }
    case 2: {
        std::uint32_t value;
        return holder.readU32(value);
    }
    case 3: {
        std::uint16_t value;
        return holder.readU16(value);
    }
    case 4: {
        std::uint8_t value;
        return holder.readU8(value);
    }
    default: {
        unsigned char bytes[12];
        return holder.readBytes(bytes, which % sizeof bytes);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    const unsigned char marker = (control & 1) != 0 ? ByteOrder_BigEndian : ByteOrder_LittleEndian;
    MemoryHolder holder(marker, 16);
    const auto payload = static_cast<unsigned int>(size - 1);
    if (payload > 0) {
        // Reserve first: reserving may move the buffer.
        const unsigned int offset = holder.currentOffset(payload);
        std::memcpy(holder.getData() + offset, data + 1, payload);
    }
    holder.seek(EventHeaderSize, 0);
    const unsigned int capacity = holder.getCapacity();
    const unsigned int length = holder.getLength();

    unsigned int which = control >> 1;
    for (int step = 0; step < 64; ++step) {
        const unsigned int before = holder.currentOffset(0);
        const bool read = readOne(holder, which);
        const unsigned int after = holder.currentOffset(0);
        check(after <= length);
        check(read ? after >= before : after == before);
        check(holder.getCapacity() == capacity && holder.getLength() == length);
        if (!read) {
            break;
        }
        which = which * 7 + 3;
    }
    return 0;
}
