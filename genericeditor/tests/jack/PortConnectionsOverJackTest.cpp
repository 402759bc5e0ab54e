// The editor host's port pairs on a real JACK server, with the simulated instrument a JACK
// client under the names JACK's ALSA bridge gives a USB instrument's ports.
#include "console/maps/EditorValues.h"
#include "console/sync/CIdentityRequest.h"
#include "console/tests/support/JackInstrumentSetup.h"
#include "genericeditor/events/CompIMPNotificationSink.h"
#include "genericeditor/ports/TInputOutput.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "genericeditor/tests/support/HostQueue.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/JackTestServer.h"

#include <QSettings>

#include <jack/jack.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

namespace {

using namespace console_test;

// Reads through a new QSettings object at each call, so the result reflects what a session has
// written by then. A missing key gives an empty list.
QStringList stored(const char* key) {
    QSettings settings(QSettings::UserScope, QStringLiteral("Orvane"),
                       QStringLiteral("KoralRackQxEditor"));
    return settings.value(QLatin1String(key)).toStringList();
}

// The identities of the instrument's port 4 in each direction, as the pair lists them.
std::array<QUuid, 2> instrumentPort(const TInputOutput& pair) {
    // Index 0 is the input direction and index 1 the output, the order selectPorts() takes. An
    // entry with no matching port stays a null identity, so callers check for that before they use
    // it.
    std::array<QUuid, 2> chosen;
    for (int direction = 0; direction < 2; ++direction)
        for (auto it = pair.plugs(direction == 1).cbegin(); it != pair.plugs(direction == 1).cend();
             ++it)
            if (it.value().endsWith(QStringLiteral("MIDI 4")))
                chosen[direction] = it.key();
    return chosen;
}

// The server, the USB port set and the simulated instrument come from JackInstrumentSetup. The
// tests check that they are up before they connect a host, because connecting is what reads the
// port lists.
class PortConnectionsOverJack : public ::testing::Test, protected JackInstrumentSetup {
protected:
    // The port pairs open their MIDI client at connection, after this.
    PortConnectionsOverJack() { qputenv("KORAL_RACK_QX_MIDI", "jack"); }
};

// Connecting creates the port objects and stores two parallel lists, one of names and one of
// identities. A second connect succeeds and keeps the same objects, so pointers taken after the
// first one stay valid.
TEST_F(PortConnectionsOverJack, TheFirstConnectionMakesThePortObjectsAndNewIdentitiesOnce) {
    ASSERT_TRUE(jack.running());
    ASSERT_TRUE(usb.arrive());
    host_test::DeviceHost host;
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    const int needed = host.device()->MAPI_proxiesNeeded();
    ASSERT_EQ(needed, 2);
    TInputOutput* first = host.root->inputOutput(0);
    TInputOutput* second = host.root->inputOutput(1);
    ASSERT_TRUE(first && second);
    // Two pairs are needed, so index 2 is past the end and gives null.
    EXPECT_EQ(host.root->inputOutput(2), nullptr);
    EXPECT_EQ(host.root->VST_MPConnect(), S_OK);
    EXPECT_EQ(host.root->inputOutput(0), first);
    EXPECT_EQ(host.root->inputOutput(1), second);

    // A stored name has the form number;name<[Inp]>, with numbers counting from 1. The identity at
    // the same index in the other list belongs to it, so the two lists must be equally long.
    const QStringList names = stored("/preferences/SystemPorts/Input/portNames");
    const QStringList ids = stored("/preferences/SystemPorts/Input/portIds");
    ASSERT_EQ(names.size(), JackUsbInstrument::kPorts);
    ASSERT_EQ(ids.size(), names.size());
    EXPECT_TRUE(names.first().startsWith(QStringLiteral("1;"))) << names.first().toStdString();
    for (const QString& entry : names)
        EXPECT_TRUE(entry.endsWith(QStringLiteral("<[Inp]>"))) << entry.toStdString();
    EXPECT_EQ(first->numberOfPlugs(false), JackUsbInstrument::kPorts);
    // Every port of the plugs has the identity stored for its name.
    for (const QString& id : ids)
        EXPECT_TRUE(first->plugs(false).contains(QUuid::fromString(id))) << id.toStdString();
}

// Each session lives in its own block, so the host before it is gone when the next one reads the
// stored lists. A port is recognised by its name, not by its number.
TEST_F(PortConnectionsOverJack, APortKeepsItsIdentityAcrossSessionsAndDamagedListsStartAgain) {
    ASSERT_TRUE(jack.running());
    ASSERT_TRUE(usb.arrive());
    QStringList ids;
    {
        host_test::DeviceHost host;
        ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
        ids = stored("/preferences/SystemPorts/Output/portIds");
        ASSERT_EQ(ids.size(), JackUsbInstrument::kPorts);
    }
    {
        // The second session finds all names in the lists and creates no identities.
        host_test::DeviceHost again;
        ASSERT_EQ(again.root->VST_MPConnect(), S_OK);
        EXPECT_EQ(stored("/preferences/SystemPorts/Output/portIds"), ids);
        for (const QString& id : ids)
            EXPECT_TRUE(again.root->inputOutput(0)->plugs(true).contains(QUuid::fromString(id)));
    }
    // Stored under other numbers (as if the ports had moved): each name keeps its identity and
    // the plugs give the current number.
    {
        // The settings object ends with this block, which writes the changed list out before the
        // next host starts.
        QSettings settings(QSettings::UserScope, QStringLiteral("Orvane"),
                           QStringLiteral("KoralRackQxEditor"));
        const QString key = QStringLiteral("/preferences/SystemPorts/Output/portNames");
        QStringList moved = settings.value(key).toStringList();
        // Entry 0 becomes number 9, entry 1 becomes 8 and so on. section(';', 1) keeps all that
        // follows the first semicolon, so the names themselves do not change.
        for (qsizetype i = 0; i < moved.size(); ++i)
            moved[i] = QStringLiteral("%1;%2").arg(9 - i).arg(moved[i].section(';', 1));
        settings.setValue(key, moved);
    }
    {
        host_test::DeviceHost moved;
        ASSERT_EQ(moved.root->VST_MPConnect(), S_OK);
        // The identity list keeps its content and order although the numbers stored beside it were
        // wrong.
        EXPECT_EQ(stored("/preferences/SystemPorts/Output/portIds"), ids);
        const TMIDIPortMap& plugs = moved.root->inputOutput(0)->plugs(true);
        // The identity at index 0 was stored with number 9 but must now be listed with "1;", the
        // port's current place.
        for (qsizetype i = 0; i < ids.size(); ++i)
            EXPECT_TRUE(plugs.value(QUuid::fromString(ids.at(i)))
                            .startsWith(QStringLiteral("%1;").arg(i + 1)))
                << i;
    }
    // Each case breaks one rule of the stored lists: equal lengths, readable identities, and a
    // semicolon after the number. The last case has a valid identity, so the name alone must be
    // enough to reject the lists.
    const struct {
        const char* what;
        QStringList names;
        QStringList ids;
    } damaged[] = {
        {"lengths differ", {QStringLiteral("1;A<[Out]>")}, {}},
        {"unreadable id", {QStringLiteral("1;A<[Out]>")}, {QStringLiteral("not an id")}},
        {"no ';'", {QStringLiteral("A<[Out]>")}, {QUuid::createUuid().toString()}},
    };
    for (const auto& c : damaged) {
        {
            QSettings settings(QSettings::UserScope, QStringLiteral("Orvane"),
                               QStringLiteral("KoralRackQxEditor"));
            settings.setValue(QStringLiteral("/preferences/SystemPorts/Output/portNames"), c.names);
            settings.setValue(QStringLiteral("/preferences/SystemPorts/Output/portIds"), c.ids);
        }
        host_test::DeviceHost host;
        ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
        // Damaged lists are replaced as a whole: there is one identity for each port again, and
        // none of them comes from the sessions above.
        const QStringList fresh = stored("/preferences/SystemPorts/Output/portIds");
        EXPECT_EQ(fresh.size(), JackUsbInstrument::kPorts) << c.what;
        for (const QString& id : fresh)
            EXPECT_FALSE(ids.contains(id)) << c.what;
    }
}

// Follows one choice of ports through a repeated selection, an unplugging and a return. The pair
// keeps the chosen identities while the ports are away, which is what lets a notification alone
// bring them back.
TEST_F(PortConnectionsOverJack, APortSelectedAgainStaysOpenAndThePairTalksToTheInstrument) {
    ASSERT_TRUE(jack.running());
    ASSERT_TRUE(usb.arrive());
    host_test::DeviceHost host;
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    TInputOutput* pair = host.root->inputOutput(1);
    const std::array<QUuid, 2> chosen = instrumentPort(*pair);
    ASSERT_FALSE(chosen[0].isNull());
    ASSERT_FALSE(chosen[1].isNull());
    // The array gives the input identity first and the output identity second. The number passed
    // with it matches the index this pair was fetched with.
    pair->selectPorts(chosen.data(), 1);
    EXPECT_EQ(pair->portIdentity(0), chosen[0]);
    EXPECT_EQ(pair->portIdentity(1), chosen[1]);
    const std::int64_t number = pair->inputPortNumber();
    pair->selectPorts(chosen.data(), 1);
    EXPECT_EQ(pair->portIdentity(0), chosen[0]);
    EXPECT_EQ(pair->inputPortNumber(), number);

    // Clears what the instrument has recorded, so the wait below can only be met by a message sent
    // after this point.
    instrument.forget();
    // The standard MIDI identity request, six bytes from F0 to F7, addressed to all devices.
    const unsigned char identityRequest[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    EXPECT_TRUE(pair->write(6, identityRequest));
    EXPECT_TRUE(instrument.waitForMessages(1));

    // Unplugged and plugged in again: the ports-changed notification selects the same ports by
    // identity, and they carry the traffic again.
    void* out = nullptr;
    // This reference is kept through both notifications and given back at the end of the test.
    ASSERT_EQ(host.root->QueryInterface(HostIds::IMPNotificationSink, &out), S_OK);
    auto* sink = static_cast<IMPNotificationSink*>(out);
    tagMPMSG portsChanged{};
    std::memcpy(portsChanged.id, &HostIds::PortsChangedMessage, sizeof portsChanged.id);
    // Once the ports are gone and the notice has been handled, the pair reports a null identity
    // and a write fails instead of being lost silently.
    usb.leave();
    EXPECT_EQ(sink->MPNotify(portsChanged), S_OK);
    EXPECT_TRUE(pair->portIdentity(0).isNull());
    EXPECT_FALSE(pair->write(6, identityRequest));
    ASSERT_TRUE(usb.arrive());
    // Nothing calls selectPorts() here: the notification itself has to find the two identities in
    // the new lists and open them.
    EXPECT_EQ(sink->MPNotify(portsChanged), S_OK);
    EXPECT_EQ(pair->portIdentity(0), chosen[0]);
    EXPECT_EQ(pair->portIdentity(1), chosen[1]);
    instrument.forget();
    EXPECT_TRUE(pair->write(6, identityRequest));
    EXPECT_TRUE(instrument.waitForMessages(1));
    sink->Release();
}

} // namespace

namespace {

// The controller number goes into the low byte and the value into the next one. A value of 0x40
// gives data 0x4007, which on channel 4 is sent as B4 07 40.
tagMPEVENT controlChange(std::int64_t port, std::uint32_t value) {
    tagMPEVENT event{};
    event.kind = MPEventKind::ControlChange;
    event.channel = 4;
    event.data = 0x07 | (value << 8);
    event.port = port;
    return event;
}

// In the standalone host with MIDI thru on, what the channel port pair reads goes out again:
// the instrument hears what the event filter delivered, in order.
TEST_F(PortConnectionsOverJack, TheEventFilterFeedsHostEventsToThePortOfTheirNumber) {
    ASSERT_TRUE(jack.running());
    ASSERT_TRUE(usb.arrive());
    host_test::DeviceHost host(VSTHostType::kHostTypeStandalone);
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    host.store()->setProperty(587, 1);
    TInputOutput* channelPair = host.root->inputOutput(0);
    // The events below are channel messages, which a pair that refuses them would drop, so this
    // has to hold before the test means anything.
    ASSERT_TRUE(channelPair->receiveChannelMessages());
    const std::array<QUuid, 2> chosen = instrumentPort(*channelPair);
    channelPair->selectPorts(chosen.data(), 0);
    ASSERT_EQ(channelPair->portIdentity(0), chosen[0]);
    // Events are addressed by this number, so it is read after the selection that sets it.
    const std::int64_t number = channelPair->inputPortNumber();

    void* out = nullptr;
    ASSERT_EQ(host.root->QueryInterface(HostIds::IMPEventFilter, &out), S_OK);
    auto* filter = static_cast<IMPEventFilter*>(out);
    auto* queue = new host_test::HostQueue;
    tagMPQSTATUS status{};
    status.flags = tagMPQSTATUS::kQueueReadable;
    instrument.forget();
    // No port object has this number: dropped.
    queue->MPQSetEvent(1, controlChange(number + 100, 0x11));
    // An event for an unknown port number is dropped and the call still succeeds.
    EXPECT_EQ(filter->MPOnEvents(queue, status), S_OK);
    // A closed queue is not read.
    queue->MPQSetEvent(1, controlChange(number, 0x22));
    // The status has no kQueueReadable flag, so the filter leaves the queue alone and still
    // answers S_OK.
    EXPECT_EQ(filter->MPOnEvents(queue, tagMPQSTATUS{}), S_OK);
    queue->MPQSetEvent(1, controlChange(number, 0x40));
    EXPECT_EQ(filter->MPOnEvents(queue, status), S_OK);
    ASSERT_TRUE(instrument.waitForMessages(1));
    // The three events differ in their value, 0x11, 0x22 and 0x40, so the first message heard
    // tells which one got through. Had either of the first two been delivered, it would stand at
    // the front.
    EXPECT_EQ(instrument.messages().front(), (Bytes{0xB4, 0x07, 0x40}));
    queue->Release();
    filter->Release();
}

} // namespace

namespace {

// QSettings can't be copied. Returning it by value works because the object is built directly in
// the caller's variable.
QSettings editorSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("Orvane"),
                     QStringLiteral("KoralRackQxEditor"));
}

