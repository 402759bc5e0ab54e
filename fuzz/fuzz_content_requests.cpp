// Arbitrary requests to a running content server: the first byte chooses the request type, the
// second whether a reply holder is passed and the payload's byte order, the rest is the
// payload. The server must answer 1 or 15 and never crash or hang; a type without a layout and
// a payload that does not hold the request's fields must be answered 15.
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentRequestLayout.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerParameter.h"
#include "contsrv/storage/StorageDeviceManager.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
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

// The end of the jobs an input queued. The server's save/load thread runs its jobs in order and
// deletes each once run, so when a host-list job queued after the input's request is deleted,
// every job of the input has run and freed what it took. Without the wait the thread freed it
// after the input had ended, and libFuzzer took the input for a leak and scanned the heap.
class JobsDone {
public:
    // Called with the manager's mutex held, which it releases while it waits.
    void await(Server& server, EventPortManager& manager, char const* client) {
        std::unique_lock hold(mutex);
        const unsigned long expected = deleted + 1;
        hold.unlock();
        server.wakeupSaveLoadThread(new Last(server.getClientPortIndex(client), client, *this));
        manager.unlock();
        hold.lock();
        // A job that runs this long is stuck: a finding, not a slow input.
        if (!changed.wait_for(hold, std::chrono::seconds(30),
                              [&] { return deleted >= expected; })) {
            std::fprintf(stderr, "the save/load thread did not finish an input's jobs\n");
            std::abort();
        }
        hold.unlock();
        manager.lock();
    }

private:
    class Last : public Server::HostListParameter {
    public:
        Last(unsigned int index, char const* client, JobsDone& done)
            : HostListParameter(index, client), done(done) {}
        ~Last() override {
            std::lock_guard hold(done.mutex);
            ++done.deleted;
            done.changed.notify_all();
        }

    private:
        JobsDone& done;
    };

    std::mutex mutex;
    std::condition_variable changed;
    unsigned long deleted = 0;
};

struct Service {
    EventPortManager manager;
    Server* server = nullptr;
    EvtSrv_vst_rack_qx::EventPort client{&manager};
    JobsDone jobs;

    // After each input, with the manager's mutex held: the input's jobs have run, and a storage
    // device it added is gone again (the server starts with none).
    void putBack() {
        jobs.await(*server, manager, "Port_Fuzz");
        StorageDeviceManager& devices = *server->getStorageDeviceManager();
        if (devices.getDevicesSum() != 0) {
            devices.removeAllDevice();
        }
    }

    Service() {
        // Save requests write project files at the paths they are given; relative ones land in
        // a folder of this run, never in the tree the fuzzer was started from.
        static char folder[] = "/tmp/krqx-fuzz-requests-XXXXXX";
        check(::mkdtemp(folder) != nullptr && ::chdir(folder) == 0);
        manager.lock();
        server = new Server(&manager, 4, 2, 2, 2, 2, 2, 2, "/fuzz-presets", "/fuzz-user", true);
        check(client.connect(PortName, "Port_Fuzz") == 1);
        check(server->getStorageDeviceManager()->getDevicesSum() == 0);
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
    s.putBack();
    s.manager.unlock();

    check(result == 1 || result == 15);
    if (!wellFormed) {
        check(result == 15);
    }
    return 0;
}
