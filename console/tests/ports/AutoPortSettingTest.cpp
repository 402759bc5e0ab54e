// The automatic port setting: each editor instance of the process finds a free instrument by
// its ports' names, on the in-process MIDI system with the host's port pairs.
#include "console/maps/EditorValues.h"
#include "console/ports/PortRegistry.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/FakeHBusNetwork.h"
#include "console/tests/support/PortSetup.h"
#include "platform/midi/virtual/VirtualEndpoints.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

namespace {

using namespace console_test;

class AutoPortSettingTest : public ::testing::Test {
protected:
    ~AutoPortSettingTest() override { server->release(); }

    // What the setting wrote for the instrument of that bridge client number: the ports' names
    // as the lists show them.
    static void expectUsbChoice(const HostPreferences& prefs, const EditorInstance& editor,
                                int client) {
        EXPECT_EQ(prefs.getProperty(573).toInt(), 0);
        EXPECT_EQ(prefs.getProperty(570).toString(),
                  identityText(editor.port(bridgedPortName(client, false, 1))));
        EXPECT_EQ(prefs.getProperty(572).toString(),
                  QStringLiteral("KORAL-R QX [%1] Out 1").arg(client));
        EXPECT_EQ(prefs.getProperty(574).toString(),
                  identityText(editor.port(bridgedPortName(client, true, 4))));
        EXPECT_EQ(prefs.getProperty(576).toString(),
                  QStringLiteral("KORAL-R QX [%1] In 4").arg(client));
        EXPECT_EQ(prefs.getProperty(575).toString(),
                  identityText(editor.port(bridgedPortName(client, false, 4))));
        EXPECT_EQ(prefs.getProperty(577).toString(),
                  QStringLiteral("KORAL-R QX [%1] Out 4").arg(client));
        EXPECT_EQ(prefs.getProperty(578).toString(), QStringLiteral("KORAL-R QX [%1]").arg(client));
    }

