// Whole automatic synchronisations in each direction through a real JACK server: the editor's
// transport is a JACK client, the simulated instrument another.
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SettingsPrefs.h"
#include "console/tests/support/SyncRounds.h"
#include "testsupport/JackTestServer.h"

using namespace console_test;

namespace {

class SyncOverJackTest : public ConsoleFixture {
protected:
    SyncOverJackTest() {
        EXPECT_TRUE(server.running());
        EXPECT_TRUE(link.ready());
        pair = std::make_unique<TransportPortPair>(
            new TLinuxMIDI(nullptr, MidiSys_vst_rack_qx::openMidiClient(
                                        MidiSys_vst_rack_qx::BackendKind::Jack, "krqx-editor")),
            1);
        EXPECT_TRUE(pair->open());
        EXPECT_TRUE(link.connectAnswers());
        pair->attach(api);
        api->MAPI_associate(pair.get(), &prefs, 0, nullptr);
        api->MAPI_associate(pair.get(), &prefs, 1, nullptr);
        setEditorValue(kEditorState, kMode, Mode::Voice);
        api->changeMode(Mode::Voice);
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        instrument.answersActiveSense = true;
    }
    ~SyncOverJackTest() override {
        if (pair)
            pair->attach(nullptr);
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
        api->MAPI_associate(nullptr, nullptr, 1, nullptr);
    }

    krqx::testsupport::JackTestServer server;
    SettingsPrefs prefs;
    SimulatedInstrument instrument;
    JackInstrumentLink link{instrument};
    std::unique_ptr<TransportPortPair> pair;
};

TEST_F(SyncOverJackTest, EachDirectionEndsWithEqualImagesAndTheEditorOnline) {
    ASSERT_TRUE(pair);
    SyncRounds rounds(*api->MAPI_getAutoSyncManager(), instrument);
    rounds.bothDirections();
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_TRUE(api->isSyncReady());
}

} // namespace
