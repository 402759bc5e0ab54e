// A document of this editor, damaged as disks, copies and other tools damage files: loaded, it is
// saved again byte for byte as it came; refused, the open document (its models, its user voices,
// its favourites, its mode) saves as it did before. Any other outcome aborts. The memory API's
// state stays as the input left it: the next input is judged against whatever is open then.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "fuzz/FuzzDeviceMemApi.h"
#include "fuzz/MemoryPrefs.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Instance {
    Instance() {
        api = makeFuzzDeviceMemApi(this, &prefs);
        api->getJ5VEditorFileData(open);
    }

    MemoryPrefs prefs;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    // The open document as the editor saves it.
    QByteArray open;
};

Instance* instance = nullptr;

// The instance's own threads end before the process's static objects are destroyed at exit.
void releaseInstance() {
    instance->api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    instance->api->Release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const bool first = !instance;
    if (first)
        instance = new Instance;
    if (size > 2 << 20)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QByteArray document = input;
    const bool loaded = instance->api->setJ5VEditorFileData(document);
    QByteArray saved;
    instance->api->getJ5VEditorFileData(saved);
    if (loaded && saved != input) {
        std::fprintf(stderr, "a loaded document was saved otherwise\n");
        std::abort();
    }
    if (!loaded && saved != instance->open) {
        std::fprintf(stderr, "a refused document changed the open one\n");
        std::abort();
    }
    instance->open = saved;
    if (first)
        std::atexit(releaseInstance);
    return 0;
}
