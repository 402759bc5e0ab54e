/*
 * Drives the number and text editors that open a line edit over a control, using simulated keys,
 * focus changes and a context menu. In most tests a controller is built on the control, doEdit
 * opens the box, and signal spies then show whether the entry was proposed or aborted. The box
 * belongs to the control rather than to one controller, so what an earlier doEdit set up still
 * matters to later ones. Focus decides when an entry ends, which is why the tests need an active
 * window.
 */
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/editors/CCustomLineEdit.h"
#include "utilities/editors/CNumEdit.h"
#include "utilities/editors/CStrEdit.h"
#include "utilities/menus/CMenuStyle.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_rack_qx;

namespace {

// A window with a value control to edit over, and another widget to move the focus to.
class InPlaceEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        window.resize(200, 60);
        control = new QWidget(&window);
        control->setGeometry(10, 10, 60, 14);
        // A plain QWidget takes no focus by default; without a policy the control is no ordinary
        // place for the focus to return to after an entry.
        control->setFocusPolicy(Qt::ClickFocus);
        elsewhere = new QPushButton(QStringLiteral("elsewhere"), &window);
        elsewhere->setGeometry(100, 10, 80, 20);
        window.show();
        window.activateWindow();
        // Keyboard focus exists only in the active window. A failed assertion here keeps the test
        // body from running, where the focus checks would fail for the wrong reason.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Made first: the widgets below need it.
    QApplication& application = testApplication();
    QWidget window;
    QWidget* control = nullptr;
    QPushButton* elsewhere = nullptr;
};

TEST_F(InPlaceEditorTest, TheNumberBoxCoversTheControlWithTheNumberSelected) {
    CNumEdit edit(control, "volume");
    edit.setBackgroundColor(QColor(0, 0, 0));
    edit.setForegroundColor(QColor(204, 102, 0));
    struct Case {
        QString text;
        const char* format;
        QString shown;
    };
    // A unit after the number is dropped and the format sets the decimals, so "-3dB" becomes
    // "-3.0". Text without a number gives zero, while the text with the euro sign is shown
    // unchanged instead of as "5.0".
    const Case cases[] = {
        {"12.5 dB", "%.1f", "12.5"}, {"-3dB", "%.1f", "-3.0"},         {"dB", "%.1f", "0.0"},
        {"64", "%.0f", "64"},        {"5 \u20ac", "%.1f", "5 \u20ac"},
    };
    for (const Case& c : cases) {
        edit.doEdit(c.text, c.format);
        QLineEdit* box = edit.editBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), c.shown) << c.text.toStdString();
        EXPECT_EQ(box->selectedText(), c.shown);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->hasFocus());
    }
    QLineEdit* box = edit.editBox();
    // The position is relative to the control, which is 60 by 14: the box starts one pixel above
    // it and is one pixel taller.
    EXPECT_EQ(box->geometry(), QRect(0, -1, 60, 15));
    EXPECT_EQ(box->maxLength(), 6);
    EXPECT_FALSE(box->hasFrame());
    EXPECT_EQ(box->alignment(), Qt::AlignCenter);
    EXPECT_EQ(box->palette().color(box->backgroundRole()), QColor(0, 0, 0));
    EXPECT_EQ(box->palette().color(box->foregroundRole()), QColor(204, 102, 0));
    // Five calls of doEdit have left a single box, so it is reused and not made anew for each
    // entry.
    EXPECT_EQ(control->findChildren<QLineEdit*>().size(), 1);
}

TEST_F(InPlaceEditorTest, ReturnProposesTheNumberOnce) {
    CNumEdit edit(control, "volume");
    QSignalSpy proposed(&edit, &CNumEdit::numberProposed);
    edit.doEdit(QStringLiteral("100"), "%.0f");
    // The old text is selected, so the first key replaces "100" instead of adding to it.
    QTest::keyClicks(edit.editBox(), QStringLiteral("42.5"));
    QTest::keyClick(edit.editBox(), Qt::Key_Return);

    // Return also hides the box, which takes its focus away. That focus loss must not propose the
    // number a second time.
    ASSERT_EQ(proposed.size(), 1);
    // The format rounds only the text first shown; the typed 42.5 is proposed with its decimal
    // although "%.0f" has none.
    EXPECT_EQ(proposed.front().front().toDouble(), 42.5);
    EXPECT_TRUE(edit.editBox()->isHidden());
}

