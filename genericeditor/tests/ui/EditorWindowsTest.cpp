/*
 * Opens, reuses, reparents and closes editor windows through the window server and checks which
 * window is registered, shown or deleted afterwards. Each test first offers a row of editors whose
 * flags decide the behaviour, then opens them by their position in that row, counted from 1.
 * Closed windows are deleted from the event loop, so the tests wait for a QPointer to become null
 * or for the window list to empty. Two tests end by trying the memory API's lock from another
 * thread, which shows whether the deletions gave back what they took.
 */
#include "genericeditor/tests/support/UiFixture.h"
#include "utilities/dialogs/NestedLoopRuns.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

namespace {

using namespace host_test;

class EditorWindows : public UiFixture {
protected:
    // Add-on a offers editors with these flags, in order (sub-ids 1, 2 ...).
    void offer(std::initializer_list<quint16> flags) {
        QList<TestEditorSpec> specs;
        // The title is built before the append, so the first editor is "Editor 1" and its position
        // matches the sub-id passed to open().
        for (quint16 f : flags)
            specs << editor(guidA, QStringLiteral("&Test[/]Editor %1").arg(specs.size() + 1), f);
        addOn(0).setEditors(specs);
        addOn(1).setEditors({});
        host->createUIElements(ui);
        // CS_openEditor opens nothing while the main widget is invisible.
        top->show();
    }
    // Null when nothing opened, since CS_openEditor clears its out parameter as well.
    QWidget* open(int subId, bool show = true) {
        QWidget* window = nullptr;
        ui->CS_openEditor(guidA, subId, &window, nullptr, show);
        return window;
    }
    // Tries from a second thread because the lock counts levels: the test's own thread might get
    // it again while still holding one.
    bool lockFreeForAnotherThread() {
        bool taken = false;
        std::thread other([&] {
            taken = api()->MAPI_tryLock() == S_OK;
            if (taken)
                api()->MAPI_lock(false);
        });
        other.join();
        return taken;
    }
    // A QPointer becomes null on destruction, not on hiding, so this waits for the real deletion.
    bool gone(const QPointer<QWidget>& window) {
        return runEventsUntil([&] { return window.isNull(); });
    }
};

TEST_F(EditorWindows, AReusedWindowComesBackAndOtherwiseTheKeyKeepsTheFirst) {
    offer({kGPReuseWindow, 0});
    QWidget* first = open(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(open(1), first);
    // The add-on's post-initialisation runs at each opening, also when the window is reused, hence
    // 2 after two calls.
    EXPECT_EQ(first->property("postInitialized").toInt(), 2);
    QWidget* plain = open(2);
    QWidget* second = open(2);
    ASSERT_NE(second, nullptr);
    // Without the reuse flag a second window is created, but the key stays with the first, so
    // CS_isEditorOpened reports plain.
    EXPECT_NE(second, plain);
    QWidget* registered = nullptr;
    EXPECT_EQ(ui->CS_isEditorOpened(guidA, 2, &registered), S_OK);
    EXPECT_EQ(registered, plain);
    // Sub-id 0 names no single editor: the call fails, but has already cleared the pointer.
    EXPECT_EQ(ui->CS_isEditorOpened(guidA, 0, &registered), E_FAIL);
    EXPECT_EQ(registered, nullptr);
}

TEST_F(EditorWindows, ACommandRunsOnceAndLeavesNoWindowUnlessTheCallerAsksForIt) {
    offer({kGPCommand, kGPCommand | kGPCommandWindow});
    // From the menu: executed once, and the window goes.
    QMenu* menu = nullptr;
    ASSERT_EQ(ui->CS_menuObject(QStringLiteral("&Test"), &menu), S_OK);
    menu->actions().at(0)->trigger();
    EXPECT_EQ(addOn(0).executed(), 1);
    EXPECT_EQ(addOn(0).windowsCreated(), 1);
    EXPECT_TRUE(runEventsUntil([&] { return editorWindows().isEmpty(); }));
    QWidget* none = nullptr;
    // S_OK says that the question was valid, not that a window is open; the null pointer says that
    // none is.
    EXPECT_EQ(ui->CS_isEditorOpened(guidA, 1, &none), S_OK);
    EXPECT_EQ(none, nullptr);
    // The lock level its deferred deletion took was given back.
    EXPECT_TRUE(lockFreeForAnotherThread());
    // Asked for its widget, a command window is handed over unexecuted.
    QWidget* window = open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(addOn(0).executed(), 1);
}

TEST_F(EditorWindows, FlagsOfTheNewWindow) {
    offer({kGPToolWindow, kGPKeepOnClose, 0, kGPExclusive});
    // Opened without showing: showing would reparent the window to the main widget, and setParent
    // drops the window type, Qt::Tool included.
    QWidget* tool = open(1, false);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(tool->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QWidget* kept = open(2);
    QWidget* plain = open(3);
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(kept->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(plain->testAttribute(Qt::WA_QuitOnClose));
    // An exclusive editor closes the add-on's other open editors first.
    QPointer<QWidget> other(plain);
    QWidget* exclusive = open(4);
    ASSERT_NE(exclusive, nullptr);
    EXPECT_TRUE(gone(other));
    EXPECT_TRUE(exclusive->isVisible());
}

// A button of an editor window that closes that window (alone, with every other, or by opening
// an exclusive sibling) and then runs a nested loop (a question's dialog, closed when the person
// answers it; the events the editor processes while it works) is still there when its signal
// returns: the window goes from the event loop once the nested loop has returned.
TEST_F(EditorWindows, AControlThatClosesItsOwnWindowOutlivesItsSignal) {
    const struct {
        const char* name;
        std::function<void(CUserInterfaceServer*, QWidget*)> close;
    } ways[] = {
        {"CS_closeEditor(window)",
         [](CUserInterfaceServer* ui, QWidget* w) { ui->CS_closeEditor(w); }},
        {"CS_closeEditor(nullptr)",
         [](CUserInterfaceServer* ui, QWidget*) { ui->CS_closeEditor(nullptr); }},
        {"an exclusive sibling opened", [this](CUserInterfaceServer*, QWidget*) { open(2); }},
    };
    const struct {
        const char* name;
        std::function<void(QWidget*)> run;
    } loops[] = {
        {"a dialog",
         [](QWidget* window) {
             // The dialog is a child of the window and lives on the stack: were the window deleted
             // inside exec(), it would destroy the dialog under its own running loop.
             QDialog question(window);
             // Answered a little later, after the event loop has turned a few times.
             QTimer::singleShot(50, &question, &QDialog::accept);
             question.exec();
         }},
        {"the events processed",
         [](QWidget* window) { NS_Utilities_vst_rack_qx::processEvents(window); }},
    };
    // With both editors exclusive, opening 2 closes 1, and the next round's open(1) closes the 2
    // left over from the round before.
    offer({kGPExclusive, kGPExclusive});
    for (const auto& loop : loops) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + ", then " + loop.name);
            QPointer<QWidget> window = open(1);
            ASSERT_TRUE(window);
            QPointer<QPushButton> button = new QPushButton(window);
            button->show();
            QObject::connect(button, &QPushButton::clicked, window, [&] {
                // Taken before the close, so the nested loop gets the window's address even if the
                // QPointer were cleared meanwhile.
                QWidget* own = window;
                way.close(ui, window);
                loop.run(own);
            });
            // Three outcomes are told apart: empty if the second slot never ran, false if the
            // window or button had gone, true if both survived.
            std::optional<bool> aliveAfterSignal;
            QObject probe;
            // Qt calls slots in the order of connection, so this one runs after the close and the
            // nested loop have returned. Its own context object keeps it independent of the
            // window's life.
            QObject::connect(button, &QPushButton::clicked, &probe,
                             [&] { aliveAfterSignal = button && window; });
            // Clicked while the event loop runs, as a user clicks.
            QTimer::singleShot(0, button, [&] { QTest::mouseClick(button, Qt::LeftButton); });
            EXPECT_TRUE(gone(window));
            EXPECT_EQ(aliveAfterSignal, std::optional<bool>(true));
        }
    }
}

TEST_F(EditorWindows, OnlyEditorsMarkedOpenByDefaultOpenAsDefaults) {
    offer({kGPOpenByDefault, 0, kGPOpenByDefault | kGPReuseWindow});
    QWidget* last = nullptr;
    EXPECT_EQ(ui->CS_openEditor(QUuid(), 0, &last, nullptr, true), S_OK);
    EXPECT_EQ(editorWindows().size(), 2);
    QWidget* second = nullptr;
    ui->CS_isEditorOpened(guidA, 2, &second);
    EXPECT_EQ(second, nullptr);
    QWidget* third = nullptr;
    ui->CS_isEditorOpened(guidA, 3, &third);
    // Each opened default overwrites the out pointer, so the caller is left with the last one,
    // editor 3.
    EXPECT_EQ(last, third);
}

TEST_F(EditorWindows, TheStartUpPictureStaysUntilTheFirstWindowShows) {
    offer({kGPOpenByDefault, kGPOpenByDefault});
    EXPECT_EQ(ui->startupPicture(), nullptr);
    QWidget* held = nullptr;
    // Goes to the host directly because CS_openEditor passes false for the last argument, which
    // holds the window back. With one window there is no successor to release it, so it stays
    // hidden behind the picture.
    host->createEditorByCLSID(0, true, guidA, 1, &held, ui, nullptr, true);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->isHidden());
    QWidget* picture = ui->startupPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 1014, 679));
    EXPECT_TRUE(picture->isVisible());
    const QImage expected(QStringLiteral(":/img/common/kolq_startup.png"));
    // Two null images compare equal, so a missing resource has to stop the test here.
    ASSERT_FALSE(expected.isNull());
    // QImage's comparison includes the pixel format, which the way through a pixmap can change, so
    // both sides are converted first.
    EXPECT_EQ(picture->palette()
                  .brush(QPalette::Window)
                  .textureImage()
                  .convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
    // The next window shown takes the picture away.
    QWidget* shown = open(2);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ui->startupPicture(), nullptr);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(EditorWindows, AWindowClosedAndReopenedHasItsClosedSize) {
    offer({0});
    QPointer<QWidget> window = open(1);
    ASSERT_TRUE(window);
    window->resize(333, 222);
    EXPECT_EQ(ui->CS_closeEditor(window), S_OK);
    EXPECT_TRUE(gone(window));
    QWidget* again = open(1);
    ASSERT_NE(again, nullptr);
    // No rectangle is passed to this opening, so the size comes from the geometry kept under the
    // editor's key at the close.
    EXPECT_EQ(again->size(), QSize(333, 222));
}

