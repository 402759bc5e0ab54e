// The memory API's side of the plug-in host: the host's audio ports and the automatic
// assignment of the sixteen outputs, the connection tests, what passes through to the plug-in
// side, and the mode change and synchronisation the plug-in side asks for.
#include "console/ports/HostAudioPorts.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/TransportPortPair.h"

#include <QSignalSpy>

#include <thread>

using namespace console_test;
using VSTiAudioPort::AudioPortInfo;

namespace {

class HostConnectionTest : public ConsoleFixture {
protected:
    HostConnectionTest() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        api->MAPI_setVSTConnectInterface(&plugin);
        plugin.offersAudioPorts = true;
        plugin.audioPorts = {{"Built-in L", "sys:L"},
                             {"KORAL-RACK QX(2) 1", "qx2:1"},
                             {"KORAL-RACK QX Main R", "qx:R"},
                             {"KORAL-RACK QX Main L", "qx:L"},
                             {"KORAL-RACK QX 2 Main L", "qx2:L"}};
    }
    ~HostConnectionTest() override {
        api->MAPI_setVSTConnectInterface(nullptr);
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }

    using Table = AudioPortInfo[16];
    int autoSet(const QList<AudioPortInfo>& list, Table& table) {
        return api->MAPI_getAudioPortAutoSetList(list, &table);
    }
    static std::vector<std::string> identifiers(const Table& table) {
        std::vector<std::string> out;
        for (const AudioPortInfo& port : table)
            out.push_back(port.identifier);
        return out;
    }
    // The given identifiers first, "Not Assigned" for the other outputs.
    static std::vector<std::string> assigned(std::vector<std::string> head) {
        head.resize(16, HostAudioPorts::kNotAssigned);
        return head;
    }

    SettingsPrefs prefs;
    RecordingPluginSide plugin{VSTHostType::kHostTypeDAW};
};

} // namespace

TEST_F(HostConnectionTest, TheFirstOwnPortsInstanceTakesTheOutputsOfItsNames) {
    Table table;
    const QList<AudioPortInfo> sorted =
        api->MAPI_getSortedAudioPortList(api->MAPI_getAudioPortList());
    EXPECT_EQ(autoSet(sorted, table), 0);
    EXPECT_EQ(identifiers(table), assigned({"qx:L", "qx:R"}));
    EXPECT_EQ(table[0].name, "KORAL-RACK QX Main L");
    EXPECT_EQ(table[2].name, HostAudioPorts::kNotAssigned);
}

TEST_F(HostConnectionTest, AListWithoutOwnPortsAssignsNothingButFillsTheTable) {
    plugin.audioPorts = {{"Built-in L", "sys:L"}, {"KORAL-RACK QX Main L", "qx:L"}};
    // Not sorted: record 1 is the host's own port.
    QList<AudioPortInfo> list{HostAudioPorts::notAssigned()};
    for (const AudioPortInfo& port : plugin.audioPorts)
        list.append(port);
    Table table;
    EXPECT_EQ(autoSet(list, table), 1);
    EXPECT_EQ(identifiers(table), assigned({}));
}

TEST_F(HostConnectionTest, AnAssignmentItCannotMakeLeavesTheTableAlone) {
    Table table;
    table[3] = {"kept", "kept"};
    EXPECT_EQ(autoSet({HostAudioPorts::notAssigned()}, table), static_cast<int>(E_FAIL));
    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(autoSet(api->MAPI_getSortedAudioPortList(&plugin.audioPorts), table),
              static_cast<int>(E_FAIL));
    EXPECT_EQ(table[3].identifier, "kept");
}

TEST_F(HostConnectionTest, AudioOutputsAreConnectedWhenAPreferenceNamesAnOfferedPort) {
    EXPECT_FALSE(api->MAPI_isAudioPortConnection());
    prefs.setProperty(HostAudioPorts::kOutputPreference + 5, QStringLiteral("gone"));
    EXPECT_FALSE(api->MAPI_isAudioPortConnection());
    prefs.setProperty(HostAudioPorts::kOutputPreference + 15, QStringLiteral("qx2:1"));
    EXPECT_TRUE(api->MAPI_isAudioPortConnection());
    // Identifiers compare case by case.
    prefs.setProperty(HostAudioPorts::kOutputPreference + 15, QStringLiteral("QX2:1"));
    EXPECT_FALSE(api->MAPI_isAudioPortConnection());
    // A host that connects the outputs itself needs nothing of us.
    plugin.needsPortConnection = false;
    EXPECT_TRUE(api->MAPI_isAudioPortConnection());
    plugin.needsPortConnection = true;
    plugin.offersAudioPorts = false;
    EXPECT_FALSE(api->MAPI_isAudioPortConnection());
}

