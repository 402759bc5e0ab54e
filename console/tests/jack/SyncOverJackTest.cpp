// Whole automatic synchronisations in each direction through a real JACK server: the editor's
// transport is a JACK client, the simulated instrument another.
#include "console/sync/CAutoSyncManager.h"
#include "console/tests/support/JackWireFixture.h"
#include "console/tests/support/SyncRounds.h"

using namespace console_test;

namespace {

class SyncOverJackTest : public JackWireFixture {
protected:
    SyncOverJackTest() {
        SyncRounds::startInVoiceMode(*api);
        instrument.answersActiveSense = true;
    }
};

TEST_F(SyncOverJackTest, EachDirectionEndsWithEqualImagesAndTheEditorOnline) {
    ASSERT_TRUE(pair);
    SyncRounds rounds(*api->MAPI_getAutoSyncManager(), instrument);
    rounds.bothDirections();
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_TRUE(api->isSyncReady());
}

} // namespace
