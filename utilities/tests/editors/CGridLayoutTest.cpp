/*
 * Checks where a CGridLayout puts the widgets its subclass makes and how large it leaves the frame
 * around them. SquareGroup supplies squares of a fixed size through createWidget, placesIn reads
 * their positions back from the frame, and the tests compare these with literal values. The frames
 * are children of a local parent widget, which keeps them alive after the group that built them is
 * gone.
 */
#include "utilities/editors/CGridLayout.h"
#include "testsupport/QtTestApplication.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

using namespace NS_Utilities_vst_rack_qx;

namespace {

// Makes 10 by 10 widgets, skipping the numbers it is told to.
class SquareGroup : public CGridLayout {
public:
    std::set<int> skipped;
    QList<int> itemArguments;

protected:
    QWidget* createWidget(QWidget* frame, const QPoint& at, int index, int itemArgument) override {
        // Noted before the skip test, so a number that yields no widget still counts here.
        itemArguments.append(itemArgument);
        if (skipped.count(index))
            return nullptr;
        auto* widget = new QWidget(frame);
        widget->setGeometry(QRect(at, QSize(10, 10)));
        return widget;
    }
};

// Children are listed in the order they were made, so comparing places also checks the sequence.
QList<QPoint> placesIn(QWidget* frame) {
    QList<QPoint> places;
    const QList<QWidget*> widgets = frame->findChildren<QWidget*>();
    for (const QWidget* widget : widgets)
        places.append(widget->pos());
    return places;
}

TEST(CGridLayout, PlacesRowsOrColumnsAndSizesTheFrame) {
    testApplication();
    QWidget parent;
    struct Case {
        bool rows;
        QList<QPoint> places;
        QSize frame;
    };
    // Squares of 10 with gaps of 2 step by 12: the third place is at 24 and the frame ends at 24 +
    // 10 = 34.
    const Case cases[] = {
        {true, {{0, 0}, {12, 0}, {24, 0}, {0, 12}, {12, 12}, {24, 12}, {0, 24}}, QSize(34, 34)},
        {false, {{0, 0}, {0, 12}, {0, 24}, {12, 0}, {12, 12}, {12, 24}, {24, 0}}, QSize(34, 34)},
    };
    for (const Case& c : cases) {
        SquareGroup group;
        QWidget* frame = group.createGroup(&parent, QPoint(5, 6), 3, 7, 3, 2, 2, c.rows, {});
        EXPECT_EQ(frame->parentWidget(), &parent);
        EXPECT_EQ(placesIn(frame), c.places) << "rows " << c.rows;
        EXPECT_EQ(frame->geometry(), QRect(QPoint(5, 6), c.frame));
        EXPECT_EQ(group.itemArguments, QList<int>(7, 3));
    }
}

TEST(CGridLayout, ASkippedNumberLeavesItsPlaceToTheNext) {
    testApplication();
    QWidget parent;
    SquareGroup group;
    group.skipped = {2};
    QSignalSpy created(&group, &CGridLayout::widgetCreated);
    // From the margin's x of 3, steps of 10 + 1 lead to 14 and 25. The frame ends at 25 + 10 = 35
    // by 4 + 10 = 14, with no margin on the far sides.
    QWidget* frame = group.createGroup(&parent, QPoint(), 0, 4, 2, 1, 1, true, QPoint(3, 4));
    // Numbers count whether made or not: the fourth completes the line of two.
    EXPECT_EQ(placesIn(frame), (QList<QPoint>{{3, 4}, {14, 4}, {25, 4}}));
    ASSERT_EQ(created.size(), 4);
    // The signal comes for a skipped number too, carrying null. Numbers start at 1, so number 2 is
    // entry 1.
    EXPECT_EQ(created[1].front().value<QWidget*>(), nullptr);
    EXPECT_EQ(frame->size(), QSize(35, 14));

    SquareGroup empty;
    // With no widgets the margin of 4 adds nothing to the size.
    EXPECT_EQ(empty.createGroup(&parent, QPoint(1, 1), 0, 0, 3, 2, 2, true, QPoint(4, 4))->size(),
              QSize(0, 0));
    // Per line 0 never completes a line instead of dividing by zero.
    SquareGroup endless;
    EXPECT_EQ(placesIn(endless.createGroup(&parent, QPoint(), 0, 2, 0, 0, 0, true, QPoint())),
              (QList<QPoint>{{0, 0}, {10, 0}}));
}

} // namespace
