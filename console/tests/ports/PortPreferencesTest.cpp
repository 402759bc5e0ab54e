// The port preferences becoming open ports, and the registry of the ports the instances of the
// process use: on the in-process MIDI system with the host's port pairs and the transport.
#include "console/maps/EditorValues.h"
#include "console/ports/PortRegistry.h"
#include "console/tests/support/FakeHBusNetwork.h"
#include "console/tests/support/PortSetup.h"
#include "console/vocabulary/DeviceAddresses.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

using namespace console_test;

// A plug-in host that records where the plug-in's MIDI output is routed.
class HostOutputRecorder : public RecordingPluginSide {
public:
    HostOutputRecorder() : RecordingPluginSide(VSTHostType::kHostTypeDAW) {}
    // A null identifier is recorded as an empty string, because building a std::string from a null
    // pointer is undefined.
    void setMidiOutPort(const char* identifier) override {
        midiOutPorts.emplace_back(identifier ? identifier : "");
    }
    std::vector<std::string> midiOutPorts;
};

// Members are built in the order they are declared: application, server, port environment,
// instrument. The constructor body therefore handles pending Qt events once the instrument exists,
// and the destructor body releases the server while instrument and environment are still alive.
// Keep this order when adding members.
class PortPreferencesTest : public ::testing::Test {
protected:
    PortPreferencesTest() { application.processEvents(); }
    ~PortPreferencesTest() override { server->release(); }

