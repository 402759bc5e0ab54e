// The frame every library panel shares: its form, the wiring to the list shown, Return and
// Enter, the close operations and the two views of a program library.
#include "addons/mainEditor/libraries/LibraryProgram.h"
#include "addons/mainEditor/tests/support/LibraryPanelFixture.h"

#include "widgets/scroll/CScrollBar.h"
#include "widgets/text/CNameEditor.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A panel with one list whose key moves wait for the delayed commit, recording its picks.
class OneListPanel : public LibrarySuperClass {
public:
    // connectListView takes no argument, so the list has to be in listView before the call.
    OneListPanel(QWidget* parent, LibraryPanelHost* host) : LibrarySuperClass(parent, host) {
        listView = new CLibraryList(this, QStringLiteral("Category/Name"), 135,
                                    Qt::AlignLeft | Qt::AlignVCenter, false, -1, true, false);
        listView->setGeometry(LibraryListRect);
        connectListView();
    }
    // The index is that of the committed item, folders not counted. Keeping every call in order
    // lets a test tell a dropped commit from one delivered twice.
    void programChange(int index) override { picks.push_back(index); }
    std::vector<int> picks;
};

// Two views filled with one folder each; counts its rebuilds.
class TwoViewPanel : public LibraryProgram {
public:
    TwoViewPanel(QWidget* parent, LibraryPanelHost* host) : LibraryProgram(parent, host) {
        categoryList = makeViewList(QStringLiteral("Category/Name"), 1);
        bankList = makeViewList(QStringLiteral("Bank/Name"), -1);
    }
    void programChange(int) override {}
    void refreshList() override {}
    void createCategoryList() override { fill(categoryList, categoryItems, categoryBuilds); }
    void createBankList() override { fill(bankList, bankItems, bankBuilds); }
    // With its folder line the category view has at most 4 lines and fits the 33 rows shown, while
    // the bank view has 61 and must scroll. The scroll bar checks depend on this difference.
    int categoryItems = 3;
    int bankItems = 60;
    int categoryBuilds = 0;
    int bankBuilds = 0;

private:
    // The counter comes in by reference, so each view counts its own rebuilds. Clearing first
    // keeps a second build from doubling the items, and restoreCondition comes last because it has
    // to work on the complete list.
    static void fill(CLibraryList* list, int count, int& builds) {
        ++builds;
        list->clearItem();
        for (int i = 0; i < count; ++i)
            list->addItem(QStringLiteral("Folder"), QStringLiteral("Entry %1").arg(i), {}, 0, false,
                          false, false);
        list->restoreCondition();
    }
};

