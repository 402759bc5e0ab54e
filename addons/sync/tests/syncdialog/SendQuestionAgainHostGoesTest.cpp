// The host takes the editor's windows away while a start's question is up for the second time:
// the host restored a project's state under the first question, so its Send asked again, and
// now the host closes the plug-in window, alone or followed in the same turn by its release of
// the plug-in (from the Qt thread or another), with or without the musician's answer to the second
// question in that turn (Send, Receive Instead or Cancel). Crossed with both windows that ask (Auto
// Sync and Data Sync). Each row: the instrument hears no start and no data, no window or question
// of the editor stays, and each question goes from the event loop, never inside a signal of its own
// or of the editor's.
#include "addons/sync/datasync/BulkDialog.h"
#include "addons/sync/tests/support/DawProject.h"
#include "addons/sync/tests/support/InstrumentHeard.h"
#include "addons/sync/tests/support/QuestionBox.h"
#include "addons/sync/tests/support/SyncDialogFixture.h"
#include "console/memapi/PreferenceIds.h"
#include "console/tests/support/EditedParameters.h"
#include "utilities/dialogs/TModalDialogObserver.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QApplication>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <thread>

using namespace sync_test;
using namespace console_test;
using namespace console_test::editedParams;
using namespace EditorValues;

namespace {

using BulkWindow = SyncInitIEditorExtensions<BulkDialog>;

const QString kAskedAgain = QStringLiteral("What the editor holds changed while you were asked.");

enum class Window { AutoSync, DataSync };
// How the host takes the editor's windows away. In a plug-in host the view goes before the plug-in:
// a release comes after the window closed, in the same turn, on the Qt thread or on another of the
// host's.
enum class HostGoes { WindowClosed, ThenPluginReleased, ThenPluginReleasedOffTheQtThread };

// The musician's answer to the second question in the same turn as the host's call, if any: the
// text of its button.
enum class AnswerInThatTurn { None, Send, ReceiveInstead, Cancel };

struct Row {
    Window window;
    HostGoes host;
    AnswerInThatTurn answer;
};

const char* buttonOf(AnswerInThatTurn answer) {
    switch (answer) {
    case AnswerInThatTurn::Send:
        return "Send";
    case AnswerInThatTurn::ReceiveInstead:
        return "Receive Instead";
    case AnswerInThatTurn::Cancel:
        return "Cancel";
    case AnswerInThatTurn::None:
        break;
    }
    return nullptr;
}

std::ostream& operator<<(std::ostream& out, const Row& row) {
    const char* window = row.window == Window::AutoSync ? "AutoSync" : "DataSync";
    const char* host = row.host == HostGoes::WindowClosed         ? "WindowClosed"
                       : row.host == HostGoes::ThenPluginReleased ? "ThenPluginReleased"
                                                                  : "ThenPluginReleasedOffThread";
    out << window << '_' << host;
    if (const char* button = buttonOf(row.answer))
        out << '_' << QString::fromLatin1(button).remove(QLatin1Char(' ')).toStdString()
            << "InThatTurn";
    return out;
}

// How the editor's window and its questions go: each from the event loop, by its own deferred
// deletion or that of the window it belongs to (the host deletes a window's children with it), or
// with the rest of the editor when the host's release has ended it for good; never inside a slot
// or signal of the editor's.
struct Deletions : QObject {
    explicit Deletions(TModalDialogObserver& observer) : observer(&observer) {}
    void watch(QObject* object) {
        object->installEventFilter(this);
        connect(object, &QObject::destroyed, this, [this, object] {
            const bool deferred = deferredSeen.contains(object) ||
                                  (object->parent() && deferredSeen.contains(object->parent()));
            const bool editorEnded =
                observer && observer->ending() == TModalDialogObserver::Ending::Editor;
            gone.insert(object);
            if (!deferred && !editorEnded)
                notFromTheLoop.insert(object);
        });
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DeferredDelete)
            deferredSeen.insert(watched);
        return false;
    }
    QSet<QObject*> deferredSeen;
    QSet<QObject*> gone;
    QSet<QObject*> notFromTheLoop;
    QPointer<TModalDialogObserver> observer;
};