TEST_F(InPlaceEditorTest, FocusLossProposesEvenALoneMinusAsZero) {
    CNumEdit edit(control, "pan");
    QSignalSpy proposed(&edit, &CNumEdit::numberProposed);
    edit.doEdit(QStringLiteral("10"), "%.0f");
    QTest::keyClick(edit.editBox(), Qt::Key_Minus);
    // Makes sure that the zero proposed below comes from the lone minus and not from a box that
    // refused the key and kept "10".
    ASSERT_EQ(edit.editBox()->text(), QStringLiteral("-"));
    elsewhere->setFocus(Qt::MouseFocusReason);

    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(proposed.front().front().toDouble(), 0.0);
    EXPECT_TRUE(edit.editBox()->isHidden());
}

TEST_F(InPlaceEditorTest, EscapePutsTheTextBackAndProposesNothing) {
    CNumEdit edit(control, "cutoff");
    QSignalSpy proposed(&edit, &CNumEdit::numberProposed);
    QString textWhenAborted;
    // The text is read while the signal is being emitted, so the old text has to be back in the
    // box before aborted goes out.
    QObject::connect(&edit, &CNumEdit::aborted, [&] { textWhenAborted = edit.editBox()->text(); });
    edit.doEdit(QStringLiteral("64"), "%.0f");
    QTest::keyClicks(edit.editBox(), QStringLiteral("99"));
    QTest::keyClick(edit.editBox(), Qt::Key_Escape);

    EXPECT_EQ(textWhenAborted, QStringLiteral("64"));
    // Leaving the box through Escape also moves the focus, which here must not count as accepting
    // the entry.
    EXPECT_TRUE(proposed.isEmpty());
    EXPECT_TRUE(edit.editBox()->isHidden());
    EXPECT_TRUE(control->hasFocus());
}

TEST_F(InPlaceEditorTest, EntryKeysStayInTheBox) {
    QDialog dialog;
    // Hides the fixture's control: the box has to open inside the dialog whose keys are being
    // tested.
    auto* control = new QWidget(&dialog);
    control->resize(60, 14);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // In a QDialog, Return presses the default button and Escape rejects, so a key that slipped
    // through the box would close the dialog.
    ok->setDefault(true);
    ok->move(0, 30);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The window's own shortcuts on the same keys, as the editor's dialogs install them.
    int shortcuts = 0;
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        auto* action = new QAction(&dialog);
        action->setShortcut(QKeySequence(key));
        QObject::connect(action, &QAction::triggered, [&] { ++shortcuts; });
        dialog.addAction(action);
    }
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    CNumEdit edit(control, "level");
    QSignalSpy proposed(&edit, &CNumEdit::numberProposed);
    QSignalSpy aborted(&edit, &CNumEdit::aborted);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        edit.doEdit(QStringLiteral("1"), "%.0f");
        // Key_Enter is the key of the number pad, hence the modifier; Key_Return is the main one.
        QTest::keyClick(edit.editBox(), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    edit.doEdit(QStringLiteral("1"), "%.0f");
    QTest::keyClick(edit.editBox(), Qt::Key_Escape);
    // Both checks are needed: a dialog's result is Rejected from the start, so it only rules out
    // an accept, while the visibility also rules out a reject by Escape.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(proposed.count(), 2);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(shortcuts, 0) << "a window shortcut took an entry key from the box";
    // Once the entry is over the keys are the window's again.
    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_EQ(shortcuts, 1);
}

TEST_F(InPlaceEditorTest, ASecondControllerReusesTheBoxWiredToTheFirst) {
    CNumEdit first(control, "first");
    CStrEdit second(control, "second");
    QSignalSpy firstProposed(&first, &CNumEdit::numberProposed);
    QSignalSpy secondProposed(&second, &CStrEdit::stringProposed);
    first.doEdit(QStringLiteral("1"), "%.0f");
    // The box is still open with the first controller's number entry when the second one asks for
    // it.
    second.doEdit(QStringLiteral("7"), QRegularExpression(QStringLiteral("[A-Z]+")));
    EXPECT_EQ(second.editBox(), first.editBox());
    QTest::keyClick(second.editBox(), Qt::Key_Return);
    // "7" breaks the second controller's letters rule, yet Return is taken and reported by the
    // first: neither the new rule nor the new receiver has replaced the old.
    EXPECT_EQ(firstProposed.size(), 1);
    EXPECT_TRUE(secondProposed.isEmpty());
}

