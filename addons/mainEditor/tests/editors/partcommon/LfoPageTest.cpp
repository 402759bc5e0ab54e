// The part LFO page bound to a part over the served parameter model: what a drum voice, the step
// count, the destinations and tempo sync show, where the element numbers stand, the graph's
// interval, the spotlight of the time handles, and the user-wave templates as the instrument
// receives them, with one undo step.
#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/editors/partcommon/PartCommonLFO.h"
#include "addons/mainEditor/tests/support/PartPageFixture.h"
#include "widgets/frames/CExpress.h"

#include <QEnterEvent>
#include <QTest>

#include <QTimer>

#include <algorithm>

namespace {

class LfoPageTest : public PartPageFixtureOf<PartCommonLFO> {
protected:
    // The value texts in step order, index 0 being step 1. The helpers and tests below take the
    // list position as the step number, so the order must not change.
    QList<CTextSlider*> stepTexts() const {
        return {page->textUserLFO1,  page->textUserLFO2,  page->textUserLFO3,  page->textUserLFO4,
                page->textUserLFO5,  page->textUserLFO6,  page->textUserLFO7,  page->textUserLFO8,
                page->textUserLFO9,  page->textUserLFO10, page->textUserLFO11, page->textUserLFO12,
                page->textUserLFO13, page->textUserLFO14, page->textUserLFO15, page->textUserLFO16};
    }
    // Reads the parameter behind each text, so the tests compare what the model holds and not what
    // the widgets draw.
    std::vector<int> steps() const {
        std::vector<int> values;
        for (const CTextSlider* t : stepTexts())
            values.push_back(parameter(*t));
        return values;
    }
    void setSteps(int value) {
        for (const CTextSlider* t : stepTexts())
            setParameter(*t, value);
    }
    // Fires the step editor's coalescing timer, after which it reports the steps to the graph.
    void stepTimers() {
        auto* timer = page->userLfo->findChild<QTimer*>(QStringLiteral("updateTimer"));
        if (timer && timer->isActive()) {
            timer->stop();
            page->userLfo->sliderUpdate();
        }
    }
    // Events queued by the click are handled before returning, so the caller can check the results
    // on the next line.
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The event is sent straight to the widget and handled before the call returns, so the hover
    // tests do not depend on where the real mouse pointer is.
    static void enter(QWidget* w) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(w, &e);
    }
    static void leave(QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(LfoPageTest, ADrumVoiceShowsNothingOfThePage) {
    bind();
    page->setVoiceType(true);
    EXPECT_TRUE(page->partCommonLFODrum->isHidden());
    page->setVoiceType(false);
    EXPECT_FALSE(page->partCommonLFODrum->isHidden());
    // Hiding the frame does not mark its children as hidden, and going back to a normal voice must
    // not leave the graph hidden on its own account.
    EXPECT_FALSE(page->lfoGraph->isHidden());
}

TEST_F(LfoPageTest, TheStepCountShowsTheValueTextsOfItsSteps) {
    bind();
    // The parameter is an index, not a count: index 3 means 6 steps and index 6 means 16. The last
    // row goes down from 16 to 6, so texts that were already showing must be hidden again.
    const struct {
        int index;
        int shown;
    } rows[] = {{0, 2}, {5, 12}, {6, 16}, {3, 6}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        setParameter(*page->lfoTotalStep, r.index);
        const QList<CTextSlider*> texts = stepTexts();
        // The texts shown are the first ones without gaps: with 6 steps the positions 0 to 5 are
        // visible and 6 to 15 hidden.
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(!texts[i]->isHidden(), i < r.shown) << i;
        EXPECT_EQ(page->lfoGraph->stepCount(), r.shown);
    }
}

TEST_F(LfoPageTest, ElementDestinationsShowTheBoxsSwitchesAndRatios) {
    bind();
    const struct {
        CVPopup* destination;
        QFrame* frame;
    } boxes[] = {{page->lfoBox1Destination, page->frameLFO1ElementSwMod},
                 {page->lfoBox3Destination, page->frameLFO3ElementSwMod}};
    for (const auto& b : boxes) {
        // 31 is the last destination without element switches and 32 the first with them, so the
        // pair pins the limit from both sides.
        setParameter(*b.destination, 31);
        EXPECT_TRUE(b.frame->isHidden());
        setParameter(*b.destination, 32);
        EXPECT_FALSE(b.frame->isHidden());
    }
    // Box 2 is left alone, so its frame is checked against whatever destination it holds. A change
    // to the other boxes must not affect it.
    EXPECT_EQ(page->frameLFO2ElementSwMod->isHidden(), parameter(*page->lfoBox2Destination) <= 31);
}

// The element numbers and their heading stand over the switches of the first box on an element
// destination, whichever boxes are: over an empty place they would head nothing.
TEST_F(LfoPageTest, TheElementNumbersHeadTheFirstShownBoxsSwitches) {
    bind();
    CVPopup* const destinations[] = {page->lfoBox1Destination, page->lfoBox2Destination,
                                     page->lfoBox3Destination};
    QFrame* const frames[] = {page->frameLFO1ElementSwMod, page->frameLFO2ElementSwMod,
                              page->frameLFO3ElementSwMod};
    // Seven of the eight combinations of the three boxes. The headed box is the lowest numbered
    // one on an element destination: with boxes two and three it is index 1, the second box.
    const struct {
        bool element[3];
        int headed; // the box the numbers head; -1 for none
    } rows[] = {
        {{true, true, true}, 0},     {{false, false, true}, 2}, {{false, true, true}, 1},
        {{true, false, true}, 0},    {{false, true, false}, 1}, {{true, false, false}, 0},
        {{false, false, false}, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.element[0] << r.element[1] << r.element[2]);
        // Sets all three boxes for every row, so nothing carries over from the row before. 32 is
        // an element destination, 0 is not.
        for (int box = 0; box < 3; ++box)
            setParameter(*destinations[box], r.element[box] ? 32 : 0);
        std::vector<QRect> numbers;
        std::vector<QRect> headings;
        for (const FollowingCaption* caption : page->findChildren<FollowingCaption*>()) {
            const CExpress* label = caption->label();
            // A label's geometry is relative to its own parent, so it is moved into page
            // coordinates, where captions with different parents can be compared.
            const QRect at =
                label->geometry().translated(label->parentWidget()->mapTo(page.get(), QPoint()));
            // Drops hidden captions and those to the left of the switch frames, so that a 1
            // standing elsewhere on the page is not taken for an element number.
            if (label->isHidden() || at.left() < frames[0]->x())
                continue;
            if (label->text() == QLatin1String("1"))
                numbers.push_back(at);
            else if (label->text() == QLatin1String("Element Switch"))
                headings.push_back(at);
        }
        if (r.headed < 0) {
            EXPECT_TRUE(numbers.empty());
            EXPECT_TRUE(headings.empty());
            continue;
        }
        // Exactly one of each: a second visible caption would mean that another box is headed as
        // well.
        ASSERT_EQ(numbers.size(), 1u);
        ASSERT_EQ(headings.size(), 1u);
        // The captions are measured from the top of the headed frame. In the form the second frame
        // stands at y 243, so its number belongs at 234 and its heading at 221, thirteen pixels
        // higher.
        const int top = frames[r.headed]->mapTo(page.get(), QPoint()).y();
        EXPECT_EQ(top - numbers.front().top(), 9);
        EXPECT_EQ(top - headings.front().top(), 22);
    }
}

TEST_F(LfoPageTest, TempoSyncSwapsTheSpeedsAndTheGraphTakesTheTempoInterval) {
    bind();
    setParameter(*page->lfoSync, 0);
    EXPECT_TRUE(page->tempoSpeed->isHidden());
    // The casts give the list a single element type, which the braces need because the controls
    // are of different classes.
    for (QWidget* w :
         {static_cast<QWidget*>(page->lfoSpeed), static_cast<QWidget*>(page->textLFOSpeed),
          static_cast<QWidget*>(page->randomSpeed), static_cast<QWidget*>(page->textRandomSpeed)})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    setParameter(*page->lfoSync, 1);
    EXPECT_FALSE(page->tempoSpeed->isHidden());
    EXPECT_TRUE(page->lfoSpeed->isHidden());
    EXPECT_TRUE(page->textRandomSpeed->isHidden());
    // Speed index and the interval the graph must draw. The interval falls as the index rises:
    // index 5 gives 32, index 12 gives 4 and index 24 gives 1.
    const struct {
        int speed;
        float interval;
    } rows[] = {{5, 32}, {6, 16}, {12, 4}, {24, 1}};
    for (const auto& r : rows) {
        setParameter(*page->tempoSpeed, r.speed);
        EXPECT_EQ(page->lfoGraph->interval(), r.interval) << r.speed;
    }
    // Back to the free speed: the graph draws the free speed's interval again.
    setParameter(*page->lfoSpeed, 7);
    setParameter(*page->lfoSync, 0);
    EXPECT_EQ(page->lfoGraph->interval(), 7);
}

TEST_F(LfoPageTest, TheSpotlightFollowsTheOpenPopupThenTheControlUnderTheMouse) {
    bind();
    // -1 means that no handle is lit, the state before any control is entered and again at the
    // end.
    EXPECT_EQ(page->targetHandle(), -1);
    // Runs one action and checks the handle the page works out together with the one the graph
    // lights, so the two cannot drift apart.
    const auto step = [&](auto action, int expected) {
        action();
        EXPECT_EQ(page->targetHandle(), expected);
        EXPECT_EQ(page->lfoGraph->spotlightIndex(), expected);
    };
    step([&] { enter(page->textDelay); }, 0);
    // An open popup wins over the mouse. Entering the fade-out text below leaves the target at 2,
    // and only closing the popup lets it move on to 3.
    step([&] { emit page->lfoHold->popupOpened(page->lfoHold); }, 2);
    step([&] { enter(page->textFadeout); }, 2);
    step([&] { emit page->lfoHold->popupClosed(page->lfoHold); }, 3);
    // The delay text was entered first and never left, so leaving the fade-out text falls back to
    // handle 0. The page has to remember more than the last control entered.
    step([&] { leave(page->textFadeout); }, 0);
    // The phase text has no time handle, so entering it leaves the target where it was.
    step([&] { enter(page->textPhase); }, 0);
    step([&] { enter(page->textDelay); }, 0);
    // The delay text was entered twice, yet one leave clears it: a repeated enter must not count
    // double.
    step([&] { leave(page->textDelay); }, -1);
}

// One row of the table: the button's object name, the index set for the step count, and the
// sixteen values the model must hold after the click. stepIndex is the parameter's index, not the
// number of steps.
struct Template {
    const char* button;
    int stepIndex;
    std::vector<int> values;
};

// Each row on a page of its own: a template button ignores a click that comes while it still
// shows the previous one.
class LfoTemplateTest : public LfoPageTest, public ::testing::WithParamInterface<Template> {};

TEST_P(LfoTemplateTest, WritesAllSixteenStepsAndOneUndoRestoresThem) {
    const Template& t = GetParam();
    bind();
    showPage();
    auto* button = page->findChild<QAbstractButton*>(QLatin1String(t.button));
    ASSERT_NE(button, nullptr);
    // Must come before the click, since the saw templates spread their slope over the number of
    // steps in use.
    setParameter(*page->lfoTotalStep, t.stepIndex);
    // 90 occurs in none of the expected rows, so a step the template failed to write cannot pass
    // by chance.
    setSteps(90);
    // Separates the preparing writes from the template's, so that the single undo below goes back
    // to 90 and not to the state before the setup.
    api->MAPI_flushUndoBuffers();
    click(button);
    // The parameters are written by the click itself, before the step editor's timer has run; the
    // graph gets its values only after it.
    EXPECT_EQ(steps(), t.values);
    stepTimers();
    // The graph takes the step values too (as levels about its centre line).
    QList<int> levels;
    // The factor is 4 with two offsets, so the ends are equally far from the centre: 0 becomes
    // -256, 62 becomes -8, 63 becomes 0, 64 becomes 4 and 127 becomes 256.
    for (int v : t.values)
        levels << (v <= 62 ? 4 * v - 256 : 4 * v - 252);
    EXPECT_EQ(page->lfoGraph->userWaveValues(), levels);
    api->MAPI_performUndoRedo(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(steps(), std::vector<int>(16, 90));
}

// One value for all sixteen steps, as the flat templates write it.
const std::vector<int> kAll(int v) {
    return std::vector<int>(16, v);
}

// A saw runs over the steps in use and then holds its end value. With index 3, six steps, the rise
// is 127 / 5 = 25.4 a step, which rounds to 0, 25, 51, 76, 102, 127, and the other ten steps stay
// at 127. The even and odd templates alternate through all sixteen steps even when fewer are in
// use.
INSTANTIATE_TEST_SUITE_P(
    Table, LfoTemplateTest,
    ::testing::Values(
        Template{"templateSawup",
                 3,
                 {0, 25, 51, 76, 102, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},
        Template{"templateSawup",
                 1,
                 {0, 64, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},
        Template{"templateSawdown", 3, {127, 102, 76, 51, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        Template{"templateEvenstep",
                 0,
                 {127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0}},
        Template{
            "templateOddstep", 4, {0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127}},
        Template{"templateAll0", 2, kAll(64)}, Template{"templateAllMinus64", 6, kAll(0)},
        Template{"templateAll63", 0, kAll(127)}));

TEST_F(LfoPageTest, TheRandomTemplateWritesItsSlopeFirstAndStaysInRange) {
    bind();
    showPage();
    setSteps(72);
    // A fixed seed makes the random wave repeatable, which the last comparison relies on.
    page->userLfo->seedRandom(7);
    const auto written = addressesOf([&] { click(page->templateRandom); });
    const std::vector<int> first = steps();
    // Finds the slope's address by writing it once. Adding 1 modulo 4 gives a different value that
    // is still in range, so the write is a real change.
    const auto slope =
        addressesOf([&] { setParameter(*page->lfoSlope, (parameter(*page->lfoSlope) + 1) % 4); });
    // Flipping the lowest bit gives a value that differs from the current one and stays within 0
    // to 127, for the same reason.
    const auto step = addressesOf([&] { setParameter(*page->textUserLFO1, first[0] ^ 1); });
    ASSERT_FALSE(slope.empty());
    ASSERT_FALSE(step.empty());
    const auto slopeAt = std::find(written.begin(), written.end(), slope.back());
    const auto stepAt = std::find(written.begin(), written.end(), step.back());
    ASSERT_NE(slopeAt, written.end());
    ASSERT_NE(stepAt, written.end());
    // Compares the first place of each address among the click's writes: the slope must go out
    // before the first step.
    EXPECT_LT(slopeAt, stepAt);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 127);
    }
    // The same seed gives the same wave.
    setSteps(72);
    // The steps were reset to 72 and the seed is the same, so equal values can only come from
    // repeating the sequence. The function is called directly, because the button may ignore a
    // second click.
    page->userLfo->seedRandom(7);
    page->userLfo->sliderRandom();
    EXPECT_EQ(steps(), first);
}

TEST_F(LfoPageTest, TemplateTextsStayOnTheInformationLineWhileThePageLives) {
    const auto templates = page->templates();
    ASSERT_EQ(templates.size(), 8);
    EXPECT_EQ(window->infoMessage(page->templateSawup),
              QStringLiteral("User LFO Template\n  saw Up"));
    EXPECT_EQ(window->infoMessage(page->templateRandom),
              QStringLiteral("User LFO Template\n  random"));
    // The pointer is taken while the page still exists. After the reset the window must have no
    // text left for that button, so the entries have to go when the page does.
    TMemProxy_vst_rack_qx* button = page->templateAll0;
    page.reset();
    EXPECT_EQ(window->infoMessage(button), QString());
}

} // namespace
