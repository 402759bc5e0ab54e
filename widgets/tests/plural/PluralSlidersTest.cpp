// The user LFO's step editor: sixteen sliders on a part's step values, bound by the device
// memory API and drawn over the editor's background; drags, guide lines, keys, presets and the
// lines of the slope modes.
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/plural/CPluralSliders.h"
#include "widgets/tests/sliders/DeviceFormFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace sliders_test;
using ::testing::ElementsAreArray;
namespace SX = CMA_vst_rack_qx::SX;

constexpr short kVoiceCommonParam8 = 59;
// Step parameters have consecutive indices, so slider k, counted from 0, is kStepValue1 + k.
constexpr short kStepValue1 = 73;
constexpr int kSteps = 16;

// The names count from 1 while sliders count from 0: slider 0 is bound to kUserWaveStepValue1 and
// slider 15 to kUserWaveStepValue16.
QString stepAddresses() {
    QStringList parts;
    for (int k = 1; k <= kSteps; ++k)
        parts << QStringLiteral("FEkVoiceCommonParam8/kUserWaveStepValue%1").arg(k);
    return parts.join(QLatin1Char(';'));
}

// Counts the paint events delivered to the widget it is installed on. It returns false so that the
// widget still receives each event and paints as usual.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class PluralSlidersTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        editor = new CPluralSliders(&form);
        editor->setGeometry(0, 0, 465, 133);
        editor->setSliderBackImage(pictures::artwork(":/img/editor/kolq_bak_lfo_graph.png"));
        editor->setSliderImage(pictures::artwork(":/img/common/kolq_fkb_s.png"));
        editor->setMinValue(0);
        editor->setMaxValue(127);
        editor->sliderCount = kSteps;
        editor->sliderInterval = 18; // one 29-pixel background cell per slider
        editor->startSliderPoint = QPoint(9, 0);
        // An 11-pixel slider plus the 18-pixel interval gives a pitch of 29. Starting at x = 9,
        // slider k covers 9 + 29k to 19 + 29k, which centre() and the pixel checks further down
        // depend on.
        editor->sliderRect = QRect(0, 0, 11, 133);
        // The travel is 127 pixels for the values 0 to 127, so one pixel is one unit. Changing
        // this height or the value range breaks valueAt() and y().
        editor->sliderRange = QRect(0, 0, 11, 127);
        editor->knobSlider = QRect(0, 0, 11, 7);
        editor->flipValues = true;
        editor->setNamedAddress(stepAddresses());
        bindToPart();
        // Needs the binding made just above, because it writes through the device memory and
        // relies on the editor being told.
        setAll(0);
    }
    int step(int k) const {
        return api->MAPI_getIndParam(kVoiceCommonParam8, kStepValue1 + k, kPart, false, nullptr);
    }
    std::vector<int> steps() const {
        std::vector<int> s;
        for (int k = 0; k < kSteps; ++k)
            s.push_back(step(k));
        return s;
    }
    // Gives all steps one value and leaves no trace of doing so. A pending update is fired by
    // hand, so it can't arrive in the middle of a test, and the sent messages are dropped. The
    // timer is looked up with a null check because it may not exist yet.
    void setAll(int v) {
        for (int k = 0; k < kSteps; ++k)
            api->MAPI_setIndParam(kVoiceCommonParam8, kStepValue1 + k, kPart, v, ~0u,
                                  IMemAPI::kPostNotify);
        if (auto* timer = editor->findChild<QTimer*>("updateTimer"); timer && timer->isActive())
            fire(timer);
        api->written.clear();
    }
    // The pointer (after its correction) at x, y sends the event at x + 1, y + 3.
    static QPoint at(int x, int y) { return QPoint(x + 1, y + 3); }
    static int centre(int k) { return 14 + 29 * k; }
    // A pointer at y gives this value: the top of the travel is the maximum.
    static int valueAt(int y) { return std::clamp(130 - y, 0, 127); }
    void press(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mousePress(editor, Qt::LeftButton, m, p);
    }
    // The event is built by hand because QTest::mouseMove takes no keyboard modifiers. Left is
    // passed as a held button, not as the button that caused the event, which is how Qt describes
    // a drag.
    void move(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QMouseEvent e(QEvent::MouseMove, p, editor->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                      m);
        QApplication::sendEvent(editor, &e);
    }
    void release(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mouseRelease(editor, Qt::LeftButton, m, p);
    }

    CPluralSliders* editor = nullptr;
};

