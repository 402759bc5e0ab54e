// The twin slider on a part's note limits, bound by the device memory API: its two ends follow
// and write their own parameters; presses, keys and the wheel go to one end; the span between
// the thumbs is filled, wrapped round when the low end lies above the high end.
#include "memapi/TParamInfo.h"
#include "widgets/sliders/CTwinSlider.h"
#include "widgets/tests/sliders/DeviceFormFixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace sliders_test;
using ::testing::UnorderedElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

constexpr short kNoteLimitLow = 6;
constexpr short kNoteLimitHigh = 7;

class TwinSliderTest : public DeviceFormFixture {
protected:
    static constexpr int kY = 8;

    void SetUp() override {
        twin = add<CTwinSlider>(QStringLiteral("FEkMultiPartParam8/kNoteLimitHigh"),
                                QRect(10, 10, 261, 11));
        twin->setLowAddress(QStringLiteral("FEkMultiPartParam8/kNoteLimitLow"));
        twin->setHighAddress(QStringLiteral("FEkMultiPartParam8/kNoteLimitHigh"));
        twin->setSliderImage(thumb);
        // The thumbs (7 wide) travel 254 pixels: a thumb's left edge is 2 × value.
        twin->setMoveDomain(QRect(0, 0, 261, 11));
        twin->setEntireSliderSize(QRect(0, 0, 261, 11));
        twin->fillColor = QColor(255, 153, 0);
        twin->fillColorAlpha = 108;
        twin->fillRect = QRect(0, 0, 261, 5);
        bindToPart();
    }
    void setEnds(int low, int high) {
        setValue(kNoteLimitLow, low);
        setValue(kNoteLimitHigh, high);
    }
    void press(int x, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mousePress(twin, Qt::LeftButton, m, QPoint(x, kY));
    }
    void release(int x) {
        QTest::mouseRelease(twin, Qt::LeftButton, Qt::NoModifier, QPoint(x, kY));
    }
    void hover(int x) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, kY), twin->mapToGlobal(QPointF(x, kY)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(twin, &e);
    }
    void turn(int x, int delta) {
        QWheelEvent wheel(QPointF(x, kY), twin->mapToGlobal(QPointF(x, kY)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(twin, &wheel);
    }
    // The colour the fill leaves on a transparent control.
    QColor filled() const {
        QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
        one.fill(Qt::transparent);
        QPainter p(&one);
        QColor c = twin->fillColor;
        c.setAlpha(twin->fillColorAlpha);
        p.fillRect(0, 0, 1, 1, c);
        p.end();
        return one.pixelColor(0, 0);
    }

    QPixmap thumb = pictures::artwork(":/img/common/kolq_skb_s.png");
    CTwinSlider* twin = nullptr;
};

TEST_F(TwinSliderTest, TheEndsFollowTheirParametersAndStayHidden) {
    ASSERT_TRUE(twin->low()->connected && twin->high()->connected);
    EXPECT_TRUE(twin->low()->isHidden());
    EXPECT_TRUE(twin->high()->isHidden());
    EXPECT_EQ(twin->low()->maxValue(), 127);
    receive(SX::MLT::MP_NOTE_LIMIT_LOW, 70);
    receive(SX::MLT::MP_NOTE_LIMIT_HIGH, 20);
    EXPECT_EQ(twin->low()->value(), 70);
    EXPECT_EQ(twin->high()->value(), 20);
    EXPECT_EQ(twin->getSliderPos(twin->low()), 140);
    EXPECT_TRUE(api->written.empty());
    EXPECT_EQ(twin->getAddressList().size(), 2);
}

TEST_F(TwinSliderTest, TheSpanIsFilledBetweenTheThumbsOrWrappedRound) {
    ASSERT_EQ(thumb.size(), QSize(7, 11));
    const QColor fill = filled();
    const QColor none(0, 0, 0, 0);
    struct Case {
        int low, high;
        // Pixels along the fill's rows and what they show.
        std::vector<std::pair<int, QColor>> pixels;
    } cases[] = {
        // Plain: thumb centres at 43 and 203, filled from 43 to 202.
        {20, 100, {{2, none}, {50, fill}, {202 - 3 - 2, fill}, {230, none}}},
        // Wrapped: from 203 to the end, and from the thumbs' first centre (3) to 42.
        {100,
         20,
         {{2, none}, {3, fill}, {30, fill}, {50, none}, {150, none}, {230, fill}, {260, fill}}},
    };
    for (const Case& c : cases) {
        setEnds(c.low, c.high);
        const QImage shown = pictures::rendered(*twin);
        for (const auto& [x, colour] : c.pixels)
            EXPECT_EQ(shown.pixelColor(x, 2), colour) << c.low << " " << c.high << " x " << x;
        EXPECT_EQ(shown.pixelColor(50, 6), none); // below the fill's height
        // Both thumbs are drawn whole.
        for (int v : {c.low, c.high})
            EXPECT_TRUE(pictures::samePixels(pictures::part(shown, QRect(2 * v, 0, 7, 11)),
                                             thumb.toImage()))
                << v;
    }
}

TEST_F(TwinSliderTest, APressGoesToTheNearerThumbOrOnCoincidingOnesToTheOneChangedLast) {
    setSliderMode(CSlider::kJump);
    setEnds(20, 100);
    press(70); // nearer the low thumb at 40: its centre jumps to 69
    release(70);
    EXPECT_EQ(value(kNoteLimitLow), 33);
    EXPECT_EQ(value(kNoteLimitHigh), 100);
    EXPECT_EQ(api->written.back(), partChange(SX::MLT::MP_NOTE_LIMIT_LOW, 33));
    press(150); // nearer the high thumb at 200
    release(150);
    EXPECT_EQ(value(kNoteLimitHigh), 73);

    // Both at 50: the end that changed last takes the press.
    setEnds(50, 50);
    EXPECT_EQ(twin->prioritySlider(), twin->high());
    press(104);
    QTest::mouseMove(twin, QPoint(124, kY));
    release(124);
    EXPECT_EQ(value(kNoteLimitHigh), 60);
    EXPECT_EQ(value(kNoteLimitLow), 50);
    receive(SX::MLT::MP_NOTE_LIMIT_LOW, 60);
    press(124);
    QTest::mouseMove(twin, QPoint(104, kY));
    release(104);
    EXPECT_EQ(value(kNoteLimitLow), 50);
    EXPECT_EQ(value(kNoteLimitHigh), 60);
}

TEST_F(TwinSliderTest, ResetWritesBothEndsAndACopyHoldsTheLowRecordFirst) {
    setEnds(30, 90);
    twin->process(nullptr, TMemProxy_vst_rack_qx::kReset, 0);
    const int low = api->MAPI_getIndParamDefault(EditorValues::kMultiPartParam8, kNoteLimitLow,
                                                 kPart, false, nullptr);
    const int high = api->MAPI_getIndParamDefault(EditorValues::kMultiPartParam8, kNoteLimitHigh,
                                                  kPart, false, nullptr);
    EXPECT_EQ(value(kNoteLimitLow), low);
    EXPECT_EQ(value(kNoteLimitHigh), high);
    EXPECT_THAT(api->written, UnorderedElementsAre(partChange(SX::MLT::MP_NOTE_LIMIT_LOW, low),
                                                   partChange(SX::MLT::MP_NOTE_LIMIT_HIGH, high)));

    setEnds(30, 90);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        twin->process(reinterpret_cast<const quint8*>(&out), TMemProxy_vst_rack_qx::kCopy, 0);
    }
    QDataStream in(bytes);
    TParamInfoReader first(&in);
    EXPECT_EQ(first.param, kNoteLimitLow);
    EXPECT_EQ(first.value, 30u);
    TParamInfoReader second(&in);
    EXPECT_EQ(second.param, kNoteLimitHigh);
    EXPECT_EQ(second.value, 90u);
}

TEST_F(TwinSliderTest, AfterAMouseMoveTheWheelPicksTheNearerThumbAgain) {
    setEnds(20, 100);
    hover(190);
    turn(190, 120); // a notch is a page of 10
    EXPECT_EQ(value(kNoteLimitHigh), 110);
    turn(30, 120); // no move since: still the high end
    EXPECT_EQ(value(kNoteLimitHigh), 120);
    EXPECT_EQ(value(kNoteLimitLow), 20);
    hover(30);
    turn(30, 120);
    EXPECT_EQ(value(kNoteLimitLow), 30);
    QTest::keyClick(twin, Qt::Key_Up); // keys go to the end used last
    EXPECT_EQ(value(kNoteLimitLow), 31);
}

} // namespace