    QApplication& application = testApplication();
    CAppServervst_rack_qx* server = CAppServervst_rack_qx::Instance(this);
    FreshPortEnvironment environment;
    // Created before the instances: the network's plug-in is looked for when one starts.
    FakeHBusNetwork network;
};

TEST_F(AutoPortSettingTest, EachInstanceTakesAFreeInstrumentUntilNoneIsLeft) {
    BridgedUsbInstrument one{24}, two{28};
    HostPreferences firstPrefs, secondPrefs, thirdPrefs;
    EditorInstance first(&firstPrefs);
    ASSERT_TRUE(first.api->MAPI_portPrefsAutoSettting());
    expectUsbChoice(firstPrefs, first, 24);
    const QList<QUuid> chosen = {first.port(bridgedPortName(24, false, 1)),
                                 first.port(bridgedPortName(24, true, 4)),
                                 first.port(bridgedPortName(24, false, 4))};
    EXPECT_EQ(PortRegistry::snapshot().reservedMIDI, chosen);
    ASSERT_EQ(first.api->MAPI_setPortsFromPreferences(false), S_OK);
    EXPECT_TRUE(PortRegistry::snapshot().reservedMIDI.isEmpty());
    EXPECT_EQ(first.editor.portIdentity(0), chosen.at(1));

    // Another instance with the same stored ports still looks, since one is in use.
    EditorInstance second(&secondPrefs);
    for (int id : {573, 569, 570, 574, 575, 576, 577})
        secondPrefs.setProperty(id, firstPrefs.getProperty(id));
    second.api->MAPI_reflectionMidiAudioPortPreferences(true);
    expectUsbChoice(secondPrefs, second, 28);
    EXPECT_EQ(second.editor.portIdentity(1), second.port(bridgedPortName(28, false, 4)));

    // Nothing is free: the stored ports that others hold are cleared and the instance waits.
    EditorInstance third(&thirdPrefs);
    for (int id : {573, 569, 570, 574, 575, 576, 577})
        thirdPrefs.setProperty(id, firstPrefs.getProperty(id));
    EXPECT_FALSE(third.api->MAPI_portPrefsAutoSettting());
    third.api->MAPI_reflectionMidiAudioPortPreferences(true);
    for (int id : {570, 574, 575})
        EXPECT_EQ(thirdPrefs.getProperty(id).toString(), identityText(QUuid())) << id;
    EXPECT_EQ(third.editor.portIdentity(0), QUuid());
    EXPECT_TRUE(J5VIMemAPI_vst_rack_qx::waitingMemAPIs().contains(third.api));
}

TEST_F(AutoPortSettingTest, StoredPortsOfAFreshDocumentAreKeptWhileTheyCanBeFound) {
    BridgedUsbInstrument one{24}, two{28};
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    prefs.setProperty(573, 0);
    prefs.setProperty(570, identityText(editor.port(bridgedPortName(28, false, 1))));
    prefs.setProperty(574, identityText(editor.port(bridgedPortName(28, true, 4))));
    prefs.setProperty(575, identityText(editor.port(bridgedPortName(28, false, 4))));
    ASSERT_TRUE(editor.api->qself()->isNewDocument());

    struct Case {
        QString editorInput;
        QString editorInputName;
        bool automatic;
    };
    const QString unknown = identityText(QUuid::createUuid());
    const Case cases[] = {
        {prefs.getProperty(574).toString(), QString(), false},
        // Not known by its identity, but by its name.
        {unknown, bridgedPortName(28, true, 4), false},
        {unknown, QStringLiteral("KORAL-R QX MIDI 4"), true},
        {QStringLiteral("garbage"), QString(), true},
    };
    for (const Case& c : cases) {
        prefs.setProperty(574, c.editorInput);
        prefs.setProperty(576, c.editorInputName);
        EXPECT_EQ(editor.api->MAPI_portPrefsAutoSettting(), c.automatic)
            << c.editorInputName.toStdString();
        if (c.automatic)
            expectUsbChoice(prefs, editor, 24);
        QMutexLocker lock(&J5VMemAPIConstants::portMutex());
        PortRegistry::process().reservedMIDI.clear();
    }
}

TEST_F(AutoPortSettingTest, AnEditedOrSavedDocumentKeepsItsMissingPorts) {
    BridgedUsbInstrument one{24};
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    prefs.setProperty(574, identityText(QUuid::createUuid()));
    editor.api->MAPI_setIndParam(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0, 1, ~0u,
                                 IMemAPI::kPostNotify);
    EXPECT_FALSE(editor.api->MAPI_portPrefsAutoSettting());
    EXPECT_TRUE(PortRegistry::snapshot().reservedMIDI.isEmpty());
}

TEST_F(AutoPortSettingTest, InAPluginHostTheInstrumentsMidiOutputIsOneTheHostOffers) {
    BridgedUsbInstrument one{24};
    // The host lists the system's outputs under its own identifiers, and one of its own.
    RecordingPluginSide daw{VSTHostType::kHostTypeDAW};
    HostPreferences prefs;
    EditorInstance editor(&prefs);
    editor.api->MAPI_setVSTConnectInterface(&daw);
    const QString port1 = bridgedPortName(24, false, 1);
    const QString synth = QStringLiteral("Synthé Ausgang");
    daw.midiOutputs = {{synth.toStdString(), "host-7"},
                       {port1.toStdString(), "host-24-1"},
                       {bridgedPortName(24, false, 4).toStdString(), "host-24-4"}};

    // Without the host's list the instrument lacks its output 1 and nothing is chosen.
    EXPECT_FALSE(editor.api->MAPI_portPrefsAutoSettting());
    CMidiPortNameManager& manager = *editor.api->MAPI_getMidiPortNameManager();
    EXPECT_TRUE(manager.getMergedPortNameList().at(1).startsWith(QStringLiteral("! ")));

    daw.offersMidiOutputs = true;
    ASSERT_TRUE(editor.api->MAPI_portPrefsAutoSettting());
    EXPECT_EQ(
        manager.getVSTOutRealPortNameList(),
        QStringList({QStringLiteral("Not Assigned"), synth, port1, bridgedPortName(24, false, 4)}));
    EXPECT_EQ(manager.getMergedPortNameList(),
              QStringList({QStringLiteral("Not Assigned"), QStringLiteral("KORAL-R QX [24]")}));
    EXPECT_EQ(prefs.getProperty(521).toInt(), 0);
    EXPECT_EQ(prefs.getProperty(558).toString(), QStringLiteral("host-24-1"));
    EXPECT_EQ(prefs.getProperty(12).toString(), manager.getVSTOutPortNameList().at(2));
    EXPECT_EQ(prefs.getProperty(522).toString(),
              identityText(editor.port(bridgedPortName(24, true, 4))));
    EXPECT_EQ(prefs.getProperty(523).toString(),
              identityText(editor.port(bridgedPortName(24, false, 4))));
    EXPECT_EQ(PortRegistry::snapshot().reservedVSTMIDI, QStringList({"host-24-1"}));
    editor.api->MAPI_setVSTConnectInterface(&editor.standalone);
}

TEST_F(AutoPortSettingTest, AFreeNetworkInstrumentIsPreferredWithItsFirstFreeMidiOutput) {
    BridgedUsbInstrument usb{24};
    // The network's MIDI ports of two instruments, as their driver names them.
    MidiSys_vst_rack_qx::VirtualDestination firstMain("KORAL-RACK QX", "Main",
                                                      [](const unsigned char*, int) {});
    MidiSys_vst_rack_qx::VirtualDestination secondMain("KORAL-RACK QX(2)", "Main",
                                                       [](const unsigned char*, int) {});
    network.addDevice(0x20, "KORAL-RACK QX", {100});
    auto& held = network.addDevice(0x30, "KORAL-RACK QX", {100});
    held.ports.front()->heldElsewhere = true;
    network.addDevice(0x40, "KORAL-RACK QX", {100});

    HostPreferences firstPrefs, secondPrefs;
    EditorInstance first(&firstPrefs);
    QStringList ports;
    first.api->MAPI_getAsyncPortNameList(ports);
    ASSERT_EQ(ports.size(), 4);
    ASSERT_TRUE(first.api->MAPI_portPrefsAutoSettting());
    EXPECT_EQ(firstPrefs.getProperty(573).toInt(), 2);
    const QUuid firstOutput = first.midi.portIdentity(QStringLiteral("KORAL-RACK QX Main"), true);
    EXPECT_EQ(firstPrefs.getProperty(583).toString(), identityText(firstOutput));
    EXPECT_EQ(firstPrefs.getProperty(585).toString(), "KORAL-RACK QX Main");
    EXPECT_EQ(firstPrefs.getProperty(586).toString(), QString());
    EXPECT_EQ(firstPrefs.getProperty(579).toULongLong(), 0x20u);
    EXPECT_EQ(firstPrefs.getProperty(580).toUInt(), 1u);
    EXPECT_EQ(firstPrefs.getProperty(581).toString(), ports.at(1));

    // The held port is listed as incomplete and skipped; the next instrument and output follow.
    EditorInstance second(&secondPrefs);
    ASSERT_TRUE(second.api->MAPI_portPrefsAutoSettting());
    EXPECT_EQ(secondPrefs.getProperty(585).toString(), "KORAL-RACK QX(2) Main");
    EXPECT_EQ(secondPrefs.getProperty(579).toULongLong(), 0x40u);
    PortRegistry registry = PortRegistry::snapshot();
    EXPECT_EQ(registry.reservedASync,
              QList<AsyncPortKey>({AsyncPortKey{0x20, 1}, AsyncPortKey{0x40, 1}}));
    EXPECT_EQ(registry.reservedMIDI,
              QList<QUuid>({firstOutput, second.midi.portIdentity("KORAL-RACK QX(2) Main", true)}));

    // No free network port: the USB instrument is taken.
    HostPreferences thirdPrefs;
    EditorInstance third(&thirdPrefs);
    ASSERT_TRUE(third.api->MAPI_portPrefsAutoSettting());
    expectUsbChoice(thirdPrefs, third, 24);
}

TEST_F(AutoPortSettingTest, WhenEveryNetworkOutputIsTakenNoneIsSet) {
    MidiSys_vst_rack_qx::VirtualDestination main("KORAL-RACK QX", "Main",
                                                 [](const unsigned char*, int) {});
    network.addDevice(0x20, "KORAL-RACK QX", {100, 100});
    HostPreferences firstPrefs, secondPrefs;
    EditorInstance first(&firstPrefs), second(&secondPrefs);
    ASSERT_TRUE(first.api->MAPI_portPrefsAutoSettting());
    ASSERT_TRUE(second.api->MAPI_portPrefsAutoSettting());
    EXPECT_EQ(secondPrefs.getProperty(579).toULongLong(), 0x20u);
    EXPECT_EQ(secondPrefs.getProperty(580).toUInt(), 2u);
    EXPECT_EQ(secondPrefs.getProperty(583).toString(), identityText(QUuid()));
    EXPECT_EQ(secondPrefs.getProperty(585).toString(), QString());
    EXPECT_EQ(PortRegistry::snapshot().reservedMIDI.size(), 1);
}

} // namespace