TEST_F(InPlaceEditorTest, TheTextBoxKeepsTheRuleItWasMadeWith) {
    CStrEdit edit(control, "name");
    QSignalSpy proposed(&edit, &CStrEdit::stringProposed);
    edit.doEdit(QStringLiteral("AB"), QRegularExpression(QStringLiteral("[A-Z]{1,5}")));
    // The length limit matches the upper bound of the expression's {1,5}.
    EXPECT_EQ(edit.editBox()->maxLength(), 5);
    // End drops the selection, so the keys are added after "AB" instead of replacing it.
    QTest::keyClick(edit.editBox(), Qt::Key_End);
    // The small c and the 7 break the rule, D, E and F fill the box to five characters, and G no
    // longer fits.
    QTest::keyClicks(edit.editBox(), QStringLiteral("c7DEFG"));
    EXPECT_EQ(edit.editBox()->text(), QStringLiteral("ABDEF"));
    QTest::keyClick(edit.editBox(), Qt::Key_Return);
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(proposed.front().front().toString(), QStringLiteral("ABDEF"));

    // A later rule would take the digit; the box still checks with the first.
    edit.doEdit(QStringLiteral("XY"), QRegularExpression(QStringLiteral("[A-Z0-9]+")));
    QTest::keyClick(edit.editBox(), Qt::Key_End);
    QTest::keyClicks(edit.editBox(), QStringLiteral("3"));
    EXPECT_EQ(edit.editBox()->text(), QStringLiteral("XY"));
}

TEST(InPlaceEditor, WithoutAParentWidgetNothingHappens) {
    testApplication();
    CNumEdit edit(nullptr, "none");
    QSignalSpy aborted(&edit, &CNumEdit::aborted);
    edit.doEdit(QStringLiteral("1"), "%.0f");
    edit.acceptInput();
    edit.abortInput();
    EXPECT_EQ(edit.editBox(), nullptr);
    // The three calls together emit aborted once, even though there was never a box.
    EXPECT_EQ(aborted.size(), 1);
}

TEST_F(InPlaceEditorTest, ContextMenuOffersWhatTheEditCanDo) {
    CNumEdit edit(control, "volume");
    edit.doEdit(QStringLiteral("12"), "%.0f");
    auto* box = static_cast<CCustomLineEdit*>(edit.editBox());
    QStringList entries;
    QList<bool> enabled;
    QString font;
    ModalDialogDriver driver;
    // Copies what the menu shows while it is open, so that the checks can run after it has closed.
    // The lists are emptied first because the second menu is read through the same lambda.
    const auto inspect = [&](QWidget* window) {
        auto* menu = static_cast<QMenu*>(window);
        entries.clear();
        enabled.clear();
        const QList<QAction*> actions = menu->actions();
        for (const QAction* action : actions) {
            entries.append(action->isSeparator()
                               ? QStringLiteral("-")
                               : action->text() + QLatin1Char(' ') + action->shortcut().toString());
            enabled.append(action->isEnabled());
        }
        font = menu->font().family();
        EXPECT_NE(qobject_cast<CMenuStyle*>(menu->style()), nullptr);
    };

    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    // The handler has to be queued before the event is sent: the menu is handled while sendEvent
    // runs, and the checks follow only once it has closed.
    driver.then([&](QWidget* window) {
        inspect(window);
        window->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box, &event);
    EXPECT_EQ(entries, (QStringList{"&Undo Ctrl+Z", "&Redo Ctrl+Y", "-", "Cu&t Ctrl+X",
                                    "&Copy Ctrl+C", "&Paste Ctrl+V"}));
    // Nothing has been typed, so there is nothing to undo or redo; the selected "12" allows Cut
    // and Copy, and "abc" is no number to paste. The third value belongs to the separator.
    EXPECT_EQ(enabled, (QList<bool>{false, false, true, true, true, false}));
    EXPECT_EQ(font, QStringLiteral("KORAL QX font 8"));

    // A number on the clipboard may be pasted over the selection.
    QGuiApplication::clipboard()->setText(QStringLiteral("-7.5"));
    driver.then([&](QWidget* window) {
        inspect(window);
        ModalDialogDriver::pick(QStringLiteral("&Paste"))(window);
    });
    QCoreApplication::sendEvent(box, &event);
    // Paste is entry 5, counting the separator. If the list were shorter, value would return false
    // and fail the check instead of reading past the end.
    EXPECT_EQ(enabled.value(5), true);
    EXPECT_EQ(box->text(), QStringLiteral("-7.5"));
    // Opening the menu and picking from it must not end the entry as a focus loss would.
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
}

} // namespace
