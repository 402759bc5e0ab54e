// The memory API's messages and the instrument's answers through a real JACK server: the
// editor's transport is a JACK client, the simulated instrument another.
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "console/tests/support/SettingsPrefs.h"
#include "testsupport/JackTestServer.h"

using namespace console_test;
using krqx::testsupport::hexBytes;

namespace {

class DeviceMessagesOverJackTest : public ConsoleFixture {
protected:
    DeviceMessagesOverJackTest() {
        EXPECT_TRUE(server.running());
        EXPECT_TRUE(link.ready());
        // The editor's transport over JACK, as the setting "jack" makes it.
        pair = std::make_unique<TransportPortPair>(
            new TLinuxMIDI(nullptr, MidiSys_vst_rack_qx::openMidiClient(
                                        MidiSys_vst_rack_qx::BackendKind::Jack, "krqx-editor")),
            1);
        EXPECT_TRUE(pair->open());
        EXPECT_TRUE(link.connectAnswers());
        pair->attach(api);
        // One pair carries both kinds of message here.
        api->MAPI_associate(pair.get(), &prefs, 0, nullptr);
        api->MAPI_associate(pair.get(), &prefs, 1, nullptr);
    }
    ~DeviceMessagesOverJackTest() override {
        if (pair)
            pair->attach(nullptr);
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->MAPI_associate(nullptr, nullptr, 1, nullptr);
    }
    std::vector<std::string> got(std::size_t count) {
        EXPECT_TRUE(instrument.waitForMessages(count));
        std::vector<std::string> out;
        for (const Bytes& m : instrument.messages())
            out.push_back(hexBytes(m));
        return out;
    }

    krqx::testsupport::JackTestServer server;
    SettingsPrefs prefs;
    SimulatedInstrument instrument;
    JackInstrumentLink link{instrument};
    std::unique_ptr<TransportPortPair> pair;
};

} // namespace

TEST_F(DeviceMessagesOverJackTest, StoreVoiceChangeAndMidiResetArriveByteForByte) {
    ASSERT_TRUE(pair);
    ASSERT_TRUE(assistant().sendStoreToFlash());
    setEditorValue(kEditorState, kOnline, kOnlineInStep);
    ASSERT_EQ(api->MAPI_voiceChange(3, 0x3F, 0x08, 5, false, false), S_OK);
    RecordingPluginSide standalone(VSTHostType::Standalone);
    api->MAPI_setVSTConnectInterface(&standalone);
    ASSERT_EQ(api->MAPI_sendMIDIReset(17), S_OK);
    api->MAPI_setVSTConnectInterface(nullptr);
    EXPECT_EQ(got(6), (std::vector<std::string>{
                          "f0 43 00 7f 03 00 00 11 00 00 6f f7", "f0 43 40 7f 03 37 03 01 3f f7",
                          "f0 43 40 7f 03 37 03 02 08 f7", "f0 43 40 7f 03 37 03 03 05 f7",
                          "b1 78 00", "b1 79 00"}));
}

TEST_F(DeviceMessagesOverJackTest, TheInstrumentsHeartbeatBringsItInAndItsModeIsAskedFor) {
    ASSERT_TRUE(pair);
    instrument.transmit(SimulatedInstrument::parameterChange(0x70, 0x01, 0x00, {0}));
    ASSERT_TRUE(runEventsUntil([&] { return editorValue(kEditorState, kOnline) == 1; }));
    EXPECT_EQ(got(1).front(), "f0 43 30 7f 03 0a 00 01 f7");
}
