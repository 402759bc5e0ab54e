// What the editor holds changes while a start's question is open: the question is modal to its
// window only, and the host's calls and the instrument's messages still come. Here the host
// restores a project's state under the question. A Send answers the words it was given: when
// the start would now send something else that loses the instrument's own, the question comes
// again with its new words and the instrument hears nothing until that is answered; when the
// words still hold, or nothing would be lost any more, Send runs at once.
#include "addons/sync/tests/support/DawProject.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "console/memapi/PreferenceIds.h"
#include "console/tests/support/DirectBulk.h"
#include "console/tests/support/EditedParameters.h"
#include "console/tests/support/InstrumentImage.h"

#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace sync_test;
using namespace console_test;
using namespace console_test::editedParams;
using namespace EditorValues;

namespace {

constexpr int kDeadlineMs = 60000;
const QString kAskedAgain = QStringLiteral("What the editor holds changed while you were asked.");

class SendQuestionRecheckTest : public sync_test::DawProjectFixture {
protected:
    // The editor's current voice as the instrument hears it sent.
    std::vector<Bytes> editorsVoice() {
        instrument.forget();
        EXPECT_TRUE(sendBulkDirectly(*api, Bulk::CurrentVoice, kDeadlineMs));
        return InstrumentImage::voiceRun(instrument.messages());
    }
};

// The project's state the host restores under the question, by what of it is the musician's,
// and whether the start sends the global settings besides the current voice.
struct Restored {
    const char* name;
    bool voiceEdited;
    bool globalSent;
    // The Send to the first question starts nothing: the words changed.
    bool askedAgain;
};

TEST_F(SendQuestionRecheckTest, ASendToWordsTheEditorsDataNoLongerMatchesAsksAgainFirst) {
    const Restored cases[] = {
        // The voice is the musician's now: the question no longer names it as lost.
        {"the musician's voice", true, true, true},
        // Everything sent is the musician's: a start would send it without asking.
        {"the musician's voice, the global settings not sent", true, false, false},
        // The editor's initial data again: the words still say what goes.
        {"the editor's initial data", false, true, false},
    };
    closeAndDelete(readyDialog());
    const std::vector<Bytes> initialVoice = editorsVoice();
    ASSERT_FALSE(initialVoice.empty());
    for (const Restored& c : cases) {
        SCOPED_TRACE(c.name);
        // The state the host saved of the project, with the rows the window opens with, then a
        // new document in the editor.
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        if (c.voiceEdited)
            setEditorValue(kVoiceCommonParam8, kVoicePan,
                           editorValue(kVoiceCommonParam8, kVoicePan, 0) + 9);
        prefs()->setProperty(kPrefMasterOn, c.globalSent ? 1 : 0);
        const QByteArray state = hostState();
        const std::vector<Bytes> projectsVoice = editorsVoice();
        EXPECT_EQ(projectsVoice != initialVoice, c.voiceEdited);
        ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
        ASSERT_EQ(api->MAPI_openSyncDialog(false, true, true), S_OK);
        SyncWindow* dialog = syncWindow();
        ASSERT_NE(dialog, nullptr);
        instrument.forget();

        press(dialog, Qt::Key_Return);
        QMessageBox* first = shownQuestion(dialog);
        ASSERT_NE(first, nullptr) << "the start did not ask";
        EXPECT_TRUE(first->text().contains(QStringLiteral("the current voice")));
        const QPointer<QMessageBox> firstAsked(first);
        restore(state);
        ASSERT_TRUE(answerQuestion(dialog, QStringLiteral("Send")));

        if (c.askedAgain) {
            // Nothing went on the stale answer: the instrument heard no start and no data.
            EXPECT_NE(dialog->state, SyncDialog_vst_rack_qx::Running);
            EXPECT_EQ(manager().state(), CAutoSyncManager::SyncState_Idle);
            runEventsUntil([] { return false; }, 200);
            EXPECT_FALSE(heardASync(instrument)) << "the instrument heard the stale Send";
            QMessageBox* again = shownQuestion(dialog);
            ASSERT_NE(again, nullptr) << "the Send ran on words that no longer hold";
            EXPECT_TRUE(again->text().startsWith(kAskedAgain));
            const QString lost = again->text().section(QStringLiteral("would lose its own: "), 1);
            EXPECT_FALSE(lost.contains(QStringLiteral("the current voice")));
            EXPECT_TRUE(lost.contains(QStringLiteral("the global settings")));
            EXPECT_EQ(static_cast<QAbstractButton*>(again->defaultButton()),
                      answerButton(again, QStringLiteral("Cancel")));
            EXPECT_TRUE(runEventsUntil([&] { return firstAsked.isNull(); }));
            ASSERT_TRUE(answerQuestion(dialog, QStringLiteral("Send")));
        }
        EXPECT_EQ(shownQuestion(dialog), nullptr);
        ASSERT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
        ASSERT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
        // What went is the project the host restored.
        EXPECT_EQ(InstrumentImage::voiceRun(instrument.messages()), projectsVoice);
        const QPointer<QWidget> alive(dialog);
        fire(dialog->closeTimer);
        ASSERT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
    }
}

} // namespace
