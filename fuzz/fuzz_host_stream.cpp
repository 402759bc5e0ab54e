// A plug-in host hands back whatever it stored for the editor, or something else entirely. Any
// bytes must give a result and read nothing past the stream's end: the preferences first, then
// the editor's document (one project container) to the end. After each input the preferences are
// put back as the host answered them at the start (a stream whose preferences are refused leaves
// them as they were, which would be the previous input's). The memory API's models stay as the
// input's load left them: a load replaces them whole, and images put back behind the memory API's
// own records of them (its mode, its compare data) would make a state no editor reaches.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "fuzz/FuzzDeviceMemApi.h"
#include "fuzz/MemoryPrefs.h"
#include "fuzz/SharedFuzzInstance.h"

#include <QByteArray>
#include <QDataStream>
#include <QHash>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Instance {
    Instance() {
        // The synchronisation switches and directions, and synchronising when connected, as a
        // host answers them before anything is stored.
        prefs.setDefaults({{560, 1}, {561, 0}, {562, 1}, {563, 0}, {564, 0}, {565, 1}, {566, 1}});
        api = makeFuzzDeviceMemApi(this, &prefs);
        plugin.offersAudioPorts = true;
        plugin.audioPorts = {{"KORAL-RACK QX Main L", "qx:L"}, {"Built-in", "Dev|Out - 1"}};
        api->MAPI_setVSTConnectInterface(&plugin);
        startPrefs = prefs.all();
    }
    ~Instance() {
        api->MAPI_setVSTConnectInterface(nullptr);
        releaseFuzzDeviceMemApi(api);
    }

    // In memory: a store that syncs a settings file with every input spends its time on disk.
    MemoryPrefs prefs;
    console_test::RecordingPluginSide plugin{VSTHostType::kHostTypeDAW};
    J5VIMemAPI_vst_rack_qx* api = nullptr;
    QHash<int, QVariant> startPrefs;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const SharedFuzzInstance<Instance> instance;
    if (size > 1 << 20)
        return 0;
    // A copy of exactly the bytes given, so that a read past them shows.
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QDataStream stream(data);
    instance->api->MAPI_loadViaStream(stream);
    instance->plugin.connectedOutputs.clear();
    instance->prefs.replaceAll(instance->startPrefs);
    return 0;
}
