#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "platform/com/IStream.h"
#include "testsupport/QtTestApplication.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

namespace host_test {

// A root component with a device memory API, in a host of the given kind, and its preferences
// store; the plug-in side offers an audio port, so that documents are read whole. The settings
// go to a private XDG config folder. For the tests, the fuzz target and the benchmark.
class DeviceHost {
public:
    explicit DeviceHost(VSTHostType::HostType kind = VSTHostType::kHostTypeDAW) : plugInSide(kind) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        plugInSide.offersAudioPorts = true;
        plugInSide.audioPorts = {{"KORAL-RACK QX Main L", "qx:L"}};
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        root = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        if (root->createMemAPI() != S_OK || !device())
            return;
        device()->MAPI_setVSTConnectInterface(&plugInSide);
        // The memory API reads and writes the document's preferences through the store it
        // was given with the port objects.
        device()->MAPI_associate(nullptr, store(), 0, nullptr);
        store()->setDefaults();
    }
    ~DeviceHost() {
        if (device())
            device()->MAPI_setVSTConnectInterface(nullptr);
        root->Release();
    }
    DeviceHost(const DeviceHost&) = delete;
    DeviceHost& operator=(const DeviceHost&) = delete;

    J5VIMemAPI_vst_rack_qx* device() const {
        return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(root->memapi());
    }
    EditorIPrefsQuery* store() const {
        return static_cast<EditorIPrefsQuery*>(root->preferences());
    }
    IPersistStream* persistence() const {
        void* out = nullptr;
        if (root->QueryInterface(HostIds::IPersistStream, &out) != S_OK)
            return nullptr;
        auto* persist = static_cast<IPersistStream*>(out);
        persist->Release();
        return persist;
    }
    // The store's document form, and the store's reading of such bytes.
    QByteArray streamed() const {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        store()->writeToStream(out);
        return bytes;
    }
    int readBack(const QByteArray& bytes) const {
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_0);
        return store()->readFromStream(in);
    }

    QApplication& application = testApplication();
    QTemporaryDir config;
    console_test::RecordingPluginSide plugInSide;
    CompIMPInitialise_vst_rack_qx* root = nullptr;
};

} // namespace host_test
