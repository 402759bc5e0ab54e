// The Auto Sync window left open while the host restores a project's state: the project brings its
// own synchronisation rows in its preferences, and from then on the window shows them, starts with
// them (Start in the window, or the online button with Auto Start), answers its question with them
// and stores them when it closes. Judged at the instrument's store, at what it heard and at the
// preferences; the instrument holds a voice and a master volume of its own throughout.
#include "addons/sync/tests/support/QuestionBox.h"
#include "addons/sync/tests/support/RestoredProjectFixture.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sync_test;
using namespace console_test;
using namespace EditorValues;

namespace {

class SyncDialogRestoredRows : public sync_test::RestoredProjectFixture {
protected:
    SyncWindow* openWindow(const Rows& rows) {
        store(rows);
        EXPECT_EQ(api->MAPI_openSyncDialog(false, true, true), S_OK);
        SyncWindow* dialog = syncWindow();
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr)
            expectShown(*dialog->setupUpper, rows);
        return dialog;
    }
    bool settled(const QPointer<SyncWindow>& dialog) {
        return dialog.isNull() || shownQuestion(dialog) != nullptr ||
               dialog->state == SyncDialog_vst_rack_qx::Completed ||
               dialog->state == SyncDialog_vst_rack_qx::Stopped;
    }
};

// The window opened with the current voice going to the instrument; the project says it comes from
// the instrument, the global settings off. The musician turns the voice's pan once more and starts.
enum class StartBy { StartInTheWindow, OnlineButtonWithAutoStart };

TEST_F(SyncDialogRestoredRows, AStartFromTheWindowLeftOpenTakesTheRestoredRows) {
    const Rows projects{false, false, true, true};
    const Rows windows{false, false, true, false};
    closeAndDelete(readyDialog());
    for (StartBy how : {StartBy::StartInTheWindow, StartBy::OnlineButtonWithAutoStart}) {
        SCOPED_TRACE(how == StartBy::StartInTheWindow ? "Start in the window"
                                                      : "the online button with Auto Start");
        std::vector<Bytes> instrumentsVoice;
        const QByteArray state = project(projects, instrumentsVoice).first;
        const QPointer<SyncWindow> dialog = openWindow(windows);
        ASSERT_TRUE(dialog);
        restore(state);
        expectShown(*dialog->setupUpper, projects);
        expectStored(projects);

        editVoicePan();
        setEditorValue(kEditorState, kOnline, kOnlineAnswers);
        const Store before = instrumentsStore();
        instrument.forget();
        if (how == StartBy::StartInTheWindow) {
            press(dialog, Qt::Key_Return);
        } else {
            // What the mode bar's online button asks while the instrument answers.
            api->MAPI_preventOpenSyncDialog(false);
            api->MAPI_openSyncDialog(prefs()->getProperty(kPrefSyncWhenConnected).toInt() != 0,
                                     false, false);
        }
        ASSERT_TRUE(runEventsUntil([&] { return settled(dialog); }, kDeadlineMs));
        api->MAPI_preventOpenSyncDialog(true);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(shownQuestion(dialog), nullptr) << "asked about the rows the window read first";
        EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Completed);
        EXPECT_EQ(manager().syncSwitch(CSyncManager::kSwitchCurrent).direction,
                  J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice);
        EXPECT_FALSE(manager().syncSwitch(CSyncManager::kSwitchGlobal).enabled);
        EXPECT_FALSE(heardData()) << "the editor sent its data over the instrument's own";
        const Store after = instrumentsStore();
        EXPECT_EQ(changedBlocks(before, after), std::vector<std::uint32_t>());
        EXPECT_EQ(after.masterVolume, before.masterVolume);
        expectStored(projects);
        closeWindow(dialog);
        expectStored(projects);
        // The editor took the instrument's own voice.
        const std::vector<Bytes> voice = editorsVoice();
        ASSERT_GT(voice.size(), 1u);
        EXPECT_EQ(voice.at(1), instrumentsVoice.at(1));
    }
}

// The window asks before it sends a new document's data; the host restores the project, the
// global settings from the instrument and the musician's voice to it, under the question or while
// the Receive Instead that answered it runs (the rows turned to the instrument). Receive Instead
// takes the groups from the instrument and sends nothing; a Send needs no question any more
// (nothing the project sends is the editor's initial data) and sends the project's voice alone.
// Every way the rows are the project's after the run and once the window closed.
struct Answered {
    const char* answer;
    bool restoredWhileRunning;
};

TEST_F(SyncDialogRestoredRows, AnAnswerAroundWhichTheHostRestoredAStateFollowsTheRestoredRows) {
    const Rows projects{true, true, true, false};
    const Rows windows{true, false, true, false};
    closeAndDelete(readyDialog());
    for (const Answered c : {Answered{"Receive Instead", false}, Answered{"Send", false},
                             Answered{"Receive Instead", true}}) {
        SCOPED_TRACE(std::string(c.answer) +
                     (c.restoredWhileRunning ? ", restored while it runs" : ""));
        const bool send = QLatin1String(c.answer) == QLatin1String("Send");
        std::vector<Bytes> instrumentsVoice;
        const auto [state, projectsVoice] = project(projects, instrumentsVoice);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        const QPointer<SyncWindow> dialog = openWindow(windows);
        ASSERT_TRUE(dialog);
        const Store before = instrumentsStore();
        instrument.forget();
        press(dialog, Qt::Key_Return);
        ASSERT_NE(shownQuestion(dialog), nullptr) << "the start did not ask";
        if (c.restoredWhileRunning) {
            ASSERT_TRUE(answerQuestion(dialog, QString::fromLatin1(c.answer)));
            // The restore may take the rest of the run's turns, up to its end.
            ASSERT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
            restore(state);
        } else {
            restore(state);
            expectShown(*dialog->setupUpper, projects);
            ASSERT_TRUE(answerQuestion(dialog, QString::fromLatin1(c.answer)));
        }
        ASSERT_TRUE(runEventsUntil([&] { return settled(dialog); }, kDeadlineMs));
        ASSERT_TRUE(dialog);
        if (QMessageBox* again = shownQuestion(dialog))
            ADD_FAILURE() << "asked again: " << again->text().toStdString();
        EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Completed);
        expectShown(*dialog->setupUpper, projects);
        const Store after = instrumentsStore();
        // The global settings are the instrument's own, whatever the answer.
        EXPECT_EQ(after.masterVolume, before.masterVolume);
        if (send) {
            EXPECT_EQ(InstrumentImage::voiceRun(instrument.messages()), projectsVoice);
        } else {
            EXPECT_FALSE(heardData()) << "a Receive Instead sent the editor's data";
            EXPECT_EQ(changedBlocks(before, after), std::vector<std::uint32_t>());
        }
        closeWindow(dialog);
        expectStored(projects);
        // A restore in the middle of the run may land before or after the voice came.
        if (c.restoredWhileRunning)
            continue;
        const std::vector<Bytes> voice = editorsVoice();
        ASSERT_GT(voice.size(), 1u);
        EXPECT_EQ(voice.at(1), send ? projectsVoice.at(1) : instrumentsVoice.at(1));
    }
}

} // namespace