// A JACK client whose three sources the editor lists under the one name "twin MIDI": a port's
// own name loses the client's name in front, as the ports of two identical USB instruments
// come out alike.
class TwinSources {
public:
    // JackNoStartServer makes the open fail when no server runs, instead of starting one. The
    // client then stays null and ready() is false.
    TwinSources() {
        client = jack_client_open("twin", static_cast<jack_options_t>(JackNoStartServer), nullptr);
        if (!client)
            return;
        // JACK wants port names to be unique within a client, so the three are registered under
        // different names that the editor reduces to one. They are outputs, which the editor sees
        // as inputs.
        for (const char* name : {"MIDI", "twin MIDI", "twin twin MIDI"})
            ok =
                jack_port_register(client, name, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0) && ok;
        // With ok on the right, each call is made even after a failure, and one failure is enough
        // to keep ok false.
        ok = jack_activate(client) == 0 && ok;
    }
    // Closing the client also removes its ports from the server.
    ~TwinSources() {
        if (client)
            jack_client_close(client);
    }
    // The client handle has one owner, and a copy would close it a second time.
    TwinSources(const TwinSources&) = delete;
    TwinSources& operator=(const TwinSources&) = delete;
    bool ready() const { return client && ok; }

private:
    jack_client_t* client = nullptr;
    bool ok = true;
};

