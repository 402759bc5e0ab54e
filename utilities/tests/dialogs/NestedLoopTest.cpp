// The editor's nested loops as the modal observer of their editor sees them: a host that takes
// the view away ends the windows a person answers, one that ends the editor ends every loop,
// each as its Cancel would and even when the person answers in the same turn; nothing opens
// for an editor that is ending; the host's next step waits until the loop has returned; and the
// loops of another editor run on.
#include "utilities/dialogs/NestedLoop.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/dialogs/NestedLoopRuns.h"
#include "utilities/dialogs/TModalDialogObserver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using NS_Utilities_vst_rack_qx::editorEnding;
using NS_Utilities_vst_rack_qx::editorWindowsGoing;
using Ending = TModalDialogObserver::Ending;

// Two editors, each with its window and its observer, as two plug-ins in one DAW.
struct Editor {
    Editor() {
        observer.setEditorObjects([this] { return std::vector<const QObject*>{&window}; });
    }
    QWidget window;
    TModalDialogObserver observer{nullptr};
};

// A nested loop of the editor's, run from the event loop; it answers what the code after it
// was told, and whether it was told it had ended.
struct Loop {
    const char* name;
    bool window;
    // Runs the loop under parent; "answer" makes the loop end as a person's answer would.
    std::function<std::string(QWidget* parent, bool* ended, std::function<void()>& answer)> run;
};

const std::vector<Loop>& loops() {
    using namespace NS_Utilities_vst_rack_qx;
    static const std::vector<Loop> all = {
        {"a dialog", true,
         [](QWidget* parent, bool* ended, std::function<void()>& answer) {
             QDialog dialog(parent);
             answer = [&] { dialog.accept(); };
             return execDialog(dialog, nullptr, ended) == QDialog::Accepted ? "accepted"
                                                                            : "rejected";
         }},
        {"a question", true,
         [](QWidget* parent, bool* ended, std::function<void()>& answer) {
             QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Save changes?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
             box.setEscapeButton(QMessageBox::Cancel);
             answer = [&] { box.button(QMessageBox::Yes)->click(); };
             switch (execMessageBox(box, nullptr, ended)) {
             case QMessageBox::Yes:
                 return "Yes";
             case QMessageBox::Cancel:
                 return "Cancel";
             default:
                 return "other";
             }
         }},
        {"a file dialog", true,
         [](QWidget* parent, bool* ended, std::function<void()>& answer) {
             QString name;
             answer = [] {
                 auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                 if (dialog) {
                     dialog->selectFile(QStringLiteral("/tmp/chosen"));
                     static_cast<QDialog*>(dialog)->accept();
                 }
             };
             name = getSaveFileName(parent, parent, QString(), QStringLiteral("/tmp"), QString(),
                                    nullptr, QFileDialog::DontUseNativeDialog, ended);
             return name.isEmpty() ? "no file" : "a file";
         }},
        {"a menu", true,
         [](QWidget* parent, bool* ended, std::function<void()>& answer) {
             QMenu menu(parent);
             bool triggered = false;
             QAction* entry = menu.addAction(QStringLiteral("Entry"));
             QObject::connect(entry, &QAction::triggered, [&] { triggered = true; });
             // A person's click on the entry.
             answer = [&] {
                 QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
             };
             QAction* chosen = execMenu(menu, QPoint(10, 10), parent, ended);
             return chosen || triggered ? "an entry" : "none";
         }},
        {"a wait", false,
         [](QWidget* parent, bool* ended, std::function<void()>& answer) {
             QEventLoop loop;
             bool answered = false;
             answer = [&] {
                 answered = true;
                 loop.quit();
             };
             *ended = !execLoop(loop, parent);
             return answered ? "answered" : "not answered";
         }},
    };
    return all;
}

class NestedLoops : public ::testing::Test {
protected:
    QApplication& application = testApplication();
};

