// The effect selector tabs during a compare: lifted onto the overlay at their places, usable
// above it while the rest of the page is covered, and back on the page afterwards.
#include "addons/mainEditor/tests/support/EffectTestPage.h"
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <QLineEdit>
#include <QTest>

#include <map>

namespace {

// Each test starts with the page initialized, on part 0 and shown. The page has to be on screen
// first, because Qt reports a child as visible only when its ancestors are shown, and the tests
// read isVisible() and childAt().
class EffectSelectorCompareTest : public PageFixtureOf<EffectTestPage> {
protected:
    EffectSelectorCompareTest() {
        page->initialize(api);
        page->setPart(0);
        showPage();
    }
    // Maps each tab to its position within its current parent. Page and overlay positions can be
    // compared directly only if the overlay starts at the page's top left corner, which the
    // childAt() checks confirm. A tab listed twice has one entry here, since the pointer is the
    // key.
    std::map<COnOffButton_vst_rack_qx*, QPoint> places() const {
        std::map<COnOffButton_vst_rack_qx*, QPoint> at;
        for (COnOffButton_vst_rack_qx* tab : page->effectSelectors())
            at[tab] = tab->pos();
        return at;
    }
};

TEST_F(EffectSelectorCompareTest, TheFourTabsAreRegisteredOnThePageAtTheirPlacesOnScreen) {
    EffectTestPage& p = *page;
    const QList<COnOffButton_vst_rack_qx*> expected = {p.selectChorus, p.selectReverb,
                                                       p.insertion->selectInsertionEffectA,
                                                       p.insertion->selectInsertionEffectB};
    // List equality includes the order, so the page's own two tabs must be registered before the
    // two of the insertion block.
    EXPECT_EQ(p.effectSelectors(), expected);
    for (COnOffButton_vst_rack_qx* tab : expected)
        EXPECT_EQ(tab->parentWidget(), &p) << tab->objectName().toStdString();
    // The chorus tab sat at (0, 0) in the panel at (224, 17); tab B at (1, 0) in its frame at
    // (0, 109) of the insertion block, which the page placed at (82, 17).
    EXPECT_EQ(p.selectChorus->pos(), QPoint(224, 17));
    EXPECT_EQ(p.selectReverb->pos(), QPoint(224 + 142, 17));
    EXPECT_EQ(p.insertion->selectInsertionEffectB->pos(), QPoint(82 + 1, 17 + 109));
    EXPECT_TRUE(p.selectChorus->isVisible());
}

TEST_F(EffectSelectorCompareTest, DuringACompareTheTabsLieOnTheOverlayAndStillSelect) {
    // The field stands for the covered rest of the page. It needs its own show(), as a child added
    // to a parent that is already visible stays hidden.
    QLineEdit* field = new QLineEdit(page->stackEffectParam);
    field->show();
    const auto before = places();
    // The kind is set before compareMode() runs. The twice-registered tab's test expects the same
    // lift with kind 0.
    window->compareKind = 1;
    page->compareMode(true);
    QLabel* overlay = page->compareOverlay();
    ASSERT_TRUE(overlay->isVisible());
    for (auto [tab, at] : before) {
        SCOPED_TRACE(tab->objectName().toStdString());
        EXPECT_EQ(tab->parentWidget(), overlay);
        EXPECT_EQ(tab->pos(), at);
        EXPECT_TRUE(tab->isVisible());
        // childAt() takes page coordinates and returns the topmost visible child there, so this
        // fails if the overlay or another widget covers the tab.
        EXPECT_EQ(page->childAt(at + QPoint(3, 3)), tab);
    }
    // The click goes straight to the given widget without a hit test; that the tab can be reached
    // with a real pointer is shown by the childAt() check above.
    QTest::mouseClick(page->selectReverb, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(page->selection(), EffectSuperClass::EffectReverb);
    QTest::mouseClick(page->insertion->selectInsertionEffectB, Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    EXPECT_EQ(page->selection(), EffectSuperClass::EffectInsertionB);
    // A new selection during the compare keeps the tabs above the rebuilt overlay.
    EXPECT_EQ(page->selectChorus->parentWidget(), overlay);
    EXPECT_EQ(page->childAt(before.at(page->selectChorus) + QPoint(3, 3)), page->selectChorus);
    QTest::keyClicks(field, QStringLiteral("ab"));
    EXPECT_TRUE(field->text().isEmpty()); // the rest of the page takes no keys

    page->compareMode(false);
    EXPECT_FALSE(overlay->isVisible());
    // Compares the tabs as well as their positions, so a tab dropped from the list during the
    // compare also fails here.
    EXPECT_EQ(places(), before);
    for (COnOffButton_vst_rack_qx* tab : page->effectSelectors())
        EXPECT_EQ(tab->parentWidget(), page.get()) << tab->objectName().toStdString();
    // The same keys to the same field now arrive, which shows that the compare alone kept them out
    // before.
    QTest::keyClicks(field, QStringLiteral("ab"));
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
}

TEST_F(EffectSelectorCompareTest, AHiddenTabStaysHiddenThroughACompare) {
    // Qt hides a widget when setParent() moves it, so a lifted tab has to be shown again. A tab
    // that was hidden beforehand must not be shown along with the others, neither on the way up
    // nor on the way back.
    page->selectReverb->hide();
    window->compareKind = 0;
    page->compareMode(true);
    EXPECT_TRUE(page->selectReverb->isHidden());
    EXPECT_TRUE(page->selectChorus->isVisible());
    page->compareMode(false);
    EXPECT_TRUE(page->selectReverb->isHidden());
    EXPECT_TRUE(page->selectChorus->isVisible());
}

TEST_F(EffectSelectorCompareTest, ATabRegisteredTwiceIsListedTwiceAndHandledAlike) {
    const QPoint at = page->selectChorus->pos();
    page->appendEffectSelector(page->selectChorus);
    ASSERT_EQ(page->effectSelectors().count(page->selectChorus), 2);
    window->compareKind = 0;
    // The tab's two entries are both handled in each direction. Handling the second must not shift
    // it: from (224, 17) it has to arrive at (224, 17) on the overlay and again on the page.
    page->compareMode(true);
    EXPECT_EQ(page->selectChorus->parentWidget(), page->compareOverlay());
    EXPECT_EQ(page->selectChorus->pos(), at);
    page->compareMode(false);
    EXPECT_EQ(page->selectChorus->parentWidget(), page.get());
    EXPECT_EQ(page->selectChorus->pos(), at);
}

TEST_F(EffectSelectorCompareTest, AButtonOutsideThePageIsListedButKeepsItsParent) {
    QWidget elsewhere;
    auto* button = new COnOffButton_vst_rack_qx(&elsewhere);
    // A position other than (0, 0), so that a move to the page's coordinates or a reset would be
    // noticed.
    button->move(4, 5);
    page->appendEffectSelector(button);
    EXPECT_EQ(button->parentWidget(), &elsewhere);
    EXPECT_EQ(button->pos(), QPoint(4, 5));
    EXPECT_EQ(page->effectSelectors().back(), button);

    // No pointer, no parent, or the same parent: nothing moves.
    EffectSuperClass::selectButtonParentChange(nullptr, page.get());
    EffectSuperClass::selectButtonParentChange(button, nullptr);
    EffectSuperClass::selectButtonParentChange(button, &elsewhere);
    EXPECT_EQ(button->parentWidget(), &elsewhere);
    // A button without a parent is not adopted by the page.
    COnOffButton_vst_rack_qx orphan;
    EffectSuperClass::selectButtonParentChange(&orphan, page.get());
    EXPECT_EQ(orphan.parentWidget(), nullptr);
}

} // namespace