TEST_F(PluralSlidersTest, AFastDragSetsTheSkippedStepsOnTheStraightLine) {
    const QPoint a(centre(3) - 13, 100);
    const QPoint b(centre(9) + 2, 30);
    press(at(a.x(), a.y()));
    move(at(b.x(), b.y()));
    release(at(b.x(), b.y()));
    std::vector<int> expected(kSteps, 0);
    // Each step takes the line's height at its own centre, not at the pointer. Here a.x is 88 and
    // b.x is 277, so slider 6, centred at 188, gets y = 100 - 7000 / 189 = 63 and value 67. Slider
    // 3 ends at 34, not at the 30 of the press, because its centre is 13 pixels along the line.
    for (int k = 3; k <= 9; ++k) {
        const int y = a.y() + (centre(k) - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
        expected[k] = valueAt(y);
    }
    EXPECT_EQ(steps(), expected);

    // From slider 3 to its neighbour: only the neighbour moves with the drag.
    setAll(0);
    press(at(centre(3), 100));
    move(at(centre(4), 50));
    release(at(centre(4), 50));
    expected.assign(kSteps, 0);
    // Both ends lie on slider centres, so the pressed slider keeps 30 and the neighbour gets 80.
    expected[3] = valueAt(100);
    expected[4] = valueAt(50);
    EXPECT_EQ(steps(), expected);
}

TEST_F(PluralSlidersTest, AShiftGuideLineSetsTheStepsItSpansOnRelease) {
    const int gap8 = centre(3) + 14;  // between sliders 3 and 4
    const int gap10 = centre(4) + 14; // between sliders 4 and 5
    const int gap12 = centre(5) + 14;
    press(at(gap8, 20), Qt::ShiftModifier);
    move(at(gap8, 20), Qt::ShiftModifier);
    // This line runs from x = 115 to 144 and crosses only the centre of slider 4, at 130.
    // Releasing it must change no step and send nothing; the longer line below crosses two centres
    // and is applied.
    move(at(gap10, 60), Qt::ShiftModifier);
    EXPECT_TRUE(editor->lineMode());
    release(at(gap10, 60), Qt::ShiftModifier);
    EXPECT_EQ(steps(), std::vector<int>(kSteps, 0));
    EXPECT_TRUE(api->written.empty());

    press(at(gap8, 20), Qt::ShiftModifier);
    move(at(gap8, 20), Qt::ShiftModifier);
    move(at(gap12, 80), Qt::ShiftModifier);
    release(at(gap12, 80), Qt::ShiftModifier);
    std::vector<int> expected(kSteps, 0);
    // The line falls 60 pixels over 58. Slider 4 is 15 pixels along it, giving y = 35 and value
    // 95; slider 5 is 44 along, giving y = 65 and value 65.
    for (int k : {4, 5})
        expected[k] = valueAt(20 + (centre(k) - gap8) * 60 / (gap12 - gap8));
    EXPECT_EQ(steps(), expected);
    QTest::keyRelease(editor, Qt::Key_Shift);
    EXPECT_FALSE(editor->lineMode());
}

TEST_F(PluralSlidersTest, TemplatesFillEveryStepAsOneUndoStep) {
    // Ramps are spread over the active steps and rounded to the nearest value: with 16 steps, step
    // 2 is 2 * 127 / 15 = 16.9, so 17. With three steps the middle one is 63.5, so 64, and the
    // steps after the third repeat the ramp's last value.
    struct Case {
        const char* name;
        int stepIndex;
        void (CPluralSliders::*preset)();
        std::vector<int> values;
    } cases[] = {
        {"saw up, 3 steps",
         1,
         &CPluralSliders::sliderSawup,
         {0, 64, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},
        {"saw down, 3 steps",
         1,
         &CPluralSliders::sliderSawdown,
         {127, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"saw up, 16 steps",
         6,
         &CPluralSliders::sliderSawup,
         {0, 8, 17, 25, 34, 42, 51, 59, 68, 76, 85, 93, 102, 110, 119, 127}},
        {"default", 6, &CPluralSliders::sliderDefault, std::vector<int>(kSteps, 64)},
        {"maximum", 6, &CPluralSliders::sliderAll63, std::vector<int>(kSteps, 127)},
        {"even",
         6,
         &CPluralSliders::sliderEvenstep,
         {127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0, 127, 0}},
    };
    for (const Case& c : cases) {
        setAll(20);
        // Called between the baseline writes and the preset, so that the undo below concerns the
        // preset alone. That single undo must bring back 20 in all sixteen steps.
        api->MAPI_flushUndoBuffers();
        editor->sliderStepChange(c.stepIndex);
        (editor->*c.preset)();
        EXPECT_EQ(steps(), c.values) << c.name;
        ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK) << c.name;
        EXPECT_EQ(steps(), std::vector<int>(kSteps, 20)) << c.name;
    }
}

TEST_F(PluralSlidersTest, TheRandomTemplateStaysInsideEachRange) {
    QSignalSpy slope(editor, &CPluralSliders::slopeChanged);
    // The values can't be predicted, so only their limits are checked. The template also chooses a
    // slope, which must be announced once and match what the editor holds.
    editor->sliderRandom();
    for (int v : steps()) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 127);
    }
    ASSERT_EQ(slope.count(), 1);
    EXPECT_EQ(slope.at(0).at(0).toInt(), editor->sliderSlope);
}