    // Preferences that name the instrument's ports as the user chose them: port 1 for the
    // channel messages, port 4 for the traffic with the instrument.
    void storeInstrumentPorts(HostPreferences& prefs, const EditorInstance& editor, int client) {
        // 573 is the port type of the traffic with the instrument: 0 here, 2 for the network's
        // asynchronous port.
        prefs.setProperty(573, 0);
        // In bridgedPortName, true asks for the input and false for the output. 569 and 570 hold
        // the input and output for the channel messages, 574 and 575 those for the traffic with
        // the instrument.
        prefs.setProperty(569, identityText(editor.port(bridgedPortName(client, true, 1))));
        prefs.setProperty(570, identityText(editor.port(bridgedPortName(client, false, 1))));
        prefs.setProperty(574, identityText(editor.port(bridgedPortName(client, true, 4))));
        prefs.setProperty(575, identityText(editor.port(bridgedPortName(client, false, 4))));
        // The names back up the identities in 574 and 575: when an identity matches no port, the
        // name can still find it.
        prefs.setProperty(576, bridgedPortName(client, true, 4));
        prefs.setProperty(577, bridgedPortName(client, false, 4));
    }
    // The registry keeps a list, not a set, so a port that two instances share counts twice.
    static int usingCount(const QUuid& port) {
        return static_cast<int>(PortRegistry::snapshot().usingMIDI.count(port));
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    FreshPortEnvironment environment;
    BridgedUsbInstrument instrument{24};
};

TEST_F(PortPreferencesTest, StoredPortsOpenRegisterAndCarryTheTrafficAndTheDeviceNumberIsSet) {
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    storeInstrumentPorts(prefs, editor, 24);
    prefs.setProperty(0, 5);

    ASSERT_EQ(editor.api->MAPI_setPortsFromPreferences(false), S_OK);
    // The first index is the pair (0 channel messages, 1 traffic with the instrument), the second
    // the direction (0 input, 1 output), as in the calls of portIdentity and currentPort below.
    const QUuid expected[2][2] = {
        {editor.port(bridgedPortName(24, true, 1)), editor.port(bridgedPortName(24, false, 1))},
        {editor.port(bridgedPortName(24, true, 4)), editor.port(bridgedPortName(24, false, 4))}};
    const HostPortPair* pairs[2] = {&editor.midi, &editor.editor};
    for (int pair = 0; pair < 2; ++pair)
        for (int direction = 0; direction < 2; ++direction) {
            // A missing port must fail here: a null expectation would match the null identity of a
            // pair that opened nothing.
            EXPECT_FALSE(expected[pair][direction].isNull());
            EXPECT_EQ(pairs[pair]->portIdentity(direction), expected[pair][direction]);
            EXPECT_EQ(editor.api->currentPort(pair, direction), expected[pair][direction]);
            EXPECT_EQ(usingCount(expected[pair][direction]), 1);
        }
    // Preference 0 was stored as 5 before the call, so applying the ports has to bring the device
    // number into the system parameters as well.
    EXPECT_EQ(editor.api->MAPI_getIndParam(DeviceAddresses::kSystemParam8, 24, 0, false, nullptr),
              5);

    // A complete MIDI identity request from F0 to F7, addressed to every device by 7F. As traffic
    // with the instrument it must leave through port 4 and leave port 1 silent.
    const unsigned char identityRequest[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    ASSERT_EQ(editor.api->MAPI_writeMIDI(identityRequest, 6), S_OK);
    EXPECT_EQ(instrument.receivedOn(4).size(), 1u);
    EXPECT_TRUE(instrument.receivedOn(1).empty());
}

TEST_F(PortPreferencesTest, APortAnotherInstanceUsesIsLeftAndClearedOnlyWhenChecked) {
    HostPreferences firstPrefs, secondPrefs;
    EditorInstance first(&firstPrefs);
    storeInstrumentPorts(firstPrefs, first, 24);
    ASSERT_EQ(first.api->MAPI_setPortsFromPreferences(false), S_OK);
    const QUuid output = first.port(bridgedPortName(24, false, 1));
    const QUuid input = first.port(bridgedPortName(24, true, 1));

    {
        // Unchecked, two instances share the port: it stands in the registry twice, and one
        // release gives back one entry.
        EditorInstance second(&secondPrefs);
        // The second instance stores the very ports the first one has open, so the unchecked call
        // below has to share them.
        storeInstrumentPorts(secondPrefs, second, 24);
        ASSERT_EQ(second.api->MAPI_setPortsFromPreferences(false), S_OK);
        EXPECT_EQ(second.midi.portIdentity(1), output);
        EXPECT_EQ(usingCount(output), 2);
    }
    // The second instance is destroyed at the end of the block and takes its entry along; the one
    // left belongs to the first.
    EXPECT_EQ(usingCount(output), 1);

    EditorInstance third(&secondPrefs);
    third.renewPortLists();
    // The first instance still holds the outputs of ports 1 and 4, and secondPrefs still names
    // them, so the checked call meets a conflict in both pairs.
    ASSERT_EQ(third.api->MAPI_setPortsFromPreferences(true), S_OK);
    // A cleared preference holds the text of the null identity, not an empty string.
    EXPECT_EQ(secondPrefs.getProperty(570).toString(), identityText(QUuid()));
    EXPECT_EQ(third.midi.portIdentity(1), QUuid());
    // Only an instance's output is exclusive: the input is opened all the same.
    EXPECT_EQ(third.midi.portIdentity(0), input);
    EXPECT_EQ(secondPrefs.getProperty(575).toString(), identityText(QUuid()));
    EXPECT_EQ(third.editor.portIdentity(1), QUuid());
    // The refused output adds no entry for the third instance: the count is still the first
    // instance's one.
    EXPECT_EQ(usingCount(output), 1);
}

TEST_F(PortPreferencesTest, AStoredPortIsFoundByIdentityOrNameAndBadValuesOpenNothing) {
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    const QUuid port4 = editor.port(bridgedPortName(24, true, 4));
    // A fresh random identity is well formed but matches no port.
    const QString stale = identityText(QUuid::createUuid());
    struct Case {
        QString storedIdentity;
        QString storedName;
        QUuid opened;
        QString identityAfter; // the preference once applied
    };
    // The rows run in turn on one instance, so their order matters. The second row leaves port 4
    // open; the third then also shows that a lookup without a result gives the old port back, its
    // count falling from 1 to 0.
    const Case cases[] = {
        {identityText(port4), QString(), port4, identityText(port4)},
        // The port came back under another identity: its name finds it.
        {stale, bridgedPortName(24, true, 4), port4, identityText(port4)},
        {stale, QStringLiteral("no such port"), QUuid(), stale},
        {QStringLiteral("not an identity"), QString(), QUuid(), QStringLiteral("not an identity")},
        {QString(), QString(), QUuid(), QString()},
    };
    editor.renewPortLists();
    for (const Case& c : cases) {
        prefs.setProperty(573, 0);
        prefs.setProperty(574, c.storedIdentity);
        prefs.setProperty(576, c.storedName);
        // Finding no port is no error here: the call answers S_OK and the pair ends up with the
        // null identity.
        EXPECT_EQ(editor.api->setEditorPortsFromPref(false), S_OK)
            << c.storedIdentity.toStdString();
        EXPECT_EQ(editor.editor.portIdentity(0), c.opened) << c.storedIdentity.toStdString();
        // The stored identity is rewritten when the name finds the port. If nothing is found, the
        // old text stays, even when it is no valid identity.
        EXPECT_EQ(prefs.getProperty(574).toString(), c.identityAfter)
            << c.storedIdentity.toStdString();
        EXPECT_EQ(usingCount(port4), c.opened.isNull() ? 0 : 1) << c.storedIdentity.toStdString();
    }
}

TEST_F(PortPreferencesTest, InAPluginHostTheHostsOutputIsHandedOnAndTheEditorPairHasItsOwnIds) {
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    HostOutputRecorder daw;
    editor.api->MAPI_setVSTConnectInterface(&daw);
    // With a plug-in host connected, the editor pair comes from 521, 522 and 523 in place of 573,
    // 574 and 575, and 558 names the host's output.
    prefs.setProperty(521, 0);
    prefs.setProperty(558, QStringLiteral("host-out-7"));
    prefs.setProperty(522, identityText(editor.port(bridgedPortName(24, true, 4))));
    prefs.setProperty(523, identityText(editor.port(bridgedPortName(24, false, 4))));
    ASSERT_EQ(editor.api->MAPI_setPortsFromPreferences(false), S_OK);
    EXPECT_EQ(daw.midiOutPorts, std::vector<std::string>({"host-out-7"}));
    EXPECT_EQ(editor.editor.portIdentity(1), editor.port(bridgedPortName(24, false, 4)));
    EXPECT_EQ(editor.midi.portIdentity(1), QUuid()) << "the MIDI pair is the host's";
    const PortRegistry registry = PortRegistry::snapshot();
    EXPECT_EQ(registry.usingVSTMIDI, QStringList({"host-out-7"}));
    // These are the editor pair's input and output. The host's output is listed by name in
    // usingVSTMIDI and adds nothing here.
    EXPECT_EQ(registry.usingMIDI.size(), 2);
    // daw is declared after editor and so is destroyed first. Detaching it keeps the editor from
    // holding a pointer to a dead object.
    editor.api->MAPI_setVSTConnectInterface(nullptr);
}

TEST_F(PortPreferencesTest, WithoutPreferencesOrPairsNothingIsApplied) {
    EditorInstance editor(nullptr);
    EXPECT_EQ(editor.api->MAPI_setPortsFromPreferences(true), E_FAIL);
    EXPECT_EQ(editor.api->setMIDIPortsFromPref(false), E_FAIL);
    EXPECT_EQ(editor.api->setEditorPortsFromPref(false), E_FAIL);
    HostPreferences prefs;
    // Now there are preferences, but null pointers stand where the pairs would be associated, so
    // there is nothing to open ports on.
    editor.api->MAPI_associate(nullptr, &prefs, 0, nullptr);
    editor.api->MAPI_associate(nullptr, &prefs, 1, nullptr);
    prefs.setProperty(574, QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    EXPECT_EQ(editor.api->setMIDIPortsFromPref(false), E_FAIL);
    EXPECT_EQ(editor.api->setEditorPortsFromPref(false), E_FAIL);
    // A failed call leaves the preference as it was, unlike a checked conflict, which clears it.
    EXPECT_EQ(prefs.getProperty(574).toString(), "{00000000-0000-0000-0000-000000000001}");
    EXPECT_TRUE(PortRegistry::snapshot().usingMIDI.isEmpty());
}

TEST_F(PortPreferencesTest, TheRegistryFollowsEachChangeAndTakingAPortEndsItsReservation) {
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    // portChange is tested for its bookkeeping alone, so random identities will do; no port has to
    // carry them.
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), other = QUuid::createUuid();
    const QUuid pair[2] = {a, b};
    editor.api->portChange(pair, 1);
    {
        // Touching the process-wide registry directly needs the port mutex. The inner block gives
        // it up before portChange runs again.
        QMutexLocker lock(&J5VMemAPIConstants::portMutex());
        PortRegistry::process().usingMIDI.append(other);
        PortRegistry::process().reservedMIDI = {QUuid(), a};
        PortRegistry::process().reservedASync = {AsyncPortKey{7, 1}};
        PortRegistry::process().reservedVSTMIDI = {QStringLiteral("host out")};
    }
    // The same ports again move to the end and are no longer reserved.
    editor.api->portChange(pair, 1);
    PortRegistry registry = PortRegistry::snapshot();
    // The list was a, b, other. The second change takes out a and b and appends them again, which
    // gives other, a, b.
    EXPECT_EQ(registry.usingMIDI, QList<QUuid>({other, a, b}));
    // Taking a ended its reservation; the null entry matched neither a nor b and stays.
    EXPECT_EQ(registry.reservedMIDI, QList<QUuid>({QUuid()}));

    editor.api->asyncChange(7, 1);
    editor.api->vstPortChange(QStringLiteral("host out"));
    registry = PortRegistry::snapshot();
    EXPECT_EQ(registry.usingASync, QList<AsyncPortKey>({AsyncPortKey{7, 1}}));
    EXPECT_TRUE(registry.reservedASync.isEmpty());
    EXPECT_EQ(registry.usingVSTMIDI, QStringList({"host out"}));
    EXPECT_TRUE(registry.reservedVSTMIDI.isEmpty());

    // No device: the old port goes and nothing comes.
    editor.api->asyncChange(0, 5);
    editor.api->vstPortChange(QString());
    // Default-constructed QUuids are null, which here means no port in either direction.
    const QUuid none[2];
    editor.api->portChange(none, 1);
    registry = PortRegistry::snapshot();
    EXPECT_TRUE(registry.usingASync.isEmpty());
    EXPECT_TRUE(registry.usingVSTMIDI.isEmpty());
    EXPECT_EQ(registry.usingMIDI, QList<QUuid>({other}));
    // The change to null identities also removes the null reservation that the change to a and b
    // had left.
    EXPECT_TRUE(registry.reservedMIDI.isEmpty());
}

// The network's asynchronous port (port type 2), on a machine that has the instrument on its
// FireWire network; the network is there before the editor instance starts.
class AsyncPortPreferencesTest : public PortPreferencesTest {
protected:
    AsyncPortPreferencesTest() { network.addDevice(0x20, "KORAL-RACK QX", {100, 100}); }
    FakeHBusNetwork network;
};

TEST_F(AsyncPortPreferencesTest, TheStoredPortOpensByNumbersOrNameAndReplacesTheUsbPorts) {
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    QStringList list;
    ASSERT_EQ(editor.api->MAPI_getAsyncPortNameList(list), S_OK);
    ASSERT_EQ(list.size(), 3);
    storeInstrumentPorts(prefs, editor, 24);
    // The USB ports are opened first, so that the null identities checked below prove they were
    // replaced.
    ASSERT_EQ(editor.api->setEditorPortsFromPref(false), S_OK);
    ASSERT_FALSE(editor.editor.portIdentity(1).isNull());

    struct Case {
        qulonglong guid;
        uint portId;
        QString name;
        AsyncPortKey opened;
    };
    const Case cases[] = {
        {0x20, 2, QStringLiteral("old name"), {0x20, 2}},
        // The numbers no longer open, the name does; the numbers stored stay.
        {0x99, 7, list.at(1), {0x20, 1}},
    };
    // The first row opens by its numbers although its name is outdated. In the second, 0x99 and 7
    // match nothing, and the name at index 1 leads to port 1 of device 0x20.
    for (const Case& c : cases) {
        prefs.setProperty(573, 2);
        prefs.setProperty(579, c.guid);
        prefs.setProperty(580, c.portId);
        prefs.setProperty(581, c.name);
        EXPECT_EQ(editor.api->setEditorPortsFromPref(false), S_OK);
        EXPECT_EQ(editor.editor.portIdentity(0), QUuid());
        EXPECT_EQ(editor.editor.portIdentity(1), QUuid());
        EXPECT_EQ(PortRegistry::snapshot().usingASync, QList<AsyncPortKey>({c.opened}));
        EXPECT_EQ(prefs.getProperty(579).toULongLong(), c.guid);
        EXPECT_EQ(prefs.getProperty(580).toUInt(), c.portId);
        // The name preference must become the listed name of the port that opened, so "old name"
        // is replaced. An index left at -1 would make value() give an empty string.
        int index = -1;
        std::uint64_t guid = c.opened.deviceGuid;
        editor.api->MAPI_getAsyncPortIndex(index, guid, c.opened.portId);
        EXPECT_EQ(prefs.getProperty(581).toString(), list.value(index));
    }

    // Neither numbers nor name: it fails and still counts as this instance's port.
    prefs.setProperty(579, 0x99);
    // 580 still holds 7 from the last case, so the numbers tried are 0x99 and 7.
    prefs.setProperty(581, QStringLiteral("gone"));
    EXPECT_EQ(editor.api->setEditorPortsFromPref(false), E_FAIL);
    EXPECT_EQ(PortRegistry::snapshot().usingASync, QList<AsyncPortKey>({AsyncPortKey{0x99, 7}}));

    // Checked, a port another instance holds is cleared.
    {
        QMutexLocker lock(&J5VMemAPIConstants::portMutex());
        // A reservation entered by hand plays the part of the other instance.
        PortRegistry::process().reservedASync.append(AsyncPortKey{0x20, 1});
    }
    prefs.setProperty(579, 0x20);
    prefs.setProperty(580, 1);
    // A cleared port counts as success, whereas the port that could not be found above gave
    // E_FAIL. The failed entry for 0x99 leaves the registry too.
    EXPECT_EQ(editor.api->setEditorPortsFromPref(true), S_OK);
    EXPECT_EQ(prefs.getProperty(579).toULongLong(), 0u);
    EXPECT_EQ(prefs.getProperty(580).toUInt(), 0u);
    EXPECT_TRUE(PortRegistry::snapshot().usingASync.isEmpty());
}

TEST_F(PortPreferencesTest, AnAudioIdentifierFindsItsPortExactlyOrNormalised) {
    J5VIMemAPI_vst_rack_qx* api = makeDeviceMemApi();
    // Two ports share the name "Out 12", so the name alone cannot tell them apart; the identifiers
    // differ in the part before the bar and in the dash.
    const std::vector<VSTiAudioPort::AudioPortInfo> ports = {
        {"Out 12", "Dev|Out - 12"}, {"Out 12", "Other|Out 12"}, {"Main", "Main L"}};
    struct Case {
        const char* identifier;
        int expected;
    };
    // "Other|Out 12" equals the second identifier exactly. "Out - 12" lacks the device part and
    // still finds port 0, and "X|Main L" finds "Main L" despite its unknown device. A device with
    // nothing after the bar, or an empty identifier, gives -1.
    for (const Case& c : {Case{"Other|Out 12", 1}, Case{"Out - 12", 0}, Case{"X|Main L", 2},
                          Case{"Out 13", -1}, Case{"Dev|", -1}, Case{"", -1}})
        EXPECT_EQ(api->getAudioInputPortFromIdentifier(&ports, c.identifier), c.expected)
            << c.identifier;
    EXPECT_EQ(api->getAudioInputPortFromIdentifier(nullptr, "Out 12"), -1);
    // The object came from makeDeviceMemApi without an owner to release it, so the test gives it
    // back itself.
    api->Release();
}

} // namespace
