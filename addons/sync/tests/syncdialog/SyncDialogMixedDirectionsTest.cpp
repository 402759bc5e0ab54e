// The synchronisation dialog with its groups going opposite ways in one run: each group's own
// direction button decides where its data go, seen at the instrument's store and in the editor's
// model, over the real MIDI transport to the simulated instrument.
#include "addons/sync/SetupUpper.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <gtest/gtest.h>

using namespace sync_test;
using namespace console_test;

namespace {

using SyncDialogMixedDirections = SyncDialogFixture;

TEST_F(SyncDialogMixedDirections, EachGroupGoesTheWayItsOwnButtonSays) {
    SyncWindow* first = instrumentComesOnline();
    ASSERT_NE(first, nullptr);
    closeAndDelete(first);
    SyncRounds rounds(manager(), instrument);
    unsigned char instrumentVolume = 50;
    for (const bool globalFromInstrument : {false, true}) {
        const bool currentFromInstrument = !globalFromInstrument;
        SCOPED_TRACE(globalFromInstrument ? "global from, current to the instrument"
                                          : "global to, current from the instrument");
        // The instrument holds the editor's image, then its own voice name and master volume.
        rounds.editorImage();
        const std::vector<Bytes> editorVoice = rounds.voice();
        ASSERT_GT(editorVoice.size(), 1u);
        const unsigned char editorVolume = instrument.value(SyncRounds::kMasterVolume);
        const std::vector<Bytes> changed = rounds.changeInstrument(editorVoice);
        instrument.setValue(SyncRounds::kMasterVolume, ++instrumentVolume);
        ASSERT_NE(instrumentVolume, editorVolume);
        instrument.forget();

        ASSERT_EQ(api->MAPI_openSyncDialog(false, true, true), S_OK);
        SyncWindow* dialog = syncWindow();
        ASSERT_NE(dialog, nullptr);
        SetupUpper* panel = dialog->setupUpper;
        panel->btnMaster->setChecked(true);
        panel->btnCurrent->setChecked(true);
        panel->btnVoice->setChecked(false);
        (globalFromInstrument ? panel->btnMasterPC : panel->btnMasterQX)->click();
        (currentFromInstrument ? panel->btnCurrentPC : panel->btnCurrentQX)->click();
        press(dialog, Qt::Key_Return);
        ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
        closeAndDelete(dialog);

        // What went to the instrument: its store took the editor's volume or voice, and only
        // the group sent to it was sent at all.
        EXPECT_EQ(instrument.value(SyncRounds::kMasterVolume),
                  globalFromInstrument ? instrumentVolume : editorVolume);
        const std::vector<Bytes> sentVoice = rounds.voice();
        if (currentFromInstrument) {
            EXPECT_TRUE(sentVoice.empty());
        } else {
            ASSERT_GT(sentVoice.size(), 1u);
            EXPECT_EQ(sentVoice.at(1), editorVoice.at(1));
        }
        // What the editor took: sent back, its image shows the instrument's volume or voice.
        rounds.editorImage();
        EXPECT_EQ(instrument.value(SyncRounds::kMasterVolume),
                  globalFromInstrument ? instrumentVolume : editorVolume);
        ASSERT_GT(rounds.voice().size(), 1u);
        EXPECT_EQ(rounds.voice().at(1), currentFromInstrument ? changed.at(1) : editorVoice.at(1));
    }
}

} // namespace