TEST_F(PluralSlidersTest, HomeAndEndWriteAtTheLimitAndUpAtTheMaximumWritesNothing) {
    // The press also makes slider 2 the one that the following keys edit. Its own message is
    // cleared afterwards, so the empty record after Key_Up shows that a key which can't raise the
    // value sends nothing.
    press(at(centre(2), 3)); // 127
    release(at(centre(2), 3));
    ASSERT_EQ(step(2), 127);
    api->written.clear();
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_TRUE(api->written.empty());
    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(step(2), 0);
    EXPECT_FALSE(api->written.empty());
    QTest::keyClick(editor, Qt::Key_End);
    EXPECT_EQ(step(2), 127);
    QTest::keyClick(editor, Qt::Key_Home);
    // Home has just put the value at 0, so one page up must land exactly on the page step.
    QTest::keyClick(editor, Qt::Key_PageUp);
    EXPECT_EQ(step(2), editor->pageStep());
}

TEST_F(PluralSlidersTest, SixteenChangesFromTheInstrumentGiveOneUpdate) {
    // The instrument's voice changes are the edited voice's: the first part's.
    ASSERT_EQ(api->MAPI_assignServerPart(&form, 0), S_OK);
    if (auto* timer = editor->findChild<QTimer*>("updateTimer"); timer && timer->isActive())
        fire(timer);
    PaintCounter counter;
    editor->installEventFilter(&counter);
    // Paints still pending from the set-up are let through before the counter is reset; otherwise
    // they would be added to the single paint expected below.
    QCoreApplication::processEvents();
    counter.paints = 0;
    QSignalSpy changed(editor, &CPluralSliders::sliderValueChanged);
    // Message k raises the last address byte by k and carries 10 + k, so slider 15 ends at 25.
    for (int k = 0; k < kSteps; ++k) {
        const unsigned char* a = SX::NML::VC_USER_WAVE_STEP_VALUE1;
        const krqx::test::Bytes message = krqx::test::makerMessage(
            0x10, {a[0], static_cast<unsigned char>(a[1] + 0), static_cast<unsigned char>(a[2] + k),
                   static_cast<unsigned char>(10 + k)});
        ASSERT_EQ(api->MAPI_receiveMIDI(static_cast<int>(message.size()), message.data()), S_OK);
    }
    // The values have arrived, but the editor reports nothing until its timer runs. This is what
    // merges sixteen changes into one signal and one paint.
    EXPECT_EQ(changed.count(), 0);
    auto* timer = editor->findChild<QTimer*>("updateTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 10);
    fire(timer);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(editor->values()[15], 25);
    // Values that came from the instrument must not be sent back to it.
    EXPECT_TRUE(api->written.empty());
}

TEST_F(PluralSlidersTest, TheShortValueChangeInvokedByNameWaitsForTheUpdateTimer) {
    ASSERT_EQ(api->MAPI_assignServerPart(&form, 0), S_OK);
    auto* timer = editor->findChild<QTimer*>("updateTimer");
    if (timer && timer->isActive())
        fire(timer);
    QSignalSpy changed(editor, &CPluralSliders::sliderValueChanged);
    // Leaving out the argument selects the default-argument form, which only starts the timer.
    // invokeMethod returns false if no such method is known by name, so the assertion also covers
    // the method's place in the meta-object.
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "valueChange"));
    EXPECT_EQ(changed.count(), 0);
    timer = editor->findChild<QTimer*>("updateTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    fire(timer);
    EXPECT_EQ(changed.count(), 1);
    // With an explicit false the signal is emitted within the call, without waiting for the timer.
    ASSERT_TRUE(QMetaObject::invokeMethod(editor, "valueChange", Q_ARG(bool, false)));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(PluralSlidersTest, ReplacedNotifiersAreDeletedAndTheKnobLiesAtMaxMinusValue) {
    editor->setNamedAddress(QStringLiteral("FEkVoiceCommonParam8/kUserWaveStepValue1"));
    EXPECT_EQ(editor->findChildren<CSimpleNotifier_vst_rack_qx*>().size(), 1);
    struct Case {
        int min, max, value, y;
    } cases[] = {
        {0, 127, 127, 0}, {0, 127, 0, 127}, {-64, 63, -64, 127}, {-64, 63, 63, 0}, {-127, 0, 0, 0}};
    // The position is max - value, measured from the top: in the range -64 to 63, the value -64
    // lies at 63 + 64 = 127 and 63 lies at 0.
    for (const Case& c : cases)
        EXPECT_EQ(editor->flipedPosition(c.value, c.min, c.max), c.y) << c.min << " " << c.value;
}

} // namespace