// Checks which identity goes to which port when a name does not tell the ports apart. Two stored
// identities carry the shared name and three ports have it, so one port needs a new identity.
TEST_F(PortConnectionsOverJack, PortsOfOneNameTakeTheStoredIdentitiesInOrder) {
    ASSERT_TRUE(jack.running());
    TwinSources twins;
    ASSERT_TRUE(twins.ready());
    const QUuid first = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    {
        QSettings settings = editorSettings();
        // The stored numbers run against the list order on purpose: the first twin entry has 5 and
        // the later one 2. The entry between them names a port that is not there.
        settings.setValue(QStringLiteral("/preferences/SystemPorts/Input/portNames"),
                          QStringList{QStringLiteral("5;twin MIDI<[Inp]>"),
                                      QStringLiteral("1;gone MIDI<[Inp]>"),
                                      QStringLiteral("2;twin MIDI<[Inp]>")});
        settings.setValue(QStringLiteral("/preferences/SystemPorts/Input/portIds"),
                          QStringList{first.toString(), other.toString(), second.toString()});
    }
    host_test::DeviceHost host;
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    // The twins in port order: the stored identities of their name in list order, then a new
    // one, appended to the lists.
    std::map<int, QUuid> twinsByNumber;
    // The map sorts the twins by their current number, whatever order the plugs list them in.
    const TMIDIPortMap& plugs = host.root->inputOutput(0)->plugs(false);
    for (auto it = plugs.cbegin(); it != plugs.cend(); ++it)
        if (it.value().section(';', 1) == QStringLiteral("twin MIDI"))
            twinsByNumber[it.value().section(';', 0, 0).toInt()] = it.key();
    ASSERT_EQ(twinsByNumber.size(), 3u);
    auto twin = twinsByNumber.cbegin();
    // The lowest port takes the first stored identity although that was stored with number 5.
    // Matching by stored number would have put the one stored with 2 in front.
    EXPECT_EQ((twin++)->second, first);
    EXPECT_EQ((twin++)->second, second);
    const QUuid fresh = twin->second;
    const QStringList ids = stored("/preferences/SystemPorts/Input/portIds");
    const QStringList names = stored("/preferences/SystemPorts/Input/portNames");
    // The stored entries keep their places, including the one whose port is absent, so that port
    // would get its identity back on return.
    ASSERT_EQ(ids.mid(0, 3), (QStringList{first.toString(), other.toString(), second.toString()}));
    ASSERT_EQ(names.size(), ids.size());
    const qsizetype appended = ids.indexOf(fresh.toString());
    // indexOf gives -1 for a missing identity, so this checks both that the new one was stored and
    // that it comes after the three old entries.
    ASSERT_GE(appended, 3);
    // The name sits at the same index as its identity and carries the current number of the port.
    EXPECT_EQ(names.at(appended), QStringLiteral("%1;twin MIDI<[Inp]>").arg(twin->first));
    // The same identities come back in the next session, the new one among them.
    host_test::DeviceHost again;
    ASSERT_EQ(again.root->VST_MPConnect(), S_OK);
    // The order among the twins is stable too: each number leads to the same identity in the
    // second session.
    for (const auto& [number, identity] : twinsByNumber)
        EXPECT_EQ(again.root->inputOutput(0)->plugs(false).value(identity),
                  QStringLiteral("%1;twin MIDI").arg(number));
}

