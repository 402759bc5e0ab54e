/*
 * Feeds hand-made enter and leave events and popup calls to a HandleSpotlight and records every
 * index it passes to its callback. A sequence states its steps and the exact list of indices
 * expected, so a needless or missing call fails as well as a wrong one. A separate test covers the
 * return value of filter and the events it must not act on.
 */
#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "testsupport/QtTestApplication.h"
#include "widgets/popups/CPopupDial.h"

#include <QEnterEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A step of the mouse or of a popup on one of the set's controls.
enum class Step { Enter, Leave, Open, Close };
struct Action {
    Step step;
    int control; // index into the fixture's controls
};

struct Sequence {
    const char* name;
    std::vector<Action> actions;
    std::vector<int> lit; // every index handed to the graph, in order
};

// Controls 0-3 are dials with the handles 0, 1, 2, 3; control 4 a plain widget with handle 2;
// control 5 is never registered.
class HandleSpotlightTest : public ::testing::TestWithParam<Sequence> {
protected:
    // Dial i gets handle i. The plain widget shares handle 2 with dial 2, so a sequence can move
    // between two controls of one point.
    HandleSpotlightTest() {
        for (int i = 0; i < 4; ++i) {
            dials.push_back(new CPopupDial(&page));
            set.append(dials.back(), i);
        }
        plain = new QWidget(&page);
        set.append(plain, 2);
        stranger = new QWidget(&page);
    }
    QWidget* control(int index) {
        if (index < 4)
            return dials[index];
        return index == 4 ? plain : stranger;
    }
    // Calls filter directly with events built on the stack, so no event loop or real mouse is
    // involved. Open and Close need a dial, index 0 to 3: for the other controls the qobject_cast
    // gives null.
    void run(const Action& a) {
        QWidget* w = control(a.control);
        switch (a.step) {
        case Step::Enter: {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            set.filter(w, &enter);
            break;
        }
        case Step::Leave: {
            QEvent leave(QEvent::Leave);
            set.filter(w, &leave);
            break;
        }
        case Step::Open:
            set.popupOpened(qobject_cast<CPopupDial*>(w));
            break;
        case Step::Close:
            set.popupClosed(qobject_cast<CPopupDial*>(w));
            break;
        }
    }

    QApplication& application = testApplication();
    QWidget page;
    std::vector<int> lit;
    // The callback writes to lit, which therefore has to be declared above set, so that it exists
    // first and is destroyed later.
    HandleSpotlight set{[this](int handle) { lit.push_back(handle); }};
    std::vector<CPopupDial*> dials;
    QWidget* plain = nullptr;
    QWidget* stranger = nullptr;
};

TEST_P(HandleSpotlightTest, TheGraphHearsOnlyOfAChangedPoint) {
    for (const Action& a : GetParam().actions)
        run(a);
    EXPECT_EQ(lit, GetParam().lit);
    // -1 is the index for no point, and also the value before the first call.
    EXPECT_EQ(set.lastSpotlight(), GetParam().lit.empty() ? -1 : GetParam().lit.back());
}

using S = Step;
// In APopupOutranksHovering the popup lights 3, entering control 1 logs nothing, closing the popup
// uncovers 1, and leaving gives -1: {3, 1, -1}. In AnEnterOfTheLitIndexCallsNothing control 4 also
// has handle 2, so the second enter leaves the log at {2}.
INSTANTIATE_TEST_SUITE_P(
    Sequences, HandleSpotlightTest,
    ::testing::Values(
        Sequence{"TextThenItsDialPassesThroughNone",
                 {{S::Enter, 4}, {S::Leave, 4}, {S::Enter, 2}},
                 {2, -1, 2}},
        Sequence{"LeavingTheLaterFallsBackToTheEarlier",
                 {{S::Enter, 0}, {S::Enter, 1}, {S::Leave, 1}, {S::Leave, 0}},
                 {0, 1, 0, -1}},
        Sequence{"AnEnterOfTheLitIndexCallsNothing", {{S::Enter, 2}, {S::Enter, 4}}, {2}},
        Sequence{"SecondEnterAndStrayLeaveChangeNothing",
                 {{S::Enter, 1}, {S::Enter, 1}, {S::Leave, 3}, {S::Leave, 1}, {S::Leave, 1}},
                 {1, -1}},
        Sequence{"APopupOutranksHovering",
                 {{S::Open, 3}, {S::Enter, 1}, {S::Close, 3}, {S::Leave, 1}},
                 {3, 1, -1}},
        Sequence{
            "ClosingAPopupWithNothingHoveredLightsNone", {{S::Open, 3}, {S::Close, 3}}, {3, -1}},
        Sequence{
            "TheLaterPopupWinsAndClosingItFallsBack",
            {{S::Open, 0}, {S::Open, 2}, {S::Open, 0}, {S::Close, 2}, {S::Close, 2}, {S::Close, 0}},
            {0, 2, 0, -1}},
        Sequence{"AnUnregisteredControlChangesNothing",
                 {{S::Enter, 5}, {S::Leave, 5}, {S::Close, 1}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// filter returns true for a registered widget even when the event is ignored, as with the press,
// and false for any other object. The result says whose event it was, not whether the spotlight
// changed.
TEST(HandleSpotlightEvents, OnlyEnterAndLeaveOfARegisteredWidgetCount) {
    testApplication();
    QWidget page;
    auto* control = new QWidget(&page);
    std::vector<int> lit;
    HandleSpotlight set([&](int handle) { lit.push_back(handle); });
    set.append(control, 4);
    QEvent press(QEvent::MouseButtonPress);
    // A plain QEvent with the type Enter, so filter has to go by the type and must not read it as
    // a QEnterEvent.
    QEvent enter(QEvent::Enter);
    QObject notAWidget;
    EXPECT_FALSE(set.filter(&page, &enter));
    EXPECT_FALSE(set.filter(&notAWidget, &enter));
    EXPECT_TRUE(set.filter(control, &press));
    EXPECT_TRUE(lit.empty());
    set.filter(control, &enter);
    EXPECT_EQ(lit, std::vector<int>{4});
}

} // namespace