namespace {

// Reduces the editor to three visible steps without a background, so that single pixels of the
// connecting lines can be checked.
class StepLinesTest : public PluralSlidersTest {
protected:
    // Three steps at 100, 20 and 60: lines at y = 3 + 127 − v.
    void SetUp() override {
        PluralSlidersTest::SetUp();
        editor->setSliderBackImage(QPixmap());
        editor->sliderStepChange(1);
        const int values[] = {100, 20, 60};
        for (int k = 0; k < 3; ++k)
            api->MAPI_setIndParam(kVoiceCommonParam8, kStepValue1 + k, kPart, values[k], ~0u,
                                  IMemAPI::kPostNotify);
        // The values written above reach the drawing only through the update timer, so it is fired
        // before any test renders the editor.
        fire(editor->findChild<QTimer*>("updateTimer"));
    }
    // The levels used below are y(100) = 30, y(60) = 70 and y(20) = 110.
    static int y(int v) { return 3 + 127 - v; }
    // Allows a difference of 2 per colour channel and rejects fully transparent pixels, which are
    // places where nothing was drawn.
    static bool near(const QColor& shown, const QColor& line) {
        return shown.alpha() > 0 && std::abs(shown.red() - line.red()) <= 2 &&
               std::abs(shown.green() - line.green()) <= 2 &&
               std::abs(shown.blue() - line.blue()) <= 2;
    }
    QImage shown() { return pictures::rendered(*editor); }
    const QColor line{255, 153, 0};
    const QColor wrap{153, 51, 0};
};

TEST_F(StepLinesTest, StepsAndSlopesEndWhereTheirValuesAre) {
    // Slider k spans x 9 + 29k .. 19 + 29k.
    struct Case {
        CPluralSliders::SLIDERSLOPE slope;
        // True means that the edge is drawn as a step, false that it is a straight slope. kUp
        // slopes only the rising edge, kDown only the falling one, and kUpandDown both.
        bool stepFromFirst;  // the falling edge 100 → 20
        bool stepFromSecond; // the rising edge 20 → 60
    } cases[] = {{CPluralSliders::kOff, true, true},
                 {CPluralSliders::kUp, true, false},
                 {CPluralSliders::kDown, false, true},
                 {CPluralSliders::kUpandDown, false, false}};
    for (const Case& c : cases) {
        editor->sliderSlopeChange(c.slope);
        const QImage image = shown();
        // Both kinds start at A = (right + 2, y(value)); a step turns at B's x on its own level.
        EXPECT_TRUE(near(image.pixelColor(21, y(100)), line)) << c.slope;
        // x = 37 is one pixel left of slider 1. A step is still at the level of 100 there before
        // it drops, while a slope has already come down to the level of 20, so this pixel tells
        // the two apart.
        EXPECT_EQ(near(image.pixelColor(37, y(100)), line), c.stepFromFirst) << c.slope;
        EXPECT_TRUE(near(image.pixelColor(37, y(20)), line)) << c.slope;
        EXPECT_TRUE(near(image.pixelColor(50, y(20)), line)) << c.slope;
        EXPECT_EQ(near(image.pixelColor(66, y(20)), line), c.stepFromSecond) << c.slope;
        EXPECT_TRUE(near(image.pixelColor(66, y(60)), line)) << c.slope;
        // The last step joins the first through both edges in the wrap colour.
        EXPECT_TRUE(near(image.pixelColor(79, y(60)), wrap)) << c.slope;
        // x = 8 is one pixel left of slider 0, where the wrap line arrives at the first step's
        // level.
        EXPECT_TRUE(near(image.pixelColor(8, y(100)), wrap)) << c.slope;
    }
}

} // namespace
