// The right-button menus of the window's areas: the rules of shown entries as a table, menus as
// built for a window, the strip and button pre-steps, a chosen entry running its command and a
// second request swallowed while a menu runs.
#include "addons/mainEditor/contextmenus/CBarEventFilter.h"
#include "addons/mainEditor/contextmenus/CEditEventFilter.h"
#include "addons/mainEditor/contextmenus/CKeyboardEventFilter.h"
#include "addons/mainEditor/contextmenus/CTreeRadioEventFilter.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBar.h"
#include "addons/mainEditor/mixers/part/CMixerPartSelect.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/part/MixerPartSBar.h"
#include "addons/mainEditor/tests/support/MenuTexts.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "addons/mainEditor/tests/support/RightClick.h"
#include "widgets/buttons/CRadioButton.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

namespace {

using F = CMainEditorEventFilter;
using W = MainEditorIEditorExtensions;

// The mask of hidden entries is worked out from a rule and a plain WindowState, so the table runs
// without opening a window. Bit n of the mask stands for menu entry n; a set bit hides the entry.
TEST(ContextMenuRules, HiddenEntriesFollowTheSelectionAndTheMode) {
    struct Case {
        F::Rule rule;
        int selectKind;
        bool voiceMode;
        std::vector<int> hidden;
    };
    // Neighbouring rows differ in one input, which shows what that input decides. For Rule::Edit
    // on a part, voice mode hides entry 6 and multi mode hides entry 7, while 2, 3 and 5 stay
    // hidden in both. EditCopyable on the same part gives 2 and 3 back. A new rule or selection
    // kind needs its own rows here.
    const Case cases[] = {
        {F::Rule::Edit, W::SelectPart, true, {2, 3, 5, 6}},
        {F::Rule::Edit, W::SelectPart, false, {2, 3, 5, 7}},
        {F::Rule::Edit, W::SelectMultiCommon, false, {2, 3, 5, 6, 7, 11}},
        {F::Rule::EditCopyable, W::SelectPart, false, {5, 7}},
        {F::Rule::MixerOther, W::SelectPart, true, {2, 3, 5, 6, 7, 11}},
        {F::Rule::MixerOther, W::SelectMultiCommon, false, {2, 3, 6, 7, 11}},
        {F::Rule::TreeRadio, W::SelectADhBusPart, false, {2, 3, 5, 6, 7, 11}},
        {F::Rule::TreeRadio, W::SelectPart, false, {5, 7}},
        {F::Rule::TreeRadio, W::SelectNothing, true, {5, 6, 7, 11}},
        {F::Rule::Bar, W::SelectPart, false, {7}},
        {F::Rule::Bar, W::SelectPart, true, {5, 6}},
        {F::Rule::Bar, W::SelectMultiCommon, false, {2, 3, 6, 7, 11}},
        {F::Rule::All, W::SelectNothing, true, {}},
    };
    for (const Case& c : cases) {
        // The rule is cast to int because the trace only has to tell one row from another; a
        // failing row prints its rule number, its kind and its mode.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.rule) << " kind " << c.selectKind
                                        << (c.voiceMode ? " voice" : " multi"));
        quint32 expected = 0;
        // Entries {5, 7} give 32 + 128 = 160, and {2, 3, 5, 6} give 4 + 8 + 32 + 64 = 108. The
        // empty list of the last row leaves 0, which hides nothing.
        for (int e : c.hidden)
            expected |= 1u << e;
        const F::WindowState state{c.selectKind, c.voiceMode};
        EXPECT_EQ(F::hiddenEntries(c.rule, &state), expected);
    }
    // A null state stands for having no window to ask. Rule::Bar then hides all 32 bits, so no row
    // can show, whereas Rule::All does not depend on the state and still hides nothing.
    EXPECT_EQ(F::hiddenEntries(F::Rule::Bar, nullptr), ~0u);
    EXPECT_EQ(F::hiddenEntries(F::Rule::All, nullptr), 0u);
}

using ContextMenuTest = PageFixture;

// With the common part selected the entries for copying, initialising and storing a voice drop
// out. The two separators around the initialise rows would then stand next to each other, and the
// menu has to merge them into one.
TEST_F(ContextMenuTest, AnEditAreaOnTheMultiCommonShowsOneSeparatorWhereFiveRowsWere) {
    window->selectMultiCommon(true);
    CEditEventFilter filter(window.get(), window.get());
    const QStringList shown = built<W>(filter, window.get());
    EXPECT_EQ(shown.size(), 8);
    // Parentheses mark a disabled row in the collected texts. They are stripped here so that this
    // check covers only which rows appear and in what order; whether a row is enabled is checked
    // apart from it.
    QStringList plain;
    // The loop variable is a copy on purpose: QString::remove() changes the string in place, and
    // the marks in shown are still needed for the check of the first row below.
    for (QString t : shown)
        plain << t.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    EXPECT_EQ(plain, (QStringList{"&Undo", "&Redo", "-", "Store Global", "Store Mixing", "-",
                                  "&Mixer", "&Edit"}));
    // Nothing to undo in a new window.
    EXPECT_EQ(shown.first(), QStringLiteral("(&Undo)"));
    // Another target than a window shows nothing.
    QWidget other;
    // The filter finds its window through the widget it is given, and a plain QWidget is not one.
    // The result is an empty list, not a list of disabled rows as with the keyboard filter in the
    // last test.
    CEditEventFilter stray(&other, &other);
    EXPECT_TRUE(built<W>(stray, &other).isEmpty());
}