using namespace EditorValues;

// The user's choice of the instrument's port 4 from an earlier session reaches the editor pair
// through the settings and the device's port preferences; the identity check then finds the
// instrument over it.
TEST_F(PortConnectionsOverJack, TheEditorPairOpensFromThePreferencesAndTheInstrumentAnswers) {
    // An earlier session stores the choice and a later one picks it up, so the identities have to
    // survive being written as text and read back.
    ASSERT_TRUE(jack.running());
    ASSERT_TRUE(usb.arrive());
    std::array<QUuid, 2> chosen;
    {
        host_test::DeviceHost earlier;
        ASSERT_EQ(earlier.root->VST_MPConnect(), S_OK);
        chosen = instrumentPort(*earlier.root->inputOutput(1));
        ASSERT_FALSE(chosen[0].isNull() || chosen[1].isNull());
        // Property 522 takes the input identity and 523 the output identity, both as strings.
        earlier.store()->setProperty(522, chosen[0].toString());
        earlier.store()->setProperty(523, chosen[1].toString());
        QSettings settings = editorSettings();
        // The preferences are handed to the settings explicitly. Both the host and the settings
        // object end with this block, before the next session reads them.
        earlier.store()->setDefaultPreferences(settings);
    }
    host_test::DeviceHost host;
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    TInputOutput* editorPair = host.root->inputOutput(1);
    // Connecting does not open the preferred ports. That happens in the call below, so the pair is
    // still empty here.
    EXPECT_TRUE(editorPair->portIdentity(0).isNull());
    ASSERT_EQ(host.device()->MAPI_setPortsFromPreferences(), S_OK);
    EXPECT_EQ(editorPair->portIdentity(0), chosen[0]);
    EXPECT_EQ(editorPair->portIdentity(1), chosen[1]);

    const auto online = [&] {
        return host.device()->MAPI_getIndParam(kEditorState, kOnline, 0, false, nullptr);
    };
    // The state has to start at none, or the check after the exchange would prove nothing.
    ASSERT_EQ(online(), kOnlineNone);
    instrument.forget();
    // These decide what the simulated instrument answers, so they are set before the request goes
    // out. The version 3 is the one expected back.
    instrument.machineVersion = 3;
    instrument.answersActiveSense = true;
    CIdentityRequest& identity = *host.device()->MAPI_getIdentityRequest();
    std::vector<int> versions;
    // The versions are collected as they are announced, and the loop below runs events until the
    // first one has come.
    QObject::connect(&identity, &CIdentityRequest::emitMachineVersion, &identity,
                     [&](int version) { versions.push_back(version); });
    identity.sendSysEx();
    ASSERT_TRUE(runEventsUntil([&] { return !versions.empty(); }));
    EXPECT_EQ(versions.front(), 3);
    EXPECT_EQ(online(), kOnlineAnswers);
    const std::vector<Bytes> heard = instrument.messages();
    const Bytes request(std::begin(CIdentityRequest::kIdentityRequest),
                        std::end(CIdentityRequest::kIdentityRequest));
    // The request is searched for among all messages, since the editor may have sent others before
    // or after it.
    EXPECT_NE(std::find(heard.cbegin(), heard.cend(), request), heard.cend());
}

