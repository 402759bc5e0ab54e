#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/tests/support/HostFixture.h"
#include "testsupport/QtTestApplication.h"

#include <QDataStream>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace host_test {

// A root component with a device memory API, in a host of the given kind, and its preferences
// store. The settings go to a private XDG config folder.
class PrefsHost {
public:
    explicit PrefsHost(VSTHostType::HostType kind = VSTHostType::DAW) : plugInSide(kind) {
        // A document is read only where the plug-in offers its audio ports.
        plugInSide.offersAudioPorts = true;
        plugInSide.audioPorts = {{"KORAL-RACK QX Main L", "qx:L"}};
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        root = makeRoot();
        EXPECT_EQ(root->createMemAPI(), S_OK);
        device()->MAPI_setVSTConnectInterface(&plugInSide);
        // The memory API reads and writes the document's preferences through the store it
        // was given with the port objects.
        device()->MAPI_associate(nullptr, store(), 0, nullptr);
        store()->setDefaults();
    }
    ~PrefsHost() {
        device()->MAPI_setVSTConnectInterface(nullptr);
        root->Release();
    }
    PrefsHost(const PrefsHost&) = delete;
    PrefsHost& operator=(const PrefsHost&) = delete;

    J5VIMemAPI_vst_rack_qx* device() const {
        return dynamic_cast<J5VIMemAPI_vst_rack_qx*>(root->memapi());
    }
    EditorIPrefsQuery* store() const {
        return static_cast<EditorIPrefsQuery*>(root->preferences());
    }
    QByteArray streamed() const {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        EXPECT_EQ(store()->writeToStream(out), 0);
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