// The selection starts on the common part, so SelectPart afterwards can only come from the right
// click. The menu runs its own event loop inside sendEvent(), which is why everything done to the
// open menu sits in a timer callback.
TEST_F(ContextMenuTest, ARightClickOnAPartStripSelectsItAndAChosenEntryRunsItsCommand) {
    window->selectMultiCommon(true);
    window->show();
    const QList<MixerPartSBar*> strips = window->findChildren<MixerPartSBar*>();
    ASSERT_FALSE(strips.isEmpty());
    // The strip of part 4 is preferred, with the first strip as the fallback. The later check
    // compares with strip->part(), so it holds for whichever strip was taken.
    MixerPartSBar* strip = strips.at(0);
    for (MixerPartSBar* s : strips)
        if (s->part() == 4)
            strip = s;
    // The mixer's own filters.
    QStringList shown;
    QString shortcut;
    bool secondSwallowed = false;
    bool screenHeldAfter = true;
    // The timer must be started before the request is sent. sendEvent() does not return until the
    // menu closes, and the zero timeout fires in the menu's event loop while the popup is active.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT leaves only this lambda, not the test. The expectations after
        // sendEvent() then fail as well, because shown and shortcut are still empty.
        ASSERT_NE(menu, nullptr);
        shown = texts(*menu);
        // Both spellings are accepted, since the shortcut is wanted whether the row is enabled or
        // disabled.
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("&Initialize Current Mixing...") ||
                a->text() == QStringLiteral("(&Initialize Current Mixing...)"))
                shortcut = a->shortcut().toString();
        // A second request while the menu runs opens nothing.
        QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(2, 2),
                                strip->mapToGlobal(QPoint(2, 2)));
        // Three things must hold together: the second event is reported as handled, the active
        // popup is still the first menu, and the window owns just one QMenu. The event has to be
        // sent first, as the other two checks look at its effect; && keeps that order.
        secondSwallowed = QCoreApplication::sendEvent(strip, &again) &&
                          QApplication::activePopupWidget() == menu &&
                          window->findChildren<QMenu*>().size() == 1;
        // "&Edit": the edit screen.
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("&Edit"))
                a->trigger();
        // QAction::trigger() runs the command but does not close the popup. Without this call the
        // menu's event loop would go on and the outer sendEvent() would not return.
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              strip->mapToGlobal(QPoint(5, 5)));
    // A true result means that the filter consumed the right click. By the time it returns, the
    // callback above has run and the menu is closed.
    EXPECT_TRUE(QCoreApplication::sendEvent(strip, &request));
    // Read straight after the menu has ended, before anything else can change the flag: the hold
    // on screen switches must not outlast the menu.
    screenHeldAfter = window->screenSwitchHeld;

    EXPECT_EQ(window->selectedKind(), W::SelectPart);
    EXPECT_EQ(window->selectedPart(), strip->part());
    QStringList plain;
    for (QString t : shown)
        plain << t.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    // With a part selected the copy, initialise and voice rows are back, so both separators around
    // the initialise rows have something to divide and neither is merged away.
    EXPECT_EQ(plain, (QStringList{"&Undo", "&Redo", "&Copy", "&Paste", "-",
                                  "&Initialize Current Mixing...",
                                  "I&nitialize Current Part Voice...", "-", "Store Global",
                                  "Store Mixing", "&Store Voice...", "-", "&Mixer", "&Edit"}));
    EXPECT_EQ(shortcut, QStringLiteral("Ctrl+Backspace"));
    EXPECT_TRUE(secondSwallowed);
    EXPECT_FALSE(screenHeldAfter);
    // "&Edit" ran the window's editMode(): the edit screen comes.
    EXPECT_TRUE(window->isSliding() || window->isEditScreen());
    // No events are processed between the end of sendEvent() and this line. The menu must
    // therefore be destroyed by then; one merely waiting for deleteLater() would still be found as
    // a child.
    EXPECT_TRUE(window->findChildren<QMenu*>().isEmpty());
}