class SendQuestionAgainHostGoes : public sync_test::DawProjectFixture,
                                  public testing::WithParamInterface<Row> {
protected:
    // The window that asks, open and ready, about to send the global settings and the current
    // voice of a new document.
    QWidget* openWindow(Window window) {
        if (window == Window::AutoSync) {
            prefs()->setProperty(kPrefMasterOn, 1);
            EXPECT_EQ(api->MAPI_openSyncDialog(false, true, true), S_OK);
            return syncWindow();
        }
        api->MAPI_preventOpenSyncDialog(true);
        // The instrument in the editor's mode: the blocks of the current mode are chosen.
        setEditorValue(kEditorState, kModeOnHardwareSide, 0);
        goOnline();
        QAction* entry = menuAction(QStringLiteral("&Bulk"), QStringLiteral("&Data Sync..."));
        EXPECT_NE(entry, nullptr);
        if (entry == nullptr)
            return nullptr;
        entry->trigger();
        QWidget* opened = nullptr;
        ui->CS_isEditorOpened(kSyncAddOnId, 6, &opened);
        auto* dialog = dynamic_cast<BulkWindow*>(opened);
        if (dialog == nullptr)
            return nullptr;
        dialog->btnTransmit->click();
        dialog->allOnOff(false);
        dialog->btnCurrentMix->setChecked(true);
        dialog->btnMaster->setChecked(true);
        return dialog;
    }

    void hostGoes(HostGoes how) {
        view->close();
        if (how == HostGoes::ThenPluginReleased)
            EXPECT_EQ(releaseHost(), 0u) << "the host kept references";
        if (how == HostGoes::ThenPluginReleasedOffTheQtThread)
            std::thread([this] {
                EXPECT_EQ(releaseHost(), 0u) << "the host kept references";
            }).join();
    }

    // Nothing of the editor's window or its questions is left.
    static bool nothingLeft(const QPointer<QWidget>& window) {
        if (window)
            return false;
        const QWidgetList widgets = QApplication::allWidgets();
        return std::none_of(widgets.begin(), widgets.end(),
                            [](QWidget* w) { return qobject_cast<SendQuestion*>(w) != nullptr; });
    }

    // A message of a synchronisation or a transfer: the identity check that starts one, a bulk
    // request, a bulk dump or a parameter change.
    static bool startsOrSends(const Bytes& m) {
        const bool bulkRequest =
            m.size() > 8 && m[0] == 0xF0 && m[1] == 0x43 && (m[2] & 0xF0) == 0x20 && m[3] == 0x7F;
        return isIdentityRequest(m) || isBulkDump(m) || sendsData(m) || bulkRequest;
    }
};

TEST_P(SendQuestionAgainHostGoes, NothingIsSentAndNothingOfTheWindowStays) {
    const Row row = GetParam();
    if (row.window == Window::AutoSync)
        closeAndDelete(readyDialog());
    // The state the host saved of the project: the musician's voice. Then a new document.
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    setEditorValue(kVoiceCommonParam8, kVoicePan,
                   editorValue(kVoiceCommonParam8, kVoicePan, 0) + 9);
    const QByteArray state = hostState();
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    const QPointer<QWidget> window = openWindow(row.window);
    ASSERT_TRUE(window);
    instrument.forget();

    press(window, Qt::Key_Return);
    QMessageBox* first = shownQuestion(window);
    ASSERT_NE(first, nullptr) << "the start did not ask";
    Deletions deletions(ui->modalObserver());
    deletions.watch(window);
    deletions.watch(first);
    restore(state);
    ASSERT_TRUE(answerQuestion(window, QStringLiteral("Send")));
    QMessageBox* second = shownQuestion(window);
    ASSERT_NE(second, nullptr) << "the Send ran on words that no longer hold";
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->text().startsWith(kAskedAgain));
    deletions.watch(second);
    const char* answer = buttonOf(row.answer);
    const QPointer<QAbstractButton> button =
        answerButton(second, QString::fromLatin1(answer ? answer : "Send"));
    ASSERT_TRUE(button);
    const QPointer<CUserInterfaceServer> server(ui);

    hostGoes(row.host);
    // A question the host's call took along at once has no button left to click; its row
    // fails below on how it went.
    if (answer && button)
        button->click();
    ASSERT_TRUE(runEventsUntil([&] {
        return nothingLeft(window) && deletions.gone.size() == 3 &&
               (row.host == HostGoes::WindowClosed || server.isNull());
    })) << "left: window "
        << !window.isNull() << ", " << deletions.gone.size()
        << " of the window and its two questions gone, host " << !server.isNull();

    EXPECT_FALSE(deletions.notFromTheLoop.contains(first)) << "the first question";
    EXPECT_FALSE(deletions.notFromTheLoop.contains(second)) << "the second question";
    // What was on its way to the instrument has arrived with the marker.
    const std::optional<std::vector<Bytes>> heard = heardBeforeMarker(instrument, *editorPair);
    ASSERT_TRUE(heard.has_value());
    EXPECT_TRUE(std::none_of(heard->begin(), heard->end(), startsOrSends))
        << "the instrument heard a start or data";
    if (row.host == HostGoes::WindowClosed) {
        // The editor stays, with nothing running and the token free for the next start.
        EXPECT_EQ(manager().state(), CAutoSyncManager::SyncState_Idle);
        EXPECT_TRUE(api->isSyncReady());
        EXPECT_EQ(ui->modalObserver().ending(), TModalDialogObserver::Ending::None);
    }
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (Window window : {Window::AutoSync, Window::DataSync})
        for (HostGoes host : {HostGoes::WindowClosed, HostGoes::ThenPluginReleased,
                              HostGoes::ThenPluginReleasedOffTheQtThread})
            for (AnswerInThatTurn answer :
                 {AnswerInThatTurn::None, AnswerInThatTurn::Send, AnswerInThatTurn::ReceiveInstead,
                  AnswerInThatTurn::Cancel})
                all.push_back({window, host, answer});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Rows, SendQuestionAgainHostGoes, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

} // namespace