TEST_F(HostConnectionTest, WithoutAPluginSideNothingPassesAndNothingIsConnected) {
    api->MAPI_setVSTConnectInterface(nullptr);
    EXPECT_EQ(api->MAPI_getAudioPortList(), nullptr);
    EXPECT_EQ(api->MAPI_getMidiOutPortList(), nullptr);
    const char* outputs[16] = {};
    api->MAPI_setAudioPort(outputs);
    api->MAPI_writeUserBankToVST(VoiceBank::kUS1, 3);
    api->MAPI_changeLatencyTrigger();
    api->MAPI_editorPartSyncMidiCh(4);
    EXPECT_FALSE(api->MAPI_isAudioPortConnection());
    EXPECT_TRUE(plugin.connectedOutputs.empty());
    EXPECT_TRUE(plugin.storedUserBanks.empty());
    EXPECT_EQ(plugin.latencyTriggers, 0);

    api->MAPI_setVSTConnectInterface(&plugin);
    api->MAPI_writeUserBankToVST(VoiceBank::kUS1, 3);
    api->MAPI_changeLatencyTrigger();
    EXPECT_EQ(plugin.storedUserBanks,
              (std::vector<std::pair<VoiceBank::Bank, int>>{{VoiceBank::kUS1, 3}}));
    EXPECT_EQ(plugin.latencyTriggers, 1);
}

TEST_F(HostConnectionTest, MyAudioPortsAreTheOwnPortNames) {
    EXPECT_TRUE(api->MAPI_isMyAudioPort("KORAL-RACK QX(3) 7"));
    EXPECT_FALSE(api->MAPI_isMyAudioPort("KORAL-RACK QX(3)"));
    EXPECT_FALSE(api->MAPI_isMyAudioPort("Built-in L"));
    EXPECT_FALSE(api->MAPI_isMyAudioPort(nullptr));
}

TEST_F(HostConnectionTest, TheEditorPortIsConnectedWhenBothItsPortsHaveAnIdentity) {
    EXPECT_FALSE(api->MAPI_isEditorPortConnection());
    TransportPortPair pair(VirtualInstrumentLink::editorTransport(), 1);
    api->MAPI_associate(&pair, &prefs, 1, nullptr);
    EXPECT_FALSE(api->MAPI_isEditorPortConnection());
    const QUuid input = QUuid::createUuid();
    const QUuid both[2] = {input, QUuid::createUuid()};
    const QUuid onlyInput[2] = {input, QUuid()};
    pair.selectPorts(onlyInput, 1);
    EXPECT_FALSE(api->MAPI_isEditorPortConnection());
    pair.selectPorts(both, 1);
    EXPECT_TRUE(api->MAPI_isEditorPortConnection());
    // On the network bus only its device port counts, and none is open here.
    prefs.setProperty(521, 2);
    EXPECT_FALSE(api->MAPI_isEditorPortConnection());
    api->MAPI_associate(nullptr, &prefs, 1, nullptr);
}

TEST_F(HostConnectionTest, AModeChangeToTheCurrentModeDoesNothing) {
    QSignalSpy changing(&qself(), &J5VQObject::modeChanging);
    const auto current = static_cast<Mode::Mode>(editorValue(kEditorState, kMode));
    const Mode::Mode other = current == Mode::Voice ? Mode::Multi : Mode::Voice;
    api->MAPI_doModeChange(current);
    EXPECT_EQ(changing.count(), 0);
    api->MAPI_doModeChange(other);
    EXPECT_EQ(editorValue(kEditorState, kMode), other);
    EXPECT_EQ(api->isVoiceMode(), other == Mode::Voice);
    EXPECT_GT(changing.count(), 0);
}