// Selecting and opening the menu are separate steps. rightClick() has to succeed in all five
// calls, while the selection changes only when the clicked control belongs to the tab on show.
TEST_F(ContextMenuTest, AStripSelectsOnlyOnItsOwnTabAndTheMenuOpensEither) {
    window->show();
    MixerPartSBar* partStrip = window->findChildren<MixerPartSBar*>().value(0);
    ASSERT_NE(partStrip, nullptr);
    // The window is the parent and deletes the strip. The test makes this strip itself, so its
    // filter is passed to rightClick() explicitly; the part strip is clicked without one.
    auto* inputStrip = new MixerADhBusSBar(window.get(), window.get(), 0, 0);
    inputStrip->resize(40, 40);
    inputStrip->show();
    // The strip counts from 1 and the selection from 0: part 1 here is expected as
    // selectedADhBusPart() 0 below.
    inputStrip->setPart(1);
    CADhBusBarEventFilter inputMenu(window.get(), window.get());

    // The audio-input tab: a part strip selects nothing, the first input strip selects index 0.
    window->selectADhBusTab(true);
    // The common part is selected again after each change of tab, so that an unchanged
    // SelectMultiCommon proves that the click selected nothing.
    window->selectMultiCommon(true);
    EXPECT_TRUE(rightClick(partStrip));
    EXPECT_EQ(window->selectedKind(), W::SelectMultiCommon);
    EXPECT_TRUE(rightClick(inputStrip, &inputMenu));
    EXPECT_EQ(window->selectedKind(), W::SelectADhBusPart);
    EXPECT_EQ(window->selectedADhBusPart(), 0);

    // The part tab: the input strip selects nothing; a mixer's select button is clicked first.
    window->selectPartTab(true);
    window->selectMultiCommon(true);
    EXPECT_TRUE(rightClick(inputStrip, &inputMenu));
    EXPECT_EQ(window->selectedKind(), W::SelectMultiCommon);
    CMixerPartSelect* select3 = nullptr;
    // The first button captioned "3" is kept and later ones are ignored. Captions count from 1, so
    // the click must give selectedPart() 2.
    for (CMixerPartSelect* b : window->smallPartMixer()->findChildren<CMixerPartSelect*>())
        if (b->caption() == QStringLiteral("3") && select3 == nullptr)
            select3 = b;
    ASSERT_NE(select3, nullptr);
    EXPECT_TRUE(rightClick(select3));
    EXPECT_EQ(window->selectedKind(), W::SelectPart);
    EXPECT_EQ(window->selectedPart(), 2);
}

// The button is clicked before the menu is built, because the click can change the selection that
// decides the rows. During that click screenSwitchHeld is set, and a request to slide to another
// screen has no effect.
TEST_F(ContextMenuTest, ATreeButtonIsClickedFirstWithTheScreensHeldStill) {
    window->show();
    window->selectMultiCommon(true);
    auto* button = new CRadioButton(window.get());
    button->setGeometry(0, 0, 20, 20);
    button->show();
    // Both flags start with the value that fails the test, so it cannot pass if the click never
    // arrives.
    bool heldAtClick = false;
    bool slidAtClick = true;
    QObject::connect(button, &QAbstractButton::clicked, window.get(), [&] {
        heldAtClick = window->screenSwitchHeld;
        // What the button selects may ask for the edit screen: not while the menu comes.
        window->screenSlide(true, W::AreaEditor);
        slidAtClick = window->isSliding() || window->isEditScreen();
        // The selection moves from the common part to a part in the middle of the click.
        // Rule::TreeRadio leaves the copy and paste entries visible for a part, so finding "&Copy"
        // later shows that the rows were worked out after the click.
        window->selectMultiPart(3, true);
    });
    CTreeRadioEventFilter filter(window.get(), window.get());
    QStringList shown;
    button->installEventFilter(&filter);
    // As in the strip test, the callback runs inside the menu's event loop and must close the
    // popup. If no menu opens, shown stays empty and the last check fails.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = texts(*menu);
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(1, 1),
                              button->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(button, &request);
    EXPECT_TRUE(heldAtClick);
    EXPECT_FALSE(slidAtClick);
    EXPECT_FALSE(window->screenSwitchHeld); // cleared when the menu closed
    // The menu follows the new selection: a part's copy and paste.
    EXPECT_TRUE(shown.contains(QStringLiteral("&Copy")) ||
                shown.contains(QStringLiteral("(&Copy)")));
}

// These two rows are disabled and not hidden when the command is unavailable. The same two
// disabled rows come for a target that is no main editor window.
TEST_F(ContextMenuTest, KeyboardRowsAreDisabledUnlessTheWindowCanInitialiseTheKey) {
    CKeyboardEventFilter filter(window.get(), window.get());
    EXPECT_EQ(built<W>(filter, window.get()),
              (QStringList{"(Initialize key)", "(Initialize key(with Wave))"}));
    QWidget other;
    CKeyboardEventFilter stray(&other, &other);
    EXPECT_EQ(built<W>(stray, &other),
              (QStringList{"(Initialize key)", "(Initialize key(with Wave))"}));
}

} // namespace
