// The list window of a value popup: rows above and below the current one, a short list that
// lies exactly over the popup in a window no taller than its names, auto-scroll by hovering an
// arrow (its timer fired by the test: 300 ms, then 100 ms), one undo step per auto-scroll run,
// stripes that stay with their items, and the wheel turned round by the inc/dec mode.
#include "widgets/tests/support/ValuePopupFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;
using List = CVPopupPrivatePopup_vst_rack_qx;

class ValuePopupListTest : public ValuePopupFixture {
protected:
    void wheel(List& list, const QPoint& at, int delta) {
        QWheelEvent e(at, list.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&list, &e);
    }
};

TEST_F(ValuePopupListTest, RowsAboveAndBelowTheCurrentRow) {
    struct Case {
        int items;
        int above;
        int below;
    } cases[] = {{13, 6, 6}, {12, 5, 6}, {1, 0, 0}};
    for (const Case& c : cases) {
        CVPopup& p = popup(QString());
        p.setLabels(items(20));
        p.setProperty("popupItems", c.items);
        List& list = open(p);
        EXPECT_EQ(list.rowsAbove(), c.above) << c.items;
        EXPECT_EQ(list.rowsBelow(), c.below) << c.items;
        p.popupClose();
        delete &p;
    }
}

TEST_F(ValuePopupListTest, AShortListDrawsItsRowsWithTheCurrentOneOverTheSelectRectangle) {
    CVPopup& p = popup(QString());
    p.setLabels(items(3));
    p.setValue(1);
    const int fullRows = p.property("popupItems").toInt();
    ASSERT_GT(fullRows, 3);
    List& list = open(p);
    EXPECT_EQ(list.lastDrawnRow() - list.firstDrawnRow() + 1, 3);
    // The window keeps no empty rows around the three names.
    EXPECT_EQ(list.rowsAbove() + list.rowsBelow() + 1, 3);
    const int step = kRowHeight + p.property("popupItemVSpacer").toInt();
    EXPECT_EQ(list.height(), p.property("popupGeometry").toRect().height() - (fullRows - 3) * step);
    const QRect current = list.rowRect(list.rowsAbove());
    EXPECT_EQ(QRect(list.mapToGlobal(current.topLeft()), current.size()),
              QRect(p.mapToGlobal(QPoint(0, 3)), QSize(107, kRowHeight)));
    EXPECT_TRUE(list.itemUpRect().isNull());
    EXPECT_TRUE(list.itemDownRect().isNull());
    EXPECT_EQ(list.hitTest(list.rowRect(list.firstDrawnRow() - 1).center()), List::kNothing);
    p.popupClose();
}

TEST_F(ValuePopupListTest, HoveringTheDownArrowStepsAfter300MsThenEvery100Ms) {
    CVPopup& p = popup(QString());
    p.setLabels(items(20));
    p.setValue(5);
    List& list = open(p);
    hover(list, list.itemDownRect());
    ASSERT_EQ(list.scrollTarget(), List::kItemDown);
    QTimer& scroll = timer(list, "scrollTimer");
    ASSERT_TRUE(scroll.isActive());
    EXPECT_EQ(scroll.interval(), 300);
    fire(scroll);
    EXPECT_EQ(p.value(), 6);
    EXPECT_EQ(scroll.interval(), 100);
    fire(scroll);
    EXPECT_EQ(p.value(), 7);
    EXPECT_EQ(list.currentItem(), 7);
    p.popupClose();
}

TEST_F(ValuePopupListTest, WithLoopOnlyTheFirstStepOfARunWraps) {
    CVPopup& p = popup(QString());
    p.setLabels(items(20));
    p.setProperty("loop", true);
    p.setValue(18);
    List& list = open(p);
    hover(list, list.itemDownRect());
    ASSERT_EQ(list.scrollTarget(), List::kItemDown);
    QTimer& scroll = timer(list, "scrollTimer");
    fire(scroll);
    EXPECT_EQ(p.value(), 19);
    fire(scroll); // not the first step: no wrap, the run ends
    EXPECT_EQ(p.value(), 19);
    EXPECT_EQ(list.scrollTarget(), List::kNothing);
    EXPECT_FALSE(scroll.isActive());

    hover(list, list.rowRect(list.rowsAbove())); // away and back: a new run
    hover(list, list.itemDownRect());
    fire(scroll);
    EXPECT_EQ(p.value(), 0);
    p.popupClose();
}