// A layout loaded into the user interface (a host view shown again, a document) brings the
// MIDI port pair back to the ports of the preferences.
TEST_F(PortConnectionsOverJack, ALoadedWindowLayoutSelectsTheMidiPortsOfThePreferences) {
    // The layout is saved and loaded again by the same server, so its content changes nothing.
    // What counts is that loading makes the pair select its ports from the preferences.
    ASSERT_TRUE(jack.running());
    ASSERT_TRUE(usb.arrive());
    host_test::DeviceHost host(VSTHostType::kHostTypeStandalone);
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    TInputOutput* midiPair = host.root->inputOutput(0);
    const std::array<QUuid, 2> chosen = instrumentPort(*midiPair);
    // Property 569 holds the input identity and 570 the output identity for this pair. Setting
    // them opens nothing yet, as the check below shows.
    host.store()->setProperty(569, chosen[0].toString());
    host.store()->setProperty(570, chosen[1].toString());
    ASSERT_TRUE(midiPair->portIdentity(0).isNull());

    CUserInterfaceServer* ui = host.root->userInterfaceServer();
    ASSERT_TRUE(ui);
    // The writing stream ends with the inner block, before the bytes are read back.
    QByteArray layout;
    {
        QDataStream out(&layout, QIODevice::WriteOnly);
        ASSERT_EQ(ui->CS_saveViaStream(out), S_OK);
    }
    QDataStream in(layout);
    EXPECT_EQ(ui->CS_loadViaStream(in), S_OK);
    EXPECT_EQ(midiPair->portIdentity(0), chosen[0]);
    EXPECT_EQ(midiPair->portIdentity(1), chosen[1]);
    // Sent at once: the note waits for the cycle that routes the new connection.
    instrument.forget();
    const unsigned char noteOn[] = {0x90, 0x3C, 0x64};
    ASSERT_TRUE(midiPair->write(3, noteOn));
    ASSERT_TRUE(instrument.waitForMessages(1));
    // Compares the complete list, so a doubled note or any additional message would fail here as
    // well.
    EXPECT_EQ(instrument.messages(), (std::vector<Bytes>{{0x90, 0x3C, 0x64}}));
}

} // namespace

