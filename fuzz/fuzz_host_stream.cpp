// A plug-in host hands back whatever it stored for the editor, or something else entirely. Any
// bytes must give a result and read nothing past the stream's end: the preferences first, then
// the editor's document (one project container) to the end.
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/SettingsPrefs.h"
#include "fuzz/FuzzDeviceMemApi.h"

#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Instance {
    Instance() {
        api = makeFuzzDeviceMemApi(this, &prefs);
        plugin.offersAudioPorts = true;
        plugin.audioPorts = {{"KORAL-RACK QX Main L", "qx:L"}, {"Built-in", "Dev|Out - 1"}};
        api->MAPI_setVSTConnectInterface(&plugin);
    }

    console_test::SettingsPrefs prefs;
    console_test::RecordingPluginSide plugin{VSTHostType::kHostTypeDAW};
    J5VIMemAPI_vst_rack_qx* api = nullptr;
};

Instance* instance = nullptr;

// The instance's own threads (active sensing among them) end before the process's static
// objects are destroyed at exit.
void releaseInstance() {
    instance->api->MAPI_setVSTConnectInterface(nullptr);
    instance->api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    instance->api->Release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const bool first = !instance;
    if (first)
        instance = new Instance;
    if (size > 1 << 20)
        return 0;
    // A copy of exactly the bytes given, so that a read past them shows.
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QDataStream stream(data);
    instance->api->MAPI_loadViaStream(stream);
    instance->plugin.connectedOutputs.clear();
    // Registered once the first input has made the process-wide objects the instance uses, so
    // that it is released before they are destroyed.
    if (first)
        std::atexit(releaseInstance);
    return 0;
}