TEST_F(NestedLoops, EachEndsAsItsCancelWouldWhenTheHostTakesItsEditorAway) {
    // What the code after the loop hears: ended, and what Cancel answers.
    const std::map<std::string, std::string> cancelled = {{"a dialog", "rejected"},
                                                          {"a question", "Cancel"},
                                                          {"a file dialog", "no file"},
                                                          {"a menu", "none"},
                                                          {"a wait", "not answered"}};
    for (const Loop& loop : loops()) {
        for (Ending ending : {Ending::View, Ending::Editor}) {
            // The person answers in the same turn as the host's end, or not at all.
            for (bool answeredToo : {false, true}) {
                SCOPED_TRACE(std::string(loop.name) +
                             (ending == Ending::View ? ", view" : ", editor") +
                             (answeredToo ? ", answered in the same turn" : ""));
                Editor editor;
                Editor other;
                bool ended = false;
                bool otherEnded = false;
                std::string heard;
                std::string otherHeard;
                std::function<void()> answer;
                std::function<void()> otherAnswer;
                bool returnedBeforeTheHostWent = false;
                bool hostWent = false;
                const bool ends = loop.window || ending == Ending::Editor;
                // The other editor's loop runs outside; the host ends the first from inside it.
                QTimer::singleShot(0, [&] {
                    QTimer::singleShot(0, [&] {
                        heard = loop.run(&editor.window, &ended, answer);
                        returnedBeforeTheHostWent = !hostWent;
                        otherAnswer();
                    });
                    otherHeard = loop.run(&other.window, &otherEnded, otherAnswer);
                });
                QTimer::singleShot(20, [&] {
                    editor.observer.beginEnding(ending);
                    editor.observer.whenUnwound([&] { hostWent = true; });
                    if (answeredToo || !ends)
                        answer();
                });
                ASSERT_TRUE(runEventsUntil([&] { return !heard.empty() && !otherHeard.empty(); }));
                EXPECT_EQ(ended, ends);
                // A window answers what its Cancel answers, whatever the person did; a wait
                // answered in the same turn was answered, and its end is told all the same.
                if (loop.window || !answeredToo) {
                    EXPECT_EQ(heard == cancelled.at(loop.name), ends) << heard;
                }
                EXPECT_TRUE(returnedBeforeTheHostWent);
                EXPECT_TRUE(runEventsUntil([&] { return hostWent; }));
                // The code after the loop asks, too.
                EXPECT_EQ(editorWindowsGoing(&editor.window), true);
                EXPECT_EQ(editorEnding(&editor.window), ending == Ending::Editor);
                // The other editor's loop ended only as its own answer ended it.
                EXPECT_FALSE(otherEnded);
                EXPECT_FALSE(editorWindowsGoing(&other.window));
                // Nothing of this kind runs again while the editor is ending.
                std::function<void()> unused;
                bool refused = false;
                if (ends) {
                    // One that runs after all is answered, so that it fails rather than waits.
                    QObject guard;
                    QTimer::singleShot(500, &guard, [&] {
                        if (unused)
                            unused();
                    });
                    loop.run(&editor.window, &refused, unused);
                    EXPECT_TRUE(refused);
                }
                // The view, once gone, runs its loops again; the editor's end is for good.
                editor.observer.viewGone();
                EXPECT_EQ(editorWindowsGoing(&editor.window), ending == Ending::Editor);
            }
        }
    }
}