namespace {

// An outside JACK client that counts the disconnections the server reports. settle() waits
// until the server's notices up to now have reached it: it registers a port of its own, whose
// notice comes after every earlier one.
class ConnectionWatch {
public:
    ConnectionWatch() {
        client = jack_client_open("watch", static_cast<jack_options_t>(JackNoStartServer), nullptr);
        if (!client)
            return;
        // JACK takes callbacks only while a client is inactive, so both are set before
        // jack_activate().
        jack_set_port_connect_callback(client, &ConnectionWatch::connected, this);
        jack_set_port_registration_callback(client, &ConnectionWatch::registered, this);
        ok = jack_activate(client) == 0;
    }
    // Closing the client ends the callbacks while the mutex and the counters they use still exist.
    ~ConnectionWatch() {
        if (client)
            jack_client_close(client);
    }
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    bool ready() const { return client && ok; }
    bool settle() {
        // Read before the marker is registered. Read afterwards, it could already include the new
        // marker, and the wait would then run out.
        const int before = markers;
        jack_port_t* marker =
            jack_port_register(client, "marker", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        if (!marker)
            return false;
        std::unique_lock lock(mutex);
        // The condition is checked before the first sleep, so a notice that came early is not
        // missed. After ten seconds without one, settle() returns false.
        const bool arrived =
            seen.wait_for(lock, std::chrono::seconds(10), [&] { return markers.load() > before; });
        lock.unlock();
        // Frees the name "marker" for the next settle(). The notice this causes is not counted,
        // because registered() ignores ports that are being removed.
        jack_port_unregister(client, marker);
        return arrived;
    }
    int disconnections() const { return disconnects; }

private:
    // JACK passes 0 for connect when a connection ends. Connections between any two ports of the
    // server count, not just those of the editor.
    static void connected(jack_port_id_t, jack_port_id_t, int connect, void* self) {
        if (!connect)
            ++static_cast<ConnectionWatch*>(self)->disconnects;
    }
    static void registered(jack_port_id_t id, int registering, void* context) {
        auto* self = static_cast<ConnectionWatch*>(context);
        // The port is looked up for a registration only. The check below then drops ports of other
        // clients, which would otherwise end the wait too early.
        jack_port_t* port = registering ? jack_port_by_id(self->client, id) : nullptr;
        if (!port || !jack_port_is_mine(self->client, port))
            return;
        // The count changes under the mutex, so the notice can't fall between the waiter's check
        // and its sleep and be lost.
        std::lock_guard lock(self->mutex);
        ++self->markers;
        self->seen.notify_all();
    }

    jack_client_t* client = nullptr;
    bool ok = false;
    // Written on JACK's callback thread and read by the test without the mutex, hence atomic.
    std::atomic<int> disconnects{0};
    std::atomic<int> markers{0};
    std::mutex mutex;
    std::condition_variable seen;
};

// A JACK client with a MIDI port each way, listed before the instrument when it came first.
class ClientAhead {
public:
    ClientAhead() {
        client = jack_client_open("ahead", static_cast<jack_options_t>(JackNoStartServer), nullptr);
        if (!client)
            return;
        // Activation is reached only when both ports exist. Directions are the client's own: "out"
        // is a source that the editor can read from.
        ok = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0) &&
             jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0) &&
             jack_activate(client) == 0;
    }
    ~ClientAhead() {
        if (client)
            jack_client_close(client);
    }
    ClientAhead(const ClientAhead&) = delete;
    ClientAhead& operator=(const ClientAhead&) = delete;
    bool ready() const { return client && ok; }

private:
    jack_client_t* client = nullptr;
    bool ok = false;
};

