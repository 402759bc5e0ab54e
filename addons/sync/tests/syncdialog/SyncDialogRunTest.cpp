// The synchronisation dialog on the whole road: the simulated instrument coming online over the
// real MIDI transport makes the console open the dialog through the editor host, the dialog runs
// the automatic synchronisation with the panel's choices, shows it in its bar, closes itself and
// leaves the editor online with the instrument's image.
#include "addons/sync/SetupUpper.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace sync_test;
using namespace console_test;
using namespace EditorValues;
using Direction = J5VEditorMidi_vst_rack_qx::SyncDirection;

namespace {

class SyncDialogRun : public SyncDialogFixture {
protected:
    // What the bar showed at each feature and each progress report of a run.
    struct BarRecord {
        std::vector<QString> captions;
        std::vector<int> percents;
    };
    void recordBar(SyncWindow* dialog, BarRecord& record) {
        // Connected after the dialog's start: the bar has taken each report when these run.
        QObject::connect(&manager(), &CSyncManager::syncNext, dialog, [dialog, &record] {
            record.captions.push_back(dialog->syncBar->caption());
        });
        QObject::connect(&manager(), &CSyncManager::syncProgress, dialog, [dialog, &record] {
            record.percents.push_back(dialog->syncBar->percentShown());
        });
    }
    // Runs the window's close timer and lets the host delete the window.
    void closesAfterCompletion(SyncWindow* dialog) {
        QPointer<QWidget> alive(dialog);
        EXPECT_EQ(dialog->closeTimer.interval(), 500);
        fire(dialog->closeTimer);
        EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
    }
};

TEST_F(SyncDialogRun, TheInstrumentComingOnlineOpensTheDialogAndReturnRunsItToTheEnd) {
    SyncWindow* dialog = instrumentComesOnline();
    ASSERT_NE(dialog, nullptr);
    // A new, unedited document: the console only opens the dialog.
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Ready);
    ASSERT_TRUE(dialog->setupUpper->portEnable);
    EXPECT_TRUE(dialog->btnStart->isVisible());
    EXPECT_FALSE(dialog->btnStop->isVisible());
    EXPECT_EQ(dialog->syncBar->pos(), QPoint(220, 426));
    EXPECT_EQ(dialog->setupUpper->pos(), QPoint(225, 81));

    press(dialog, Qt::Key_Return);
    BarRecord bar;
    recordBar(dialog, bar);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
    EXPECT_FALSE(dialog->btnStart->isVisible());
    EXPECT_TRUE(dialog->btnStop->isVisible());
    EXPECT_TRUE(dialog->guiGurad->isVisible());
    ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));

    EXPECT_EQ(dialog->syncBar->frameShown(), 2);
    ASSERT_FALSE(bar.captions.empty());
    EXPECT_NE(
        std::find(bar.captions.begin(), bar.captions.end(), QStringLiteral("Synchronizing Global")),
        bar.captions.end());
    EXPECT_NE(std::find(bar.captions.begin(), bar.captions.end(),
                        QStringLiteral("Synchronizing Current Voice")),
              bar.captions.end());
    EXPECT_TRUE(std::is_sorted(bar.percents.begin(), bar.percents.end()));
    EXPECT_FALSE(dialog->btnClose->isVisible());
    closesAfterCompletion(dialog);

    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
    EXPECT_TRUE(api->isSyncReady());
    // The run went to the instrument: another run to it leaves its image as it was.
    const auto afterDialog = instrument.storedBlocks();
    EXPECT_FALSE(afterDialog.empty());
    SyncRounds rounds(manager(), instrument);
    EXPECT_TRUE(rounds.editorImage() == afterDialog);
}

} // namespace
