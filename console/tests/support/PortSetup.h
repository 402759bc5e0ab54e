#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/PortRegistry.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/HostPortPair.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/SettingsPrefs.h"
#include "genericeditor/IPrefsQuery.h"
#include "platform/midi/virtual/VirtualEndpoints.h"

#include <QMutexLocker>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace console_test {

// A port identity as the preferences store it.
inline QString identityText(const QUuid& identity) {
    return identity.toString(QUuid::WithBraces);
}

// What a test of the ports starts from: the user's settings (the editor's preferences, the
// identities of the MIDI ports) in a folder of the test's own, and a process whose instances
// use and have reserved no port.
class FreshPortEnvironment {
public:
    FreshPortEnvironment() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QMutexLocker lock(&J5VMemAPIConstants::portMutex());
        PortRegistry::process() = {};
    }

private:
    QTemporaryDir folder;
};

// The names under which JACK's ALSA bridge presents a USB instrument's ports; the sequencer
// client number tells two instruments apart.
inline QString bridgedPortName(int client, bool capture, int port) {
    return QStringLiteral("a2j KORAL-R QX [%1] (%2): KORAL-R QX MIDI %3")
        .arg(client)
        .arg(capture ? QStringLiteral("capture") : QStringLiteral("playback"))
        .arg(port);
}

// A USB instrument as the bridge presents it, on the in-process MIDI system: its four ports in
// each direction (the instrument's sources are the bridge's "capture" ports), recording what
// the editor sends to each.
class BridgedUsbInstrument {
public:
    explicit BridgedUsbInstrument(int client) : received(4) {
        for (int port = 1; port <= 4; ++port) {
            sources.emplace_back("a2j", endpoint(client, true, port));
            destinations.emplace_back("a2j", endpoint(client, false, port),
                                      [this, port](const unsigned char* bytes, int length) {
                                          std::lock_guard hold(mutex);
                                          received[port - 1].emplace_back(bytes, bytes + length);
                                      });
        }
    }
    std::vector<std::vector<unsigned char>> receivedOn(int port) {
        std::lock_guard hold(mutex);
        return received[port - 1];
    }

private:
    static std::string endpoint(int client, bool capture, int port) {
        return bridgedPortName(client, capture, port).mid(4).toStdString();
    }

    std::mutex mutex;
    std::vector<std::vector<std::vector<unsigned char>>> received;
    std::list<MidiSys_vst_rack_qx::VirtualSource> sources;
    std::list<MidiSys_vst_rack_qx::VirtualDestination> destinations;
};

// The editor host's preferences as the port tests need them: the MIDI port pair's stored
// identities answered as the standalone host does (the output under 583 with the network's port
// type 2, else under 570), and preferences reloaded from the editor's settings.
class HostPreferences : public SettingsPrefs {
public:
    QUuid getGUID(bool output) const override {
        const int id = !output ? 569 : getProperty(573).toInt() == 2 ? 583 : 570;
        return QUuid::fromString(getProperty(id).toString());
    }
    // Every preference the settings hold replaces the stored one.
    int getDefaultPreferences(QSettings& from) override {
        static const QString prefix = QStringLiteral("preferences/enum");
        for (const QString& key : from.allKeys()) {
            bool number = false;
            const int id = key.startsWith(prefix) ? key.mid(prefix.size()).toInt(&number) : 0;
            if (number)
                setProperty(id, from.value(key));
        }
        return 0;
    }
};

// One editor instance of the standalone host: a device memory API with the host's two port
// pairs and its preferences (none: null).
class EditorInstance {
public:
    explicit EditorInstance(IPrefsQuery* prefs, MidiSys_vst_rack_qx::BackendKind kind =
                                                    MidiSys_vst_rack_qx::BackendKind::Virtual)
        : midi(kind, "krqx-midi", 0), editor(kind, "krqx-editor", 1), api(makeDeviceMemApi()) {
        api->MAPI_setVSTConnectInterface(&standalone);
        midi.attach(api);
        editor.attach(api);
        api->MAPI_associate(&midi, prefs, 0, nullptr);
        api->MAPI_associate(&editor, prefs, 1, nullptr);
    }
    ~EditorInstance() {
        midi.attach(nullptr);
        editor.attach(nullptr);
        api->Release();
    }
    EditorInstance(const EditorInstance&) = delete;
    EditorInstance& operator=(const EditorInstance&) = delete;

    // The identity under which the host lists a port (by its full name).
    QUuid port(const QString& name) const { return midi.portIdentity(name, false); }
    // The host refreshes its port objects.
    void portsChanged() {
        midi.updatePortInformation();
        editor.updatePortInformation();
    }
    // What the port setup does before it applies the preferences.
    void renewPortLists() { api->MAPI_getMidiPortNameManager()->renew(); }

    RecordingPluginSide standalone{VSTHostType::kHostTypeStandalone};
    HostPortPair midi;
    HostPortPair editor;
    J5VIMemAPI_vst_rack_qx* api;
};

} // namespace console_test
