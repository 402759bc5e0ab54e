// Preferences come from a settings file anyone can edit. Whatever values the port panel's ids
// hold, with port lists that hold odd names (a ";", a leading "! ", one name twice) and an
// asynchronous port that may be held elsewhere, a load must give every port popup a value among
// its entries, and a save must write only the port ids of the host kind it runs in.
#include "addons/sync/SetupUpper.h"
#include "console/ports/CMidiPortNameManager.h"
#include "console/ports/PortPreferenceIds.h"
#include "console/tests/support/FakeHBusNetwork.h"
#include "console/tests/support/PortSetup.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/RecordingPrefs.h"
#include "fuzz/SharedFuzzInstance.h"
#include "platform/midi/virtual/VirtualEndpoints.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/popups/CVPopup.h"

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <utility>

namespace {

using namespace console_test;

// The ids the panel reads: the device number, the plug-in hosts' keyboard input and host
// output, and the two hosts' port preferences.
QList<int> fuzzedIds() {
    QList<int> ids{0, 8, 11, 12};
    for (int id = 521; id <= 585; ++id)
        ids.append(id);
    return ids;
}

QSet<int> portIds(const PortPreferenceIds& p) {
    QSet<int> ids;
    for (const int id :
         {p.midiInput, p.midiInputName, p.midiOutputUsb, p.midiOutputUsbName, p.midiOutputHbus,
          p.midiOutputHbusName, p.hostOutputUsb, p.hostOutputUsbName, p.hostOutputHbus,
          p.hostOutputHbusName, p.editorInput, p.editorOutput, p.editorInputName,
          p.editorOutputName, p.asyncDeviceGuid, p.asyncPortId, p.asyncPortName, p.instrumentName})
        if (id != 0)
            ids.insert(id);
    return ids;
}

// The recorded preferences behind a lock: the console's active-sense thread reads the port type
// while an input fills and empties them.
class LockedPrefs : public RecordingPrefs {
public:
    QVariant getProperty(int id) const override {
        QMutexLocker lock(&mutex);
        return RecordingPrefs::getProperty(id);
    }
    int setProperty(int id, const QVariant& value) override {
        QMutexLocker lock(&mutex);
        return RecordingPrefs::setProperty(id, value);
    }
    // The old values are freed by the caller's argument, outside the lock.
    void replaceValues(QMap<int, QVariant> given) {
        QMutexLocker lock(&mutex);
        values.swap(given);
    }
    void forgetAll() {
        QMutexLocker lock(&mutex);
        forget();
    }
    QList<int> written() const {
        QMutexLocker lock(&mutex);
        return writes;
    }

private:
    mutable QMutex mutex;
};

struct World {
    World() {
        // Beside the instrument, ports whose names the lists must keep whole and apart.
        for (const char* name : {"outside keys;left", "! not a mark", "KORAL-R QX MIDI 1"}) {
            sources.emplace_back("odd", name);
            destinations.emplace_back("odd", name, [](const unsigned char*, int) {});
        }
        editor.renewPortLists();
        CMidiPortNameManager* names = editor.api->MAPI_getMidiPortNameManager();
        for (const bool output : {false, true})
            knownNames += names->getRealPortNameList(output);
        // One panel per host kind, built once: the host kind sets the layout when it is built.
        standalonePanel = std::make_unique<SetupUpper>(nullptr, editor.api);
        editor.api->MAPI_setVSTConnectInterface(&daw);
        dawPanel = std::make_unique<SetupUpper>(nullptr, editor.api);
    }