class LibraryPanelBase : public LibraryPanelFixture {
protected:
    // The window is the panel's Qt parent and deletes it, so tests keep plain pointers. The host
    // learns of the panel before initialize runs.
    template <typename Panel> Panel* make() {
        auto* panel = new Panel(&window, &host);
        host.panel = panel;
        panel->initialize(api);
        return panel;
    }
    // Also reopens a panel that a test has closed. It waits for the window to become active,
    // because key handling that depends on focus is not reliable before that.
    void showPanel(LibrarySuperClass* panel) {
        window.show();
        panel->move(499, 3);
        panel->show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(LibraryPanelBase, TheFormAsDesigned) {
    TwoViewPanel* panel = make<TwoViewPanel>();
    EXPECT_EQ(panel->size(), QSize(515, 540));
    EXPECT_EQ(panel->objectName(), QStringLiteral("LibrarySuperClass"));
    EXPECT_EQ(panel->focusPolicy(), Qt::ClickFocus);
    struct Control {
        const char* name;
        const char* className;
        const char* parent;
        QRect geometry;
    };
    // Geometry is relative to the parent named in the row: buttonBank at x 66 inside a frame at x
    // 164 stands at x 230 of the panel. Moving a frame therefore moves its buttons without
    // touching their rows.
    const Control controls[] = {
        {"closeButton", "COnOffButton", "LibrarySuperClass", {10, 6, 21, 21}},
        {"frameCategoryBankSelect", "CBgFrame", "LibrarySuperClass", {164, 0, 126, 30}},
        {"buttonCategory", "CRadioButton", "frameCategoryBankSelect", {0, 9, 57, 15}},
        {"buttonBank", "CRadioButton", "frameCategoryBankSelect", {66, 9, 37, 15}},
        {"frameRefresh", "CBgFrame", "LibrarySuperClass", {290, 0, 43, 30}},
        {"buttonRefresh", "COnOffButton", "frameRefresh", {1, 8, 41, 17}},
        {"buttonFolderUp", "COnOffButton", "LibrarySuperClass", {490, 31, 13, 12}},
        {"scrollBar", "CScrollBar", "LibrarySuperClass", {490, 45, 13, 433}},
        {"buttonFolderDown", "COnOffButton", "LibrarySuperClass", {490, 480, 13, 12}},
        {"searchWord", "CNameEditor", "LibrarySuperClass", {40, 505, 100, 11}},
        {"closeOK", "COnOffButton", "LibrarySuperClass", {347, 502, 41, 17}},
        {"frameFavorite", "CBgFrame", "LibrarySuperClass", {142, 503, 66, 15}},
        {"buttonFavorite", "COnOffButton", "frameFavorite", {6, 0, 60, 15}},
        {"frameAudition", "CBgFrame", "LibrarySuperClass", {217, 503, 77, 15}},
        {"buttonAudition", "COnOffButton", "frameAudition", {0, 0, 77, 15}},
        {"closeCancel", "COnOffButton", "LibrarySuperClass", {416, 502, 41, 17}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        // findChild searches through all levels, so controls inside the frames are found from the
        // panel too. The parent check below is what pins the nesting.
        auto* widget = panel->findChild<QWidget*>(QLatin1String(c.name));
        // The pointer is used right after this, so a missing control has to end the test.
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), c.className);
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(c.parent));
        EXPECT_EQ(widget->geometry(), c.geometry);
    }
    EXPECT_FALSE(panel->closeOK->isCheckable());
    EXPECT_TRUE(panel->buttonFavorite->isCheckable());
    EXPECT_TRUE(panel->buttonCategory->isChecked());
    EXPECT_EQ(panel->scrollBar->orientation(), Qt::Vertical);
    EXPECT_EQ(panel->scrollBar->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(panel->backgroundPixmap().isNull());
    // The list ends at x 488, two pixels before the scroll column at 490, and at y 492, level with
    // the lower edge of buttonFolderDown (480 + 12).
    EXPECT_EQ(LibrarySuperClass::LibraryListRect, QRect(12, 31, 476, 461));
    EXPECT_EQ(panel->categoryView()->geometry(), LibrarySuperClass::LibraryListRect);
    EXPECT_EQ(panel->bankView()->geometry(), LibrarySuperClass::LibraryListRect);
    // The cover spans the whole 515 by 540 form, so no control sticks out from under it while it
    // is shown.
    EXPECT_EQ(panel->cover()->geometry(), QRect(0, 0, 515, 540));
    EXPECT_TRUE(panel->cover()->isHidden());
}

TEST_F(LibraryPanelBase, ReturnTogglesAFolderAndDecidesElsewhere) {
    OneListPanel* panel = make<OneListPanel>();
    CLibraryList* list = panel->currentList();
    list->addItem(QStringLiteral("F"), QStringLiteral("a"), {}, 0, false, false, false);
    list->restoreCondition();
    showPanel(panel);

    list->moveBefore(0, false, false); // the cursor on the folder
    // Return and Enter both toggle, so one opens the folder and the other closes it again. Neither
    // may close the panel.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(list->folderAt(0).open);
    QTest::keyClick(list, Qt::Key_Enter);
    EXPECT_FALSE(list->folderAt(0).open);
    EXPECT_EQ(host.slidesOut, 0);

    // moveCursor counts items and not lines, so 0 is "a" here, while 0 in moveBefore above was the
    // folder line.
    list->moveCursor(0); // an item
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(host.slidesOut, 1);
    EXPECT_TRUE(host.coverShownAtSlide); // no click reaches the controls while it leaves

    // The same panel is shown a second time: opening has to lift the cover that the slide left in
    // place. The close has also dropped the cursor, which the next key press relies on.
    showPanel(panel);
    EXPECT_TRUE(panel->cover()->isHidden());
    QTest::keyClick(list, Qt::Key_Enter); // no cursor at all
    EXPECT_EQ(host.slidesOut, 2);
}

TEST_F(LibraryPanelBase, OkDeliversAHeldCommitFirstAndCancelDoesNot) {
    OneListPanel* panel = make<OneListPanel>();
    CLibraryList* list = panel->currentList();
    for (const char* name : {"a", "b"})
        list->addItem(QStringLiteral("F"), QLatin1String(name), {}, 0, false, false, false);
    list->restoreCondition();
    list->allOpen();
    showPanel(panel);

    list->moveBefore(2, false, false);
    list->moveAfter(2, false, false, true); // a key move: the commit waits
    QTest::mouseClick(panel->closeCancel, Qt::LeftButton);
    QCoreApplication::processEvents(); // the buttons' closes are queued
    EXPECT_EQ(host.slidesOut, 1);
    EXPECT_TRUE(panel->picks.empty());

    showPanel(panel);
    list->moveCursor(1);
    list->moveAfter(2, false, false, true);
    QTest::mouseClick(panel->closeOK, Qt::LeftButton);
    EXPECT_TRUE(panel->picks.empty()); // not before the click has been handled
    QCoreApplication::processEvents();
    // The cancelled move had also reached item 1, so a late delivery of it would show here as a
    // second 1.
    EXPECT_EQ(panel->picks, std::vector<int>({1}));
    EXPECT_EQ(host.slidesOut, 2);
}

TEST_F(LibraryPanelBase, AClosedPanelOpensWithoutSearchCursorOrOpenFolders) {
    OneListPanel* panel = make<OneListPanel>();
    CLibraryList* list = panel->currentList();
    for (const char* name : {"alpha", "beta"})
        list->addItem(QStringLiteral("F"), QLatin1String(name), {}, 0, false, false, false);
    list->restoreCondition();
    showPanel(panel);
    panel->searchWord->setText(QStringLiteral("alp"));
    // The folder is still closed and counts as one line because "alpha" matches. A folder without
    // any match has no line at all.
    EXPECT_EQ(list->getLineCount(), 1);
    list->moveCursor(0);
    panel->cancel();
    EXPECT_TRUE(panel->searchWord->text().isEmpty());
    EXPECT_EQ(list->getCursorLine(), -1);
    EXPECT_EQ(list->getSelectCount(), 0);
    EXPECT_FALSE(list->folderAt(0).open);
    EXPECT_EQ(list->getLineCount(), 1); // both items pass again, in a closed folder
    list->allOpen();
    // The folder and both items. With the search still in force only "alpha" would pass and the
    // count would be 2.
    EXPECT_EQ(list->getLineCount(), 3);
}

TEST_F(LibraryPanelBase, WithoutAWindowAClosesAtOnce) {
    // Built without make(), which would pass the host. With a null host nobody can slide the panel
    // out, so externalClose has to hide it and leave the cover down before it returns.
    auto* panel = new OneListPanel(&window, nullptr);
    window.show();
    panel->show();
    panel->externalClose();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(panel->cover()->isHidden());
}

TEST_F(LibraryPanelBase, SwitchingViewsRewiresTheControlsAndRebuildsTheShownList) {
    TwoViewPanel* panel = make<TwoViewPanel>();
    showPanel(panel);
    // Settles which of the two views is shown, so that the checks below start from the category
    // view.
    panel->updateListView();
    EXPECT_EQ(panel->currentList(), panel->categoryView());
    EXPECT_FALSE(panel->categoryView()->isHidden());
    EXPECT_TRUE(panel->bankView()->isHidden());

    QTest::mouseClick(panel->buttonBank, Qt::LeftButton, {}, QPoint(5, 7));
    EXPECT_EQ(panel->currentView(), LibraryProgram::BankView);
    EXPECT_EQ(panel->currentList(), panel->bankView());
    EXPECT_TRUE(panel->categoryView()->isHidden());
    EXPECT_FALSE(panel->bankView()->isHidden());
    // Only a lower bound, as the switch may build the list more than once.
    EXPECT_GE(panel->bankBuilds, 1);

    // The controls reach the bank view only.
    panel->bankView()->allOpen(); // 61 lines, 33 rows
    // The maximum is the last offset that still fills the page, 28 here, so the value 20 set below
    // is within range and is not clamped.
    EXPECT_EQ(panel->scrollBar->maximum(), 61 - 33);
    EXPECT_EQ(panel->scrollBar->pageStep(), 33);
    panel->scrollBar->setValue(20);
    EXPECT_EQ(panel->bankView()->getScrollOffset(), 20);
    EXPECT_EQ(panel->categoryView()->getScrollOffset(), 0);
    panel->searchWord->setText(QStringLiteral("Entry 5"));
    EXPECT_EQ(panel->bankView()->getLineCount(), 1 + 11); // 5 and 50 to 59
    // The category view holds Entry 0 to 2. Had the search word reached it, nothing would match
    // and its count would be 0, so the 1 proves that it was left alone.
    EXPECT_EQ(panel->categoryView()->getLineCount(), 1);
    // The menus follow the shown list's moves and selection, not the hidden one's.
    host.menuUpdates = 0;
    panel->bankView()->moveBefore(1, false, false);
    // One call moves the cursor and changes the selection, and each of the two brings its own menu
    // update.
    EXPECT_EQ(host.menuUpdates, 2);
    // Opening folders changes the hidden list as well, yet the count has to stay at 2, which shows
    // that its signals are no longer wired to the menus.
    panel->categoryView()->allOpen();
    EXPECT_EQ(host.menuUpdates, 2);

    // Earlier steps have built this view already, so only a rise from this count shows that the
    // switch itself rebuilds it.
    const int categoryBuilds = panel->categoryBuilds;
    panel->doCategory();
    EXPECT_EQ(panel->currentList(), panel->categoryView());
    EXPECT_GT(panel->categoryBuilds, categoryBuilds);
    // The rebuilt view takes the search word at once; a short list fixes the bar at 0.
    EXPECT_EQ(panel->categoryView()->getLineCount(), 0);
    panel->searchWord->setText(QString());
    // Without the search the view has at most 4 lines for 33 rows. There is nothing to scroll, and
    // the 20 set for the bank view must not survive in the bar.
    EXPECT_EQ(panel->scrollBar->maximum(), 0);
    EXPECT_EQ(panel->scrollBar->value(), 0);

    LibraryProgram::KeepState kept;
    panel->saveState(kept);
    EXPECT_EQ(kept.viewKind, LibraryProgram::CategoryView);
    // The state is restored while the category view is shown, so the change of view comes from
    // loadState alone.
    panel->loadState({LibraryProgram::BankView});
    EXPECT_EQ(panel->currentView(), LibraryProgram::BankView);
    // 7 is neither of the two views. An unknown kind is ignored and the bank view stays, so a bad
    // saved state cannot leave the panel without a list.
    panel->loadState({7});
    EXPECT_EQ(panel->currentView(), LibraryProgram::BankView);
}

TEST_F(LibraryPanelBase, TheRefreshButtonShowsOnlyWhileOnline) {
    TwoViewPanel* panel = make<TwoViewPanel>();
    EXPECT_TRUE(panel->buttonRefresh->isHidden());
    setOnline(EditorValues::kOnlineInStep);
    EXPECT_FALSE(panel->buttonRefresh->isHidden());
    // An instrument that merely answers is not enough, the button needs the in-step state. Coming
    // from the shown state, this also checks that the button is hidden again.
    setOnline(EditorValues::kOnlineAnswers);
    EXPECT_TRUE(panel->buttonRefresh->isHidden());
}

} // namespace
