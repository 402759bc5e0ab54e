// Data buffers carry whole files and container items. The first bytes of the input are a small
// script of reads, seeks and item cuts; the rest is the buffer's payload.
#include "contsrv/files/Data.h"
#include "contsrv/files/MemFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

using namespace ContSrv_vst_rack_qx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    constexpr std::size_t scriptLength = 16;
    // Keeps the unsigned subtractions below from wrapping; exactly 16 bytes pass and leave an
    // empty payload.
    if (size < scriptLength) {
        return 0;
    }
    const std::uint8_t* script = bytes;
    Data data(OpenMode_Read, static_cast<unsigned int>(size - scriptLength));
    std::memcpy(data.getPayload(), bytes + scriptLength, size - scriptLength);
    MemFile file(&data, OpenMode_Read);

    std::uint8_t out8[64];
    std::uint16_t out16[32];
    std::uint32_t out32[16];
    for (std::size_t i = 0; i + 1 < scriptLength; i += 2) {
        const unsigned int count = script[i + 1];
        switch (script[i] % 6) {
        case 0:
            // The modulus lets a count reach the array's full size but not exceed it: 64 gives 64
            // elements, 65 gives 0.
            data.read(out8, count % 65);
            break;
        case 1:
            data.read(out16, count % 33);
            break;
        case 2:
            data.read(out32, count % 17);
            break;
        case 3:
            // One byte picks both operation and third argument: 9 % 6 is 3, a seek, and 9 / 6 % 3
            // is 1. A count of 200 becomes -56, so seeks also go backwards.
            data.seek(static_cast<std::int8_t>(count), script[i] / 6 % 3);
            break;
        case 4: {
            // Requests up to 255 * 1024 bytes, often more than the payload holds.
            std::unique_ptr<Data> item(file.makeData(count * 1024u, 0, 1));
            break;
        }
        case 5: {
            std::unique_ptr<Data> item(
                file.makeData(count, static_cast<std::int8_t>(script[i] / 6), script[i] % 3));
            // A null item is accepted as a refusal; a shortened one is not.
            if (item && item->getPayloadLength() != count) {
                __builtin_trap();
            }
            break;
        }
        }
        // Checked after every step, so a bad position traps at the operation that caused it.
        if (data.currentOffset(0) < 28 || data.currentOffset(0) > data.getLength()) {
            __builtin_trap();
        }
    }
    return 0;
}
