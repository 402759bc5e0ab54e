// The memory API's messages and the instrument's answers through a real JACK server: the
// editor's transport is a JACK client, the simulated instrument another.
#include "console/midi/J5VEditorMidiMessages.h"
#include "console/tests/support/JackWireFixture.h"
#include "console/tests/support/RecordingPluginSide.h"

using namespace console_test;
using krqx::testsupport::hexBytes;

namespace {

class DeviceMessagesOverJackTest : public JackWireFixture {
protected:
    std::vector<std::string> got(std::size_t count) {
        EXPECT_TRUE(instrument.waitForMessages(count));
        std::vector<std::string> out;
        for (const Bytes& m : instrument.messages())
            out.push_back(hexBytes(m));
        return out;
    }
};

} // namespace

TEST_F(DeviceMessagesOverJackTest, StoreVoiceChangeAndMidiResetArriveByteForByte) {
    ASSERT_TRUE(pair);
    ASSERT_TRUE(assistant().sendStoreToFlash());
    setEditorValue(kEditorState, kOnline, kOnlineInStep);
    ASSERT_EQ(api->MAPI_voiceChange(3, 0x3F, 0x08, 5, false, false), S_OK);
    RecordingPluginSide standalone(VSTHostType::kHostTypeStandalone);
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
