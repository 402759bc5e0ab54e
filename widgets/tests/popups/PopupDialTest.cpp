// Popup dials bound by the device memory API to a part's volume, with the editor's small knob
// and its enlarged picture: with guide mode on a press opens the copy centred on the dial without
// changing the value, the copy grows by an animation (its clock stepped by the test) and is then
// bound to the same parameter; it stays open while a button is held outside it and closes on a
// release outside its inscribed circle. With guide mode off it is a plain dial.
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CPopupDialChildPopup.h"
#include "widgets/popups/DisguisePopupMode.h"
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/tests/support/Pictures.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
namespace SX = CMA_vst_rack_qx::SX;

const QPoint kTwelveOClock(11, 2);
const QRect kLabelRect(22, 76, 51, 12);
const QColor kLabelColour(51, 254, 255);

class PopupDialTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(popupImage.size(), QSize(95, 95 * 121));
        setPreference(kPrefGuideMode, 1);
        dial = &add<CPopupDial>(kVolume, QRect(100, 100, 23, 23));
        dial->setCombinedImage(pictures::artwork(":/img/common/kolq_knb_s_left.png"));
        dial->setnSubImages(121);
        dial->setPopupImage(popupImage);
        dial->setPopupLabelRect(kLabelRect);
        dial->setPopupLabelColor(kLabelColour);
        // The clock outlives this fixture: the dial, closed as the form goes, still reads it.
        dial->setAnimationClock([clock = now] { return *clock; });
        bindToPart();
        ASSERT_TRUE(dial->connected);
        setValue(*dial, 20);
    }
    QTimer& animation() const {
        return *dial->findChild<QTimer*>(QStringLiteral("animationTimer"));
    }
    // Steps the animation's clock and runs its timer once.
    void advance(int ms) {
        *now += ms;
        QMetaObject::invokeMethod(&animation(), "timeout");
    }
    void openFully() {
        QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
        QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock + QPoint(36, 36));
        ASSERT_TRUE(dial->isPopupOpen());
        advance(CPopupDial::kAnimationMs);
    }
    // The rectangle that holds every drawn pixel.
    static QRect inkBounds(const QImage& image) {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    QPixmap popupImage = pictures::artwork(":/img/common/kolq_knb_pop_up.png");
    CPopupDial* dial = nullptr;
    std::shared_ptr<qint64> now = std::make_shared<qint64>(1000);
};

TEST_F(PopupDialTest, WithGuideModeOffItIsAPlainDial) {
    setPreference(kPrefGuideMode, 0);
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    EXPECT_FALSE(dial->isPopupOpen());
    EXPECT_EQ(dial->popupWidget(), nullptr);
    EXPECT_NEAR(value(*dial), 64, 2); // the value under the pointer, at once
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, value(*dial))));
}

TEST_F(PopupDialTest, APressOpensTheCopyCentredWithoutChangingTheValue) {
    QSignalSpy opened(dial, &CPopupDial::popupOpened);
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    ASSERT_TRUE(dial->isPopupOpen());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(disguisePopupMode);
    CPopupDialChildPopup* copy = dial->popupWidget();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parentWidget(), form.get());
    EXPECT_EQ(copy->QWidget::geometry(), QRect(100 - 36, 100 - 36, 95, 95));
    EXPECT_EQ(value(*dial), 20);
    EXPECT_TRUE(api->written.empty());

    // The first move with the button held starts the drag.
    QTest::mouseMove(dial, QPoint(21, 11)); // 3 o'clock
    EXPECT_NE(value(*dial), 20);
    EXPECT_FALSE(api->written.empty());
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, QPoint(21, 11));
}

// A dial whose arc ends before its range opens a copy with the same arc: its pointer agrees
// with the dial's and a turn to its top reaches the same value.
TEST_F(PopupDialTest, TheCopyTurnsOverTheDialsArc) {
    dial->setTravelMaximum(60);
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock + QPoint(36, 36));
    advance(200);
    CPopupDialChildPopup& copy = *dial->popupWidget();
    ASSERT_TRUE(copy.connected);
    EXPECT_EQ(copy.maximum(), dial->maximum());
    EXPECT_EQ(copy.travelMaximum(), 60);
    QTest::mousePress(&copy, Qt::LeftButton, Qt::NoModifier, QPoint(47, 10)); // 12 o'clock
    QTest::mouseRelease(&copy, Qt::LeftButton, Qt::NoModifier, QPoint(47, 10));
    EXPECT_NEAR(value(*dial), 30, 2);
}

