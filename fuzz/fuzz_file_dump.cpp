// Hands an arbitrary payload to the file dump as one received content, then the store command,
// with a real content server behind it. The first input byte picks the content (a user voice,
// drum voice, mixing voice, a multi's mixing voice, a multi or the system settings); the rest is
// the payload, copied into an exactly sized block, so that reading past it is caught.
//
// Checked on the way: the unpacker alone takes the payload's packed name and data only when
// their lengths allow it; and a payload the content service must not take (lengths that run past
// it, packing that does not unpack) leaves the stored content as it was.
#include "bda/blocks/filedump/FileDumpPacking.h"
#include "bda/table/BulkTable.h"
#include "bda/tests/support/InstrumentWorld.h"

#include "contsrv/clients/Work.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace BDA_vst_rack_qx;
using namespace ContSrv_vst_rack_qx;

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

struct Target {
    std::uint8_t mid, low;
};
constexpr Target targets[] = {{0x0A, 0x05}, {0x28, 0x01}, {0x31, 0x02},
                              {0x12, 0x05}, {0x50, 0x03}, {0x7F, 0x00}};

// Whether the payload's lengths and packing are whole, read apart from the library.
bool unpacks(std::span<const std::uint8_t> payload) {
    if (payload.size() < 4) {
        return false;
    }
    const std::size_t n = getByteCount(payload[0], payload[1]);
    if (payload.size() < n + 4) {
        return false;
    }
    const std::size_t d = getByteCount(payload[2 + n], payload[3 + n]);
    return d == 0 || (payload.size() >= n + 4 + d && n % 8 != 1 && d % 8 != 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bda_test::InstrumentWorld* world = [] {
        auto* w = new bda_test::InstrumentWorld;
        w->fillContents(5);
        // The world lives as long as the process; its folder goes with it.
        static const std::string folder = w->root;
        std::atexit([] { std::filesystem::remove_all(folder); });
        return w;
    }();
    if (size == 0 || size - 1 > 0x3FFF) {
        return 0;
    }
    const Target target = targets[data[0] % std::size(targets)];
    const std::size_t length = size - 1;
    auto payload = std::make_unique<std::uint8_t[]>(length);
    std::memcpy(payload.get(), data + 1, length);
    const std::span<const std::uint8_t> bytes(payload.get(), length);

    std::vector<std::uint8_t> out;
    for (std::size_t at = 0; at + 1 < length; at += 2) {
        const std::size_t n = getByteCount(bytes[at], bytes[at + 1]);
        if (at + 2 + n <= length) {
            decode7bit(bytes.subspan(at + 2, n), out);
        }
    }

    BulkTable& table = *world->bda->getBulkTable();
    BulkBlock* block =
        table.getBulkBlockFromHolder(BulkTable::Holder_FileDump, {0x0C, target.mid, target.low});
    BulkBlock* store = table.getBulkBlockFromHolder(BulkTable::Holder_FileDump, {0x11, 0x00, 0x00});
    check(block != nullptr && store != nullptr);
    const _ContType type = target.mid == 0x50   ? ContType_MultiTemplate
                           : target.mid == 0x7F ? ContType_System
                                                : ContType_Voice;
    const unsigned int number =
        target.mid == 0x50   ? target.low
        : target.mid == 0x7F ? 0
        : target.mid == 0x12 ? world->work().getMixingVoiceNumber(ContType_MultiTemplate, 5, 2)
        : target.mid == 0x31 ? 0x3F3C02
        : target.mid == 0x28 ? 0x3F2801
                             : 0x3F0805;
    const bda_test::InstrumentWorld::Content before = world->content(type, number);
    const BDAErr received =
        block->setBulkDumpMessage(payload.get(), static_cast<std::uint32_t>(length));
    check(received == BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
    store->setBulkDumpMessage(nullptr, 0);
    if (!unpacks(bytes)) {
        check(world->content(type, number) == before);
    }
    return 0;
}