// Loading a layout or a ports-changed notice refreshes the port lists and selects the ports
// again: the open ones stay connected, a port that moved is opened at its new place.
TEST_F(PortConnectionsOverJack, AfterARefreshTheOpenPortStaysConnectedAndAMovedOneIsOpenedAgain) {
    ASSERT_TRUE(jack.running());
    // The instrument leaves first so that the other client registers its ports before the
    // instrument's come back. This order puts those ports ahead of the instrument's in the lists.
    usb.leave();
    auto ahead = std::make_unique<ClientAhead>();
    ASSERT_TRUE(ahead->ready());
    ASSERT_TRUE(usb.arrive());
    ConnectionWatch watch;
    ASSERT_TRUE(watch.ready());
    host_test::DeviceHost host;
    ASSERT_EQ(host.root->VST_MPConnect(), S_OK);
    TInputOutput* pair = host.root->inputOutput(1);
    const std::array<QUuid, 2> chosen = instrumentPort(*pair);
    ASSERT_FALSE(chosen[0].isNull() || chosen[1].isNull());
    pair->selectPorts(chosen.data(), 1);
    ASSERT_EQ(pair->portIdentity(0), chosen[0]);
    const std::int64_t number = pair->inputPortNumber();
    // Sends the identity request through the pair and waits until the instrument has heard it. The
    // recorded messages are cleared first, so an earlier call can't satisfy this one.
    const auto talks = [&] {
        instrument.forget();
        const unsigned char identityRequest[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
        return pair->write(6, identityRequest) && instrument.waitForMessages(1);
    };
    ASSERT_TRUE(talks());

    // Notices from opening the ports may still be on their way. Settling first keeps them out of
    // the count taken next.
    ASSERT_TRUE(watch.settle());
    const int before = watch.disconnections();
    // The lists are built anew but the ports are where they were, so selecting them again must not
    // cause a single disconnection.
    pair->updatePortInformation();
    pair->selectPorts(chosen.data(), 1);
    ASSERT_TRUE(watch.settle());
    EXPECT_EQ(watch.disconnections(), before) << "the open ports were closed and opened again";
    EXPECT_EQ(pair->portIdentity(0), chosen[0]);
    EXPECT_EQ(pair->portIdentity(1), chosen[1]);
    EXPECT_EQ(pair->inputPortNumber(), number);
    EXPECT_TRUE(talks());

    // The client ahead goes: the instrument's ports move up the lists.
    ahead.reset();
    pair->updatePortInformation();
    pair->selectPorts(chosen.data(), 1);
    ASSERT_TRUE(watch.settle());
    // With the client ahead gone, the instrument's input has a lower place and so another number,
    // while its identity stays the same.
    EXPECT_NE(pair->inputPortNumber(), number);
    // The port has to be closed at its old place and opened at the new one, so the count must
    // rise. The old connection alone would leave it unchanged.
    EXPECT_GT(watch.disconnections(), before) << "the moved ports were not opened again";
    EXPECT_EQ(pair->portIdentity(0), chosen[0]);
    EXPECT_TRUE(talks());
}

} // namespace