    QApplication& application = testApplication();
    FreshPortEnvironment environment;
    FakeHBusNetwork network;
    FakeHBusNetwork::Device& device = network.addDevice(0x20, "KORAL-RACK QX", {100, 100});
    BridgedUsbInstrument usb{24};
    std::list<MidiSys_vst_rack_qx::VirtualSource> sources;
    std::list<MidiSys_vst_rack_qx::VirtualDestination> destinations;
    LockedPrefs prefs;
    EditorInstance editor{&prefs};
    RecordingPluginSide daw{VSTHostType::kHostTypeDAW};
    QStringList knownNames;
    const QList<int> ids = fuzzedIds();
    const QSet<int> standaloneIds = portIds(kStandalonePortPreferences);
    const QSet<int> pluginIds = portIds(kPluginPortPreferences);
    std::unique_ptr<SetupUpper> standalonePanel;
    std::unique_ptr<SetupUpper> dawPanel;
};

class Reader {
public:
    Reader(const std::uint8_t* bytes, std::size_t size) : at(bytes), end(bytes + size) {}
    bool empty() const { return at == end; }
    std::uint8_t byte() { return at == end ? 0 : *at++; }
    QByteArray take(std::size_t n) {
        n = std::min<std::size_t>(n, static_cast<std::size_t>(end - at));
        QByteArray taken(reinterpret_cast<const char*>(at), static_cast<qsizetype>(n));
        at += n;
        return taken;
    }
    std::uint64_t number(std::size_t n) {
        std::uint64_t value = 0;
        const QByteArray bytes = take(n);
        std::memcpy(&value, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return value;
    }

private:
    const std::uint8_t* at;
    const std::uint8_t* end;
};

// One preference value of any kind the file may give.
QVariant value(Reader& in, const World& w) {
    const std::uint8_t kind = in.byte();
    const std::size_t length = in.byte() % 40;
    const QString known = w.knownNames.value(length % std::max<qsizetype>(1, w.knownNames.size()));
    switch (kind % 8) {
    case 0:
        return static_cast<int>(in.number(4));
    case 1:
        return QVariant::fromValue<qulonglong>(in.number(8));
    case 2:
        return QString::fromUtf8(in.take(length));
    case 3:
        return identityText(w.editor.port(known));
    case 4:
        return known;
    case 5:
        return QString::number(in.number(8));
    case 6: {
        const QByteArray bytes = in.take(16).leftJustified(16, '\0');
        return identityText(QUuid::fromRfc4122(bytes));
    }
    default:
        return QString::fromLatin1(in.take(length));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const SharedFuzzInstance<World> world;
    if (size > 1 << 12)
        return 0;
    World& w = *world;
    Reader in(bytes, size);
    const std::uint8_t flags = in.byte();
    const bool standalone = (flags & 1) == 0;
    w.device.ports.front()->heldElsewhere = (flags & 2) != 0;
    w.editor.api->MAPI_setVSTConnectInterface(standalone ? &w.editor.standalone : &w.daw);
    SetupUpper& panel = standalone ? *w.standalonePanel : *w.dawPanel;
    QMap<int, QVariant> given;
    while (!in.empty()) {
        const int id = w.ids.at(in.byte() % w.ids.size());
        given[id] = value(in, w);
    }
    w.prefs.replaceValues(std::move(given));
    const std::array<const CVPopup*, 7> popups{
        panel.lstKBInpPort, panel.lstUSBPort,     panel.lstInpPort4, panel.lstOutPort1,
        panel.lstOutPort4,  panel.lstHBUSOutPort, panel.lstAsync};
    auto shown = [&popups] {
        QStringList state;
        for (const CVPopup* popup : popups)
            state << popup->labels() << QString::number(popup->value());
        return state;
    };

    const int type = w.prefs.getProperty(PortPreferenceIds::forHost(standalone).portType).toInt();
    if (type < 0 || type > 2) {
        // A port type outside the three stops the load before it touches a popup; the popups
        // then keep what the load of empty preferences at the end of the last input gave them.
        const QStringList before = shown();
        panel.loadPrefsFromMemAPI();
        if (shown() != before)
            std::abort();
    } else {
        // Every popup the panel's host kind loads is given its entries and value anew.
        panel.loadPrefsFromMemAPI();
        for (const CVPopup* popup : popups) {
            // A popup without entries holds the one value 0, as its empty text names one.
            const qsizetype entries = std::max<qsizetype>(1, popup->labelEntries().size());
            if (popup->value() < 0 || popup->value() >= entries)
                std::abort();
        }
        w.prefs.forgetAll();
        panel.savePortPrefsToMemAPI();
        const QSet<int>& allowed = standalone ? w.standaloneIds : w.pluginIds;
        for (const int id : w.prefs.written())
            if (!allowed.contains(id))
                std::abort();
    }
    // The preferences go back to empty, and the panel to what it loads from them, before the
    // input ends rather than when the next one starts: what an input made is then freed within
    // it, and libFuzzer, seeing no more mallocs than frees, does not run the input again to
    // scan the whole heap for leaks. Every input also starts from the same panel.
    w.prefs.replaceValues({});
    panel.loadPrefsFromMemAPI();
    w.prefs.forgetAll();
    return 0;
}