// Without a window nothing asks: a fresh editor's synchronisation, which would send its initial
// data, waits for the window; one holding the musician's document starts.
TEST_F(HostConnectionTest, TheWindowlessSynchronisationStartsOnlyWithConnectedOutputs) {
    QSignalSpy started(&qself(), &J5VQObject::translucentScreenSync);
    EXPECT_EQ(api->MAPI_VSTNoScreenSync(), S_OK);
    EXPECT_EQ(started.count(), 0);
    prefs.setProperty(HostAudioPorts::kOutputPreference, QStringLiteral("qx:L"));
    prefs.setProperty(566, 0);
    EXPECT_EQ(api->MAPI_VSTNoScreenSync(), S_OK);
    EXPECT_EQ(started.count(), 0);
    prefs.setProperty(566, 1);
    EXPECT_EQ(api->MAPI_VSTNoScreenSync(), S_OK);
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(api->isSyncWaitingForWindow());
    EXPECT_TRUE(api->isSyncReady());
    openOwnDocument();
    EXPECT_EQ(api->MAPI_VSTNoScreenSync(), S_OK);
    EXPECT_EQ(started.count(), 1);
    // Connected without the preferences to read.
    plugin.needsPortConnection = false;
    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(api->MAPI_VSTNoScreenSync(), E_FAIL);
}

TEST_F(HostConnectionTest, TheWindowlessSynchronisationAskedFromAnotherThreadRunsOnTheQtThread) {
    prefs.setProperty(HostAudioPorts::kOutputPreference, QStringLiteral("qx:L"));
    openOwnDocument();
    QSignalSpy started(&qself(), &J5VQObject::translucentScreenSync);
    HRESULT answer = E_FAIL;
    std::thread caller([&] { answer = api->MAPI_VSTNoScreenSync(); });
    caller.join();
    EXPECT_EQ(answer, S_OK);
    EXPECT_EQ(started.count(), 0);
    EXPECT_TRUE(runEventsUntil([&] { return started.count() == 1; }));
}

// The voice is written; taking it into the part is the device assistant's job, and when that
// fails no voice change stays pending for later waits.
TEST_F(HostConnectionTest, AUserBankVoiceThatIsNotTakenLeavesNothingPending) {
    const std::vector<char> voice(64, 0);
    setEditorValue(kEditorState, kSelectPart, 3);
    if (api->MAPI_loadUserBankData(VoiceBank::kUS2, 0, voice.data(),
                                   static_cast<unsigned>(voice.size()), true) == E_FAIL)
        EXPECT_FALSE(api->isVoiceChangePending(3));
}

// Reflecting the port preferences connects the audio outputs: assigned anew and stored when no
// output is stored, else as stored, a port the host no longer offers leaving its output open.
TEST_F(HostConnectionTest, ReflectedPreferencesAssignOrFollowTheAudioOutputs) {
    const auto clearOutputs = [this] {
        for (int i = 0; i < 16; ++i)
            prefs.setProperty(HostAudioPorts::kOutputPreference + i, QString());
    };
    clearOutputs();
    api->MAPI_reflectionMidiAudioPortPreferences(false);
    ASSERT_EQ(plugin.connectedOutputs.size(), 1u);
    EXPECT_EQ(plugin.connectedOutputs.back(), assigned({"qx:L", "qx:R"}));
    EXPECT_EQ(prefs.getProperty(HostAudioPorts::kOutputPreference + 1).toString(), "qx:R");

    clearOutputs();
    prefs.setProperty(HostAudioPorts::kOutputPreference, QStringLiteral("sys:L"));
    prefs.setProperty(HostAudioPorts::kOutputPreference + 2, QStringLiteral("gone:1"));
    api->MAPI_reflectionMidiAudioPortPreferences(false);
    ASSERT_EQ(plugin.connectedOutputs.size(), 2u);
    std::vector<std::string> expected(16);
    expected[0] = "sys:L";
    EXPECT_EQ(plugin.connectedOutputs.back(), expected);
    EXPECT_EQ(prefs.getProperty(HostAudioPorts::kOutputPreference + 2).toString(), "gone:1");

    // Without a list from the host nothing is connected.
    plugin.offersAudioPorts = false;
    api->MAPI_reflectionMidiAudioPortPreferences(false);
    EXPECT_EQ(plugin.connectedOutputs.size(), 2u);
}