TEST_F(ValuePopupListTest, OneAutoScrollRunIsOneUndoStep) {
    CVPopup& p = popup(kVolume);
    bindToPart();
    setValue(p, 20);
    api->MAPI_flushUndoBuffers();
    List& list = open(p);
    hover(list, list.itemDownRect());
    QTimer& scroll = timer(list, "scrollTimer");
    fire(scroll);
    fire(scroll);
    fire(scroll);
    EXPECT_EQ(value(p), 23);
    hover(list, list.rowRect(list.rowsAbove()));
    p.popupClose();
    api->written.clear();
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(value(p), 20);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, 20)));
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
}

TEST_F(ValuePopupListTest, ARunThatChangesNothingPushesNoUndoStep) {
    CVPopup& p = popup(kVolume, true);
    QStringList names;
    for (int i = 0; i < 128; ++i)
        names.append(QStringLiteral("C%1:N%2").arg(i).arg(i));
    bindToPart();
    p.setLabels(names.join(QLatin1Char(';')));
    setValue(p, 0);
    api->MAPI_flushUndoBuffers();
    List& list = open(p);
    ASSERT_EQ(list.categoryTexts().size(), 128);
    hover(list, list.categoryRect().adjusted(0, list.categoryRect().height(), 0, 8));
    ASSERT_EQ(list.scrollTarget(), List::kCategoryDown);
    fire(timer(list, "scrollTimer"));
    EXPECT_EQ(list.firstCategory(), 1); // the column scrolled, the value stayed
    EXPECT_EQ(value(p), 0);
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_TRUE(api->written.empty());
    p.popupClose();
}

TEST_F(ValuePopupListTest, StripesStayWithTheirItemsWhileTheListScrolls) {
    CVPopup& p = popup(QString());
    p.setLabels(items(40));
    p.setValue(20);
    List& list = open(p);
    for (int step : {1, 2, 3, -1}) {
        const int before = list.currentItem();
        QList<bool> stripes;
        for (int w = 0; w < 13; ++w)
            stripes.append(list.oddStripe(w));
        const bool phase = list.stripePhase();
        list.setDirection(step > 0 ? List::kLater : List::kEarlier);
        list.select(before + step);
        EXPECT_EQ(list.stripePhase(), step % 2 != 0 ? !phase : phase) << step;
        for (int w = 0; w < 13; ++w) {
            const int moved = w - step; // where the item of row w is now
            if (moved >= 0 && moved < 13)
                EXPECT_EQ(list.oddStripe(moved), stripes[w]) << step << " row " << w;
        }
    }
    p.popupClose();
}

TEST_F(ValuePopupListTest, IncDecModes1And3TurnTheWheelRound) {
    CVPopup& p = popup(kVolume);
    bindToPart();
    struct Case {
        int mode;
        int change; // for a notch towards the user
    } cases[] = {{0, -1}, {1, 1}, {2, -1}, {3, 1}};
    for (const Case& c : cases) {
        setPreference(kPrefIncDecMode, c.mode);
        setValue(p, 64);
        List& list = open(p);
        wheel(list, list.rowRect(list.rowsAbove()).center(), -120);
        EXPECT_EQ(value(p), 64 + c.change) << c.mode;
        EXPECT_TRUE(timer(list, "wheelTimer").isActive());
        p.popupClose();
    }
}

} // namespace

// A press outside the open list closes it, as a click outside any popup does, and chooses nothing:
// not on the form, not on another value popup beside it, whose list the next click opens.
TEST_F(ValuePopupListTest, APressOutsideTheListClosesItAndChangesNothing) {
    CVPopup& first = popup(QString());
    first.setLabels(items(20));
    first.setValue(0);
    CVPopup& second = popup(QString());
    second.setGeometry(first.geometry().translated(150, 0));
    second.setLabels(items(20));
    second.setValue(0);
    const struct {
        const char* where;
        QWidget* widget;
        QPoint at;
    } presses[] = {
        {"on the form", form.get(), QPoint(300, 280)},
        {"on the popup beside it", &second, QPoint(20, 8)},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.where);
        List& list = open(first);
        ASSERT_TRUE(list.isVisible());
        ASSERT_EQ(QApplication::activePopupWidget(), &list);
        // Through the window system, which hands every press to the open popup.
        QWindow* window = press.widget->window()->windowHandle();
        const QPoint at = press.widget->mapTo(press.widget->window(), press.at);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_FALSE(list.isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(first.value(), 0);
        EXPECT_EQ(second.value(), 0);
        // The next click on the popup beside it opens its own list.
        List& beside = open(second);
        EXPECT_TRUE(beside.isVisible());
        EXPECT_FALSE(list.isVisible());
        EXPECT_EQ(first.value(), 0);
        EXPECT_EQ(second.value(), 0);
        second.popupClose();
    }
}
