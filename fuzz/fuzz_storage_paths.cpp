// Arbitrary client paths through the lexical conversion, and arbitrary bytes as the payload of
// a notification to the storage client. The conversion must give an absolute path without empty,
// "." or ".." components and keep what it calls inside inside; the client must read only what
// the payload holds.
#include "contsrv/clients/Storage.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/storage/StoragePath.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace ContSrv_vst_rack_qx;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkPath(std::string const& path) {
    const std::string root = "/s/contents/storage";
    const std::string out = StoragePath::normalize(path, root + "/");
    check(!out.empty() && out.front() == '/');
    check(out == "/" || out.back() != '/');
    check(out.find("//") == std::string::npos);
    check(out.find("/./") == std::string::npos && out.find("/../") == std::string::npos);
    check(!out.ends_with("/.") && !out.ends_with("/.."));
    // Normalizing again changes nothing.
    check(StoragePath::normalize(out, "/") == out);
    if (StoragePath::isWithin(out, root)) {
        check(out.compare(0, root.size(), root) == 0);
        check(out.size() == root.size() || out[root.size()] == '/');
    }
}

struct Client {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    Storage* storage = nullptr;
    Client() {
        manager.lock();
        storage = new Storage(&manager, true);
        manager.unlock();
    }
};

Client& client() {
    static Client* instance = new Client;
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    checkPath(std::string(reinterpret_cast<const char*>(data + 1), size - 1));

    // The notification types 60 to 69 with the bytes as payload.
    const unsigned int type = EvtTyp_ProgressLoad + data[0] % 10;
    EvtSrv_vst_rack_qx::MemoryHolder payload(0);
    if (size > 1) {
        const unsigned int at = payload.currentOffset(static_cast<unsigned int>(size - 1));
        std::memcpy(payload.getData() + at, data + 1, size - 1);
    }
    check(client().storage->receiveMain("Port_ContentsService", type, &payload, nullptr) == 1);
    return 0;
}