// A question asked from inside a dialog (the dialog's own code asks it), and the host ends the
// editor, or takes its view, while the question is up: both windows end as their Cancel would,
// the outer one too, and the code after each returns without doing what an answer would have.
TEST_F(NestedLoops, ADialogWithAQuestionOverItEndsWithTheQuestion) {
    using namespace NS_Utilities_vst_rack_qx;
    for (Ending ending : {Ending::View, Ending::Editor}) {
        SCOPED_TRACE(ending == Ending::View ? "view" : "editor");
        Editor editor;
        QDialog dialog(&editor.window);
        bool questionEnded = false;
        bool dialogEnded = false;
        bool afterTheQuestion = false;
        bool afterTheDialog = false;
        bool questionShown = false;
        std::optional<int> dialogResult;
        QTimer::singleShot(0, [&] {
            // The dialog asks as soon as it runs, as a dialog's button does that asks before it
            // acts.
            QTimer::singleShot(0, &dialog, [&] {
                QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Replace it?"),
                                QMessageBox::Yes | QMessageBox::No, &dialog);
                // The host ends while the question is up, and the person's Yes comes in the
                // same turn.
                QTimer::singleShot(0, &box, [&] {
                    questionShown = box.isVisible() && QApplication::activeModalWidget() == &box;
                    editor.observer.beginEnding(ending);
                    box.button(QMessageBox::Yes)->click();
                });
                const QMessageBox::StandardButton answer =
                    execMessageBox(box, &dialog, &questionEnded);
                if (questionEnded)
                    return;
                afterTheQuestion = true;
                if (answer == QMessageBox::Yes)
                    dialog.accept();
            });
            dialogResult = execDialog(dialog, &editor.window, &dialogEnded);
            if (dialogEnded)
                return;
            afterTheDialog = true;
        });
        // A dialog that runs on past the question is taken down here, so that the test ends.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, &dialog, &QDialog::reject);
        giveUp.start(5000);
        ASSERT_TRUE(runEventsUntil([&] { return dialogResult.has_value(); }, 10000));
        EXPECT_TRUE(giveUp.isActive()) << "the dialog beneath the question ran on";
        EXPECT_TRUE(questionShown);
        EXPECT_TRUE(questionEnded);
        EXPECT_TRUE(dialogEnded);
        EXPECT_EQ(*dialogResult, QDialog::Rejected);
        EXPECT_FALSE(afterTheQuestion);
        EXPECT_FALSE(afterTheDialog);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// A question answered later, with no loop of its own (window-modal, opened): answered, it tells
// its answer; when the host takes the view or the editor away, the person's answer in the same
// turn does nothing, the question closes, and none opens while the editor's windows go.
TEST_F(NestedLoops, AnOpenedQuestionsAnswerAfterTheHostsEndDoesNothing) {
    using namespace NS_Utilities_vst_rack_qx;
    for (std::optional<Ending> ending :
         {std::optional<Ending>(), std::optional(Ending::View), std::optional(Ending::Editor)}) {
        SCOPED_TRACE(!ending ? "answered" : *ending == Ending::View ? "view" : "editor");
        Editor editor;
        editor.window.show();
        QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Send?"),
                        QMessageBox::Yes | QMessageBox::Cancel, &editor.window);
        box.setWindowModality(Qt::WindowModal);
        std::optional<int> told;
        ASSERT_TRUE(openDialog(box, &editor.window, [&](int answer) { told = answer; }));
        ASSERT_TRUE(runEventsUntil([&] { return box.isVisible(); }));
        if (ending)
            editor.observer.beginEnding(*ending);
        box.button(QMessageBox::Yes)->click();
        EXPECT_TRUE(runEventsUntil([&] { return !box.isVisible(); }));
        if (!ending) {
            EXPECT_EQ(told.value_or(-1), QMessageBox::Yes);
            continue;
        }
        EXPECT_FALSE(told.has_value()) << "the answer after the host's end was told";
        QMessageBox again(QMessageBox::Question, QString(), QStringLiteral("Send?"),
                          QMessageBox::Yes, &editor.window);
        EXPECT_FALSE(openDialog(again, &editor.window, [&](int answer) { told = answer; }));
        EXPECT_FALSE(again.isVisible());
    }
}

// A wait that holds the musician's input back holds only its own editor's: a click on one of its
// windows does nothing (and the window looks as it did), one on another editor's window acts,
// and once the wait has returned the editor's own take clicks again.
TEST_F(NestedLoops, AWaitHoldsBackTheInputOfItsOwnEditorsWindowsOnly) {
    using namespace NS_Utilities_vst_rack_qx;
    Editor editor;
    Editor other;
    QPushButton button(&editor.window);
    QPushButton otherButton(&other.window);
    int clicks = 0;
    int otherClicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(&otherButton, &QPushButton::clicked, [&] { ++otherClicks; });
    editor.window.show();
    other.window.show();
    bool enabledDuringTheWait = false;
    QEventLoop wait;
    QTimer::singleShot(0, [&] {
        // The musician's clicks, from inside the wait.
        QTimer::singleShot(0, &wait, [&] {
            QTest::mouseClick(&button, Qt::LeftButton);
            QTest::mouseClick(&otherButton, Qt::LeftButton);
            enabledDuringTheWait = editor.window.isEnabled() && button.isEnabled();
            wait.quit();
        });
        EXPECT_TRUE(execLoop(wait, &editor.window, QEventLoop::ExcludeUserInputEvents));
    });
    ASSERT_TRUE(runEventsUntil([&] { return otherClicks > 0; }));
    EXPECT_EQ(clicks, 0) << "the waiting editor took a click";
    EXPECT_TRUE(enabledDuringTheWait);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the editor took no click after its wait";
}

} // namespace
