// Arbitrary requests to a running content server: the first byte chooses the request type, the
// second whether a reply holder is passed and the payload's byte order, the rest is the
// payload. The server must answer 1 or 15 and never crash or hang; a type without a layout and
// a payload that does not hold the request's fields must be answered 15.
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentRequestLayout.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace ContSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Service {
    EventPortManager manager;
    Server* server = nullptr;
    EvtSrv_vst_rack_qx::EventPort client{&manager};

    Service() {
        // Save requests write project files at the paths they are given; relative ones land in
        // a folder of this run, never in the tree the fuzzer was started from.
        static char folder[] = "/tmp/krqx-fuzz-requests-XXXXXX";
        check(::mkdtemp(folder) != nullptr && ::chdir(folder) == 0);
        manager.lock();
        server = new Server(&manager, 4, 2, 2, 2, 2, 2, 2, "/fuzz-presets", "/fuzz-user", true);
        check(client.connect(PortName, "Port_Fuzz") == 1);
        manager.unlock();
    }
};

Service& service() {
    // Lives for the whole run; the save/load thread keeps running between inputs.
    static Service* instance = new Service;
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    Service& s = service();
    const unsigned int type = data[0] % 96;
    const bool withReply = (data[1] & 1) != 0;
    const unsigned char marker = (data[1] & 2) != 0 ? EvtSrv_vst_rack_qx::ByteOrder_BigEndian
                                                    : EvtSrv_vst_rack_qx::ByteOrder_LittleEndian;
    MemoryHolder request(marker, 0);
    const auto payloadSize = static_cast<unsigned int>(size - 2);
    if (payloadSize > 0) {
        const unsigned int at = request.currentOffset(payloadSize);
        std::memcpy(request.getData() + at, data + 2, payloadSize);
    }
    MemoryHolder reply(16);

    const ContentRequestLayout* layout = findContentRequestLayout(type);
    const bool wellFormed = layout != nullptr && holdsContentRequest(*layout, request);

    s.manager.lock();
    const unsigned int result =
        s.client.sendServerPort(type, &request, withReply ? &reply : nullptr, 0);
    s.manager.unlock();

    check(result == 1 || result == 15);
    if (!wellFormed) {
        check(result == 15);
    }
    return 0;
}
