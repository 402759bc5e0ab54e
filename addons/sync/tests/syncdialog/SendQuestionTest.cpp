// What a start asks on an editor that holds nothing of the musician's yet (no document, no edit,
// nothing received): the question names what the chosen groups would replace on the instrument,
// Cancel (the default) starts nothing, Receive Instead runs the same groups from the instrument,
// Send runs them as chosen, but not when clicked in the turn the host takes the editor's
// windows away. An automatic start that finds no window sends nothing, and asks once
// the editor's window shows.
#include "addons/sync/SetupUpper.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "console/tests/support/RecordingPluginSide.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "utilities/addonutils/J5V_Utils.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CLabelDisplay.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using namespace sync_test;
using namespace console_test;
using namespace EditorValues;

namespace {

using sync_test::isBulkDump;
using sync_test::isIdentityRequest;

class SendQuestionTest : public SyncDialogFixture {
protected:
    SendQuestionTest() { freshEditor(); }
    // File > New as the memory API carries it out: the editor holds nothing of the musician's.
    void newDocument() { ASSERT_EQ(api->MAPI_editorDataInit(), S_OK); }

    // Whether the instrument heard the start of a synchronisation (the identity check) or any
    // data of the editor's.
    bool instrumentHeardASync() { return sync_test::heardASync(instrument); }
    int bulkDumpsHeard() {
        int count = 0;
        for (const Bytes& m : instrument.messages())
            count += isBulkDump(m);
        return count;
    }
    // The master and current rows (both on) show the direction from the instrument, or to it.
    static void expectRowsShow(SetupUpper& panel, bool fromInstrument) {
        const QString text = fromInstrument ? QStringLiteral("KORAL-RACK QX > PC")
                                            : QStringLiteral("PC > KORAL-RACK QX");
        const QPixmap strip(fromInstrument ? QStringLiteral(":/img/kolq_nsw_set_icon_l.png")
                                           : QStringLiteral(":/img/kolq_nsw_set_icon_r.png"));
        const QImage lit = J5V_Utils::extractPixmap(strip, 1, 2).toImage();
        for (auto [label, arrow] :
             {std::pair{panel.textMasterDirection, panel.labelMasterDirection},
              {panel.textCurrentDirection, panel.labelCurrentDirection}}) {
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(arrow->backgroundPixmap().toImage(), lit);
        }
    }
    // The ready dialog's default Start pressed from the keyboard, and the question that start
    // asks first.
    void startAsked(SyncWindow*& dialog, QMessageBox*& question) {
        dialog = readyDialog();
        ASSERT_NE(dialog, nullptr);
        press(dialog, Qt::Key_Return);
        question = shownQuestion(dialog);
        ASSERT_NE(question, nullptr) << "the start did not ask";
    }
};

TEST_F(SendQuestionTest, AFreshEditorsStartAsksFirstAndCancelTheDefaultStartsNothing) {
    SyncWindow* dialog = nullptr;
    QMessageBox* question = nullptr;
    ASSERT_NO_FATAL_FAILURE(startAsked(dialog, question));
    EXPECT_EQ(question->windowModality(), Qt::WindowModal);
    // The default directions send the global settings and the current voice; voices are off.
    EXPECT_TRUE(question->text().contains(QStringLiteral("global settings")));
    EXPECT_TRUE(question->text().contains(QStringLiteral("the current voice")));
    EXPECT_FALSE(question->text().contains(QStringLiteral("user voices")));
    QAbstractButton* cancel = answerButton(question, QStringLiteral("Cancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(question->defaultButton(), cancel);
    EXPECT_EQ(question->escapeButton(), cancel);
    EXPECT_NE(answerButton(question, QStringLiteral("Send")), nullptr);
    EXPECT_NE(answerButton(question, QStringLiteral("Receive Instead")), nullptr);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Ready);
    EXPECT_FALSE(instrumentHeardASync());

    // The console asks again while the question is open: still one question, nothing started.
    emit api->qself()->syncDialogStart();
    EXPECT_EQ(dialog->findChildren<QMessageBox*>().size(), 1);
    EXPECT_EQ(shownQuestion(dialog), question);

    // Return takes the default answer.
    QTest::keyClick(question, Qt::Key_Return);
    EXPECT_EQ(shownQuestion(dialog), nullptr);
    EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Ready);
    EXPECT_TRUE(dialog->btnStart->isVisible());
    EXPECT_TRUE(api->isSyncReady());
    EXPECT_EQ(manager().state(), CAutoSyncManager::SyncState_Idle);
    runEventsUntil([] { return false; }, 200);
    EXPECT_FALSE(instrumentHeardASync());
}

// Each answer that starts: Receive Instead takes the chosen groups from the instrument (nothing
// of the editor's goes out, the panel keeps its directions), Send gives the editor's. Either
// way the editor holds those groups afterwards, and the next start runs without asking. Each
// case starts from a new document.
TEST_F(SendQuestionTest, EachAnswerRunsTheChosenGroupsAndTheNextStartAsksNoMore) {
    closeAndDelete(readyDialog());
    // The instrument holds data of its own to answer with (the editor's, from a run that has
    // nothing to do with the question).
    SyncRounds rounds(manager(), instrument);
    rounds.editorImage();
    // Opens the window, starts with Return and runs to the end, answering when asked; whether
    // it was asked.
    const auto startAndRun = [&](std::optional<QString> answer) {
        instrument.forget();
        EXPECT_EQ(api->MAPI_openSyncDialog(false, true, true), S_OK);
        SyncWindow* dialog = syncWindow();
        if (dialog == nullptr)
            return false;
        press(dialog, Qt::Key_Return);
        const bool asked = answerIfAsked(dialog, answer);
        EXPECT_EQ(dialog->state, SyncDialog_vst_rack_qx::Running);
        // The rows' arrows show the direction that runs, and their own once the run is over.
        const bool receiving = answer == QStringLiteral("Receive Instead");
        expectRowsShow(*dialog->setupUpper, receiving);
        EXPECT_TRUE(waitForState(dialog, SyncDialog_vst_rack_qx::Completed));
        expectRowsShow(*dialog->setupUpper, false);
        EXPECT_TRUE(dialog->setupUpper->btnMasterQX->isChecked());
        EXPECT_TRUE(dialog->setupUpper->btnCurrentQX->isChecked());
        QPointer<QWidget> alive(dialog);
        fire(dialog->closeTimer);
        EXPECT_TRUE(runEventsUntil([&] { return alive.isNull(); }));
        return asked;
    };
    for (const QString& answer : {QStringLiteral("Receive Instead"), QStringLiteral("Send")}) {
        const bool receive = answer == QStringLiteral("Receive Instead");
        SCOPED_TRACE(receive ? "receive instead" : "send");
        newDocument();
        EXPECT_TRUE(startAndRun(answer));
        EXPECT_EQ(editorValue(kEditorState, kOnline), kOnlineInStep);
        if (receive)
            EXPECT_EQ(bulkDumpsHeard(), 0);
        else
            EXPECT_GT(bulkDumpsHeard(), 0);
        EXPECT_EQ(prefs()->getProperty(561).toInt(), 0);
        EXPECT_EQ(prefs()->getProperty(563).toInt(), 0);
        EXPECT_FALSE(startAndRun(std::nullopt));
        EXPECT_GT(bulkDumpsHeard(), 0);
    }
}

// In a host whose editor window is not shown (a DAW with the editor closed), the automatic
// synchronisation of the preferences would send; it waits for the window and asks there.
TEST_F(SendQuestionTest, AnAutomaticStartWithoutAWindowSendsNothingAndAsksWhenTheWindowShows) {
    instrument.answersActiveSense = true;
    ASSERT_TRUE(runEventsUntil([&] { return editorValue(kEditorState, kOnline) != kOnlineNone; }));
    closeAndDelete(syncWindow());
    RecordingPluginSide daw(VSTHostType::kHostTypeDAW);
    daw.needsPortConnection = false;
    api->MAPI_setVSTConnectInterface(&daw);
    prefs()->setProperty(566, 1);
    top->hide();
    instrument.forget();

    EXPECT_EQ(api->MAPI_VSTNoScreenSync(), S_OK);
    EXPECT_TRUE(api->isSyncWaitingForWindow());
    EXPECT_TRUE(api->isSyncReady());
    EXPECT_FALSE(instrumentHeardASync());
    runEventsUntil([] { return false; }, 200);
    EXPECT_EQ(syncWindow(), nullptr);

    top->show();
    ASSERT_TRUE(runEventsUntil([&] { return syncWindow() && shownQuestion(syncWindow()); }));
    EXPECT_FALSE(api->isSyncWaitingForWindow());
    EXPECT_FALSE(instrumentHeardASync());
    EXPECT_TRUE(answerQuestion(syncWindow(), QStringLiteral("Cancel")));
    EXPECT_FALSE(instrumentHeardASync());
    api->MAPI_setVSTConnectInterface(nullptr);
}

// The host takes the editor's windows away (the plug-in window closed, or the plug-in released)
// while the question is up, and the musician's Send comes in the same turn: nothing starts and
// the instrument hears nothing.
TEST_F(SendQuestionTest, ASendClickedAsTheHostTakesTheWindowsAwayStartsNothing) {
    SyncWindow* dialog = nullptr;
    QMessageBox* question = nullptr;
    ASSERT_NO_FATAL_FAILURE(startAsked(dialog, question));
    QAbstractButton* send = answerButton(question, QStringLiteral("Send"));
    ASSERT_NE(send, nullptr);
    const QPointer<QMessageBox> asked(question);
    ui->modalObserver().beginEnding(TModalDialogObserver::Ending::View);
    send->click();
    EXPECT_NE(dialog->state, SyncDialog_vst_rack_qx::Running);
    EXPECT_TRUE(runEventsUntil([&] { return asked.isNull() || !asked->isVisible(); }))
        << "the question stayed";
    EXPECT_NE(dialog->state, SyncDialog_vst_rack_qx::Running);
    EXPECT_EQ(manager().state(), CAutoSyncManager::SyncState_Idle);
    EXPECT_FALSE(instrumentHeardASync());
    ui->modalObserver().viewGone();
}

} // namespace
