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
#include <QSignalSpy>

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

TEST_F(SyncDialogRun, AfterTheWindowIsDeletedTheConsoleOpensItAgainOnlyOnceItsTimerRan) {
    SyncWindow* dialog = instrumentComesOnline();
    ASSERT_NE(dialog, nullptr);
    closeAndDelete(dialog);
    EXPECT_TRUE(api->isPreventOpenSyncDialog());
    EXPECT_EQ(api->MAPI_openSyncDialog(false, true, false), S_FALSE);
    EXPECT_EQ(syncWindow(), nullptr);
    QTimer* reopen = reopenTimer();
    ASSERT_NE(reopen, nullptr);
    EXPECT_EQ(reopen->interval(), 2000);
    fire(*reopen);
    EXPECT_FALSE(api->isPreventOpenSyncDialog());
    EXPECT_EQ(api->MAPI_openSyncDialog(false, true, false), S_OK);
    EXPECT_NE(syncWindow(), nullptr);
}

TEST_F(SyncDialogRun, TheConsolesStartRequestRunsTheSynchronisationAtOnce) {
    instrument.answersActiveSense = true;
    ASSERT_TRUE(runEventsUntil([&] { return editorValue(kEditorState, kOnline) != kOnlineNone; }));
    closeAndDelete(syncWindow());
    // What the console asks for when a synchronisation is due for an edited document.
    QSignalSpy starts(api->qself(), &J5VQObject::syncDialogStart);
    ASSERT_EQ(api->MAPI_openSyncDialog(true, true, true), S_OK);
    EXPECT_EQ(starts.count(), 1);
    SyncWindow* dialog = syncWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
    ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
    closesAfterCompletion(dialog);
    EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
}

// Each group in each direction, chosen in the panel, reaches the instrument's store or the
// editor's model; the other group stays as it was.
TEST_F(SyncDialogRun, ThePanelsGroupsAndDirectionsReachTheManagerAndTheImages) {
    SyncWindow* first = instrumentComesOnline();
    ASSERT_NE(first, nullptr);
    closeAndDelete(first);
    SyncRounds rounds(manager(), instrument);
    struct Case {
        const char* name;
        bool master, current, voice;
        bool fromInstrument;
    };
    unsigned char instrumentVolume = 50;
    // The current voice's name changes once, in the last run from the instrument.
    for (const Case c : {Case{"global to the instrument", true, false, false, false},
                         Case{"current to the instrument", false, true, false, false},
                         Case{"global from the instrument", true, false, false, true},
                         Case{"current from the instrument", false, true, false, true},
                         Case{"voices switched on", false, false, true, true}}) {
        SCOPED_TRACE(c.name);
        // The instrument holds the editor's image, then its own voice name and volume.
        rounds.editorImage();
        const unsigned char editorVolume = instrument.value(SyncRounds::kMasterVolume);
        const std::vector<Bytes> changed = rounds.changeInstrument(rounds.voice());
        instrument.setValue(SyncRounds::kMasterVolume, ++instrumentVolume);
        instrument.forget();

        ASSERT_EQ(api->MAPI_openSyncDialog(false, true, true), S_OK);
        SyncWindow* dialog = syncWindow();
        ASSERT_NE(dialog, nullptr);
        SetupUpper* panel = dialog->setupUpper;
        for (auto [on, pc, qx, wanted] :
             {std::tuple{panel->btnMaster, panel->btnMasterPC, panel->btnMasterQX, c.master},
              std::tuple{panel->btnCurrent, panel->btnCurrentPC, panel->btnCurrentQX, c.current},
              std::tuple{panel->btnVoice, panel->btnVoicePC, panel->btnVoiceQX, c.voice}}) {
            on->setChecked(wanted);
            (c.fromInstrument ? pc : qx)->click();
        }
        press(dialog, Qt::Key_Return);
        const Direction direction = c.fromInstrument
                                        ? J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice
                                        : J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice;
        for (auto [group, wanted] : {std::pair{CSyncManager::kSwitchGlobal, c.master},
                                     {CSyncManager::kSwitchCurrent, c.current},
                                     {CSyncManager::kSwitchAllUserVoices, c.voice}}) {
            EXPECT_EQ(manager().syncSwitch(group).enabled, wanted) << group;
            EXPECT_EQ(manager().syncSwitch(group).direction, direction) << group;
        }
        if (c.voice) {
            // Every user voice would follow: the switches are what this case is about.
            press(dialog, Qt::Key_Escape);
            EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Stopped);
            closeAndDelete(dialog);
            continue;
        }
        ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
        closesAfterCompletion(dialog);
        // To the instrument: its store took the editor's volume or voice.
        EXPECT_EQ(instrument.value(SyncRounds::kMasterVolume) == editorVolume,
                  c.master && !c.fromInstrument);
        EXPECT_EQ(!rounds.voice().empty(), c.current && !c.fromInstrument);
        // From the instrument: the editor's model took them (sent back, they come out).
        rounds.editorImage();
        EXPECT_EQ(instrument.value(SyncRounds::kMasterVolume) == instrumentVolume,
                  c.master && c.fromInstrument);
        EXPECT_EQ(rounds.voice().at(1) == changed.at(1), c.current && c.fromInstrument);
    }
}

} // namespace
