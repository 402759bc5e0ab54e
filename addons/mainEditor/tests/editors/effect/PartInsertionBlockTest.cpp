// The part insertion block on an effect page: its tabs, registered as the page's selectors, go
// with the block when it is shown or hidden, and focus entering a frame selects its insertion.
#include "addons/mainEditor/tests/support/EffectTestPage.h"
#include "addons/mainEditor/tests/support/PageFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The page is on part 1 and shown, with its insertion block in place.
class PartInsertionBlockTest : public PageFixtureOf<EffectTestPage> {
protected:
    PartInsertionBlockTest() {
        page->initialize(api);
        page->setPart(1);
        showPage();
    }
    // These are set before the constructor body runs, so the page must have its insertion block as
    // soon as it is built. The tab pointers stay valid when the tabs move to another parent.
    EffectPartInsertion& block = *page->insertion;
    COnOffButton_vst_rack_qx* tabA = block.selectInsertionEffectA;
    COnOffButton_vst_rack_qx* tabB = block.selectInsertionEffectB;
};

TEST_F(PartInsertionBlockTest, TheTabsFollowTheBlockAndLieOnTopWhenShown) {
    // The tabs are children of the page and not of the block, so Qt does not hide or show them
    // with it; the block has to do that itself.
    ASSERT_EQ(tabA->parentWidget(), page.get());
    block.hide();
    EXPECT_TRUE(tabA->isHidden());
    EXPECT_TRUE(tabB->isHidden());

    tabA->raise(); // then hide it under another child, to see that showing raises it again
    page->stackEffectParam->raise();
    block.show();
    EXPECT_TRUE(tabA->isVisible());
    EXPECT_TRUE(tabB->isVisible());
    // Qt keeps siblings in stacking order with the topmost last. Tab B must end up last and tab A
    // just below it.
    const QObjectList& order = page->children();
    const auto at = [&](QObject* o) { return order.indexOf(o); };
    EXPECT_EQ(at(tabB), order.size() - 1);
    EXPECT_EQ(at(tabA), order.size() - 2);
    EXPECT_EQ(page->childAt(tabA->pos() + QPoint(2, 2)), tabA);
}

TEST_F(PartInsertionBlockTest, FocusEnteringTheBFrameClicksItsTabOnce) {
    // Focus events reach a widget only while its window is active, so the test waits for that
    // before it sets the focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy clicksA(tabA, &QAbstractButton::clicked);
    QSignalSpy clicksB(tabB, &QAbstractButton::clicked);
    block.insertionEffectBPreset->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // Exactly one click: selecting the tab must not bring the focus in again and repeat it.
    EXPECT_EQ(clicksB.count(), 1);
    EXPECT_EQ(clicksA.count(), 0);
    EXPECT_EQ(page->selection(), EffectSuperClass::EffectInsertionB);
}

TEST_F(PartInsertionBlockTest, TheBlockAddressesTheInsertionsOfTheCurrentPart) {
    // Insertion A has index 00 after FE and insertion B 01, while the connect type belongs to both
    // and has no index.
    EXPECT_EQ(block.insertionEffectACategory->namedAddress(),
              QStringLiteral("FE00kVoiceInsertionBlockParam16/kCategoryIndex"));
    EXPECT_EQ(block.insertionEffectBType->namedAddress(),
              QStringLiteral("FE01kVoiceInsertionBlockParam16/kTypeIndex"));
    EXPECT_TRUE(block.insertionEffectBType->undoNamedAddressList().startsWith(
        QStringLiteral("FE01kVoiceInsertionBlockParam16/kTemplateNumber;")));
    EXPECT_EQ(block.insertionEffectConnectType->namedAddress(),
              QStringLiteral("FEkVoiceInsertionParam8/kConnectType"));
    EXPECT_EQ(block.insertionEffectConnectType->geometry(), QRect(43, 88, 94, 17));
    // The addresses above are there without a server; this call binds the controls to channel 1.
    api->MAPI_assignServerPart(&block, 1);
    EXPECT_TRUE(block.insertionEffectBType->memAPIReady());
    EXPECT_EQ(block.insertionEffectBType->channel(), 1);
    EXPECT_STREQ(block.metaObject()->className(), "EffectPartInsertion");
    // qt_metacast() returns null for a class name it does not know, so the block must answer to
    // its form's name too.
    EXPECT_NE(block.qt_metacast("Ui::EffectPartInsertion"), nullptr);
}

} // namespace