TEST_F(PopupDialTest, TheCopyGrowsOver200MsAndIsThenBoundToTheSameParameter) {
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock + QPoint(36, 36));
    ASSERT_TRUE(animation().isActive());
    EXPECT_EQ(animation().interval(), 30);
    CPopupDialChildPopup& copy = *dial->popupWidget();

    advance(100); // halfway: 23 + (95 - 23) / 2 = 59 pixels, centred
    EXPECT_DOUBLE_EQ(copy.scale(), 0.5);
    const QRect half = inkBounds(pictures::rendered(copy));
    EXPECT_TRUE(QRect(18, 18, 59, 59).contains(half)) << half.x() << "," << half.width();
    EXPECT_GE(half.width(), 50);
    EXPECT_FALSE(copy.connected);

    advance(100);
    EXPECT_FALSE(animation().isActive());
    EXPECT_DOUBLE_EQ(copy.scale(), 1.0);
    ASSERT_TRUE(copy.connected);
    EXPECT_EQ(copy.value(), 20);
    const QImage open = pictures::rendered(copy);
    EXPECT_GE(inkBounds(open).width(), 90);
    EXPECT_FALSE(dial->labelText().isEmpty());
    int labelPixels = 0; // the value text, in its colour
    for (int y = kLabelRect.top(); y <= kLabelRect.bottom(); ++y)
        for (int x = kLabelRect.left(); x <= kLabelRect.right(); ++x)
            labelPixels += open.pixelColor(x, y).rgb() == kLabelColour.rgb();
    EXPECT_GT(labelPixels, 5);

    // Turning the copy edits the parameter.
    QTest::mousePress(&copy, Qt::LeftButton, Qt::NoModifier, QPoint(47, 10));
    QTest::mouseRelease(&copy, Qt::LeftButton, Qt::NoModifier, QPoint(47, 10));
    EXPECT_NEAR(value(*dial), 64, 2);
    EXPECT_THAT(api->written, ElementsAre(partChange(SX::MLT::MP_VOLUME, value(*dial))));
    EXPECT_TRUE(dial->isPopupOpen());
}

TEST_F(PopupDialTest, WhileOpenTheCopyFollowsTheInstrumentWithoutAnEcho) {
    openFully();
    CPopupDialChildPopup& copy = *dial->popupWidget();
    const QString before = copy.labelText();
    receive(partChange(SX::MLT::MP_VOLUME, 99));
    ASSERT_TRUE(runEventsUntil([&] { return copy.value() == 99 && dial->value() == 99; }));
    EXPECT_TRUE(api->written.empty());
    EXPECT_NE(copy.labelText(), before);
    EXPECT_EQ(copy.labelText(), dial->labelText());

    // A value that comes while the copy is closed is in its label when it opens again.
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    dial->popupAction(false);
    advance(CPopupDial::kAnimationMs);
    ASSERT_TRUE(copy.isHidden());
    receive(partChange(SX::MLT::MP_VOLUME, 7));
    ASSERT_TRUE(runEventsUntil([&] { return dial->value() == 7; }));
    dial->popupAction(true);
    ASSERT_TRUE(dial->isPopupOpen());
    EXPECT_EQ(copy.labelText(), dial->labelText());
    EXPECT_NE(copy.labelText(), before);
}

TEST_F(PopupDialTest, ItStaysOpenWhileAButtonIsHeldAndClosesOnAReleaseOutsideItsCircle) {
    openFully();
    CPopupDialChildPopup& copy = *dial->popupWidget();
    QSignalSpy closed(dial, &CPopupDial::popupClosed);
    QTest::mousePress(&copy, Qt::LeftButton, Qt::NoModifier, QPoint(47, 47));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&copy, &leave);
    EXPECT_TRUE(dial->isPopupOpen());
    QTest::mouseRelease(&copy, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); // a corner
    EXPECT_FALSE(dial->isPopupOpen());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(disguisePopupMode);

    // No reopening while it shrinks; the first press afterwards opens it again.
    QTest::mouseClick(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    EXPECT_FALSE(dial->isPopupOpen());
    advance(CPopupDial::kAnimationMs);
    EXPECT_TRUE(copy.isHidden());
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    EXPECT_TRUE(dial->isPopupOpen());
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock + QPoint(36, 36));
}

TEST_F(PopupDialTest, ARightPressOrAMissingPictureOpensNothing) {
    QTest::mouseClick(dial, Qt::RightButton, Qt::NoModifier, kTwelveOClock);
    EXPECT_FALSE(dial->isPopupOpen());
    dial->setPopupImage(QPixmap());
    QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    EXPECT_FALSE(dial->isPopupOpen());
    QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, kTwelveOClock);
    EXPECT_NEAR(value(*dial), 64, 2); // a plain dial's press
}

TEST_F(PopupDialTest, TheLabelIsShortenedAndCanDropTheUnit) {
    const QString longText = QStringLiteral("A rather long value text");
    dial->setPopupLabelText(longText);
    EXPECT_TRUE(dial->labelText().endsWith(QStringLiteral("...")));
    EXPECT_TRUE(dial->labelText().startsWith(QStringLiteral("A ra")));
    EXPECT_LE(QFontMetrics(dial->font()).horizontalAdvance(dial->labelText()), kLabelRect.width());
    // The label fits the rectangle it is shown in, not the one the text met.
    dial->setPopupLabelRect(QRect(0, 0, 400, 12));
    EXPECT_EQ(dial->labelText(), longText);
    dial->setPopupLabelRect(kLabelRect);
    EXPECT_TRUE(dial->labelText().endsWith(QStringLiteral("...")));
    dial->setReplaceBefore(QStringLiteral("dB$"));
    dial->setReplaceAfter(QString());
    dial->setPopupLabelText(QStringLiteral("-12dB"));
    EXPECT_EQ(dial->labelText(), QStringLiteral("-12"));
}

} // namespace
