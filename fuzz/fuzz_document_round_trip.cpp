// A document of this editor, damaged as disks, copies and other tools damage files: loaded, it is
// saved again byte for byte as it came; refused, the open document (its models, its user voices,
// its favourites, its mode) saves as it did before. Any other outcome aborts. The memory API's
// state stays as the input left it: the next input is judged against whatever is open then.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "fuzz/FuzzDeviceMemApi.h"
#include "fuzz/MemoryPrefs.h"
#include "fuzz/SharedFuzzInstance.h"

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
    ~Instance() { releaseFuzzDeviceMemApi(api); }

    MemoryPrefs prefs;
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    // The open document as the editor saves it.
    QByteArray open;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const SharedFuzzInstance<Instance> instance;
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
    return 0;
}