TEST_F(EditorWindows, ReparentingThereAndBackRestoresAPositiveSubId) {
    offer({0});
    QWidget* window = open(1);
    QWidget dock;
    EXPECT_EQ(ui->CS_reparent(window, &dock, QPoint(5, 6), true), S_OK);
    EXPECT_EQ(window->parentWidget(), &dock);
    EXPECT_EQ(window->pos(), QPoint(5, 6));
    // The minus sign marks a window that sits in a foreign parent; moving it back to no parent
    // makes the 1 positive again.
    EXPECT_EQ(ui->recordedSubId(window), -1);
    EXPECT_EQ(ui->CS_reparent(window, nullptr, QPoint(0, 0), false), S_OK);
    EXPECT_EQ(ui->recordedSubId(window), 1);
    EXPECT_EQ(ui->CS_reparent(nullptr, &dock, QPoint(), false), E_FAIL);
    // The window has left dock, which therefore no longer deletes it.
    delete window;
}

TEST_F(EditorWindows, CloseClosesTheFocusedEditorWindow) {
    offer({0, 0});
    QPointer<QWidget> first = open(1);
    QPointer<QWidget> second = open(2);
    top->activateWindow();
    second->setFocus(Qt::OtherFocusReason);
    // Activation is asynchronous, and a widget has the focus only once its window is active, so
    // the test waits before it triggers the close.
    ASSERT_TRUE(runEventsUntil([&] { return second->hasFocus(); }));
    QMenu* windows = nullptr;
    ASSERT_EQ(ui->CS_menuObjectFromID(80, &windows), S_OK);
    windows->actions().at(0)->trigger();
    EXPECT_TRUE(gone(second));
    EXPECT_TRUE(first);
}

TEST_F(EditorWindows, WithEveryWindowGoneAnotherThreadCanTakeTheMemoryApisLock) {
    offer({kGPOpenByDefault, kGPOpenByDefault | kGPKeepOnClose});
    open(1);
    // A hidden window that is kept on close must go too when CS_closeEditor gets null.
    open(2)->hide();
    EXPECT_EQ(ui->CS_closeEditor(nullptr), S_OK);
    EXPECT_TRUE(runEventsUntil([&] { return editorWindows().isEmpty(); }));
    EXPECT_TRUE(lockFreeForAnotherThread());
}

} // namespace
