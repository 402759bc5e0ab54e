// The pixmap slider: one sub-image per value, dragged vertically with the pointer held at its
// centre at a speed that suits the range, and bound by the device memory API to a part's volume.
#include "memapi/TParamInfo.h"
#include "widgets/sliders/CPixmapSlider.h"
#include "widgets/tests/sliders/DeviceFormFixture.h"

#include <QCursor>
#include <QDataStream>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using namespace sliders_test;
namespace SX = CMA_vst_rack_qx::SX;

// Tests the pixmap slider in two settings. SetUp() gives it an address and shows the form but
// doesn't bind it, so the image, drag and wheel tests set range and value directly. The tests of
// received values, defaults and pasting call bindToPart() first and then check what was written to
// the instrument.
class PixmapSliderTest : public DeviceFormFixture {
protected:
    void SetUp() override {
        slider = add<CPixmapSlider>(kVolumeAddress, QRect(10, 10, 20, 30));
        form.show();
    }
    // Drags from the centre by dy pixels (up is negative), the way the held pointer reports it.
    void drag(int dy, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Read anew for each move, since the slider puts the pointer back after every one. It is
        // the centre only once a press has moved the pointer there, so press before calling this.
        const QPoint centre = slider->mapFromGlobal(QCursor::pos());
        QMouseEvent e(QEvent::MouseMove, centre + QPoint(0, dy),
                      slider->mapToGlobal(centre + QPoint(0, dy)), Qt::NoButton, Qt::LeftButton, m);
        QApplication::sendEvent(slider, &e);
    }
    CPixmapSlider* slider = nullptr;
};

TEST_F(PixmapSliderTest, ShowsTheSubImageOfItsValue) {
    // Ten bands of 30 rows, each in a colour of its own.
    QPixmap strip(20, 300);
    {
        QPainter p(&strip);
        for (int i = 0; i < 10; ++i)
            p.fillRect(0, 30 * i, 20, 30, QColor(20 * i, 255 - 20 * i, 7 * i));
    }
    slider->setCombinedImage(strip);
    slider->setnSubImages(10);
    slider->setRange(0, 9);
    // The first and last bands catch an offset that is wrong by one: value 9 must show rows 270 to
    // 299.
    for (int v : {0, 9}) {
        slider->setValue(v);
        EXPECT_TRUE(pictures::samePixels(pictures::rendered(*slider),
                                         strip.copy(0, 30 * v, 20, 30).toImage()))
            << v;
    }
    // With no sub-images there is nothing to choose from, and the slider must draw nothing: the
    // pixel stays transparent.
    slider->setnSubImages(0);
    EXPECT_EQ(pictures::rendered(*slider).pixelColor(5, 5).alpha(), 0);
}

TEST_F(PixmapSliderTest, DragsAtASpeedThatSuitsTheRangeWithThePointerHeldAtTheCentre) {
    // The wider the range, the more a pixel is worth: 8 pixels per value for a maximum of 8, 4 for
    // 16, 2 for 32, one value per pixel for 127 and ten for 2000. Shift slows the last to one
    // value per pixel, so 3 pixels give 3 instead of 30.
    struct Case {
        int max;
        Qt::KeyboardModifiers modifiers;
        int pixelsUp;
        int change;
    } cases[] = {{8, Qt::NoModifier, 16, 2},    {127, Qt::NoModifier, 5, 5},
                 {2000, Qt::NoModifier, 3, 30}, {2000, Qt::ShiftModifier, 3, 3},
                 {16, Qt::NoModifier, 8, 2},    {32, Qt::NoModifier, 4, 2}};
    for (const Case& c : cases) {
        slider->setRange(0, c.max);
        slider->setValue(c.max / 2);
        const QPoint pressedAt(3, 3);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, pressedAt);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
        // The centre of 20 × 30 in whole pixels: 19 / 2 = 9 and 29 / 2 = 14.
        EXPECT_EQ(QCursor::pos(), slider->mapToGlobal(QPoint(9, 14)));
        // Moves of one pixel show that fractions are carried over: at 8 pixels per value a single
        // move changes nothing, yet sixteen must add up to 2.
        for (int i = 0; i < c.pixelsUp; ++i)
            drag(-1, c.modifiers);
        EXPECT_EQ(slider->value(), c.max / 2 + c.change) << c.max << " " << c.modifiers;
        EXPECT_EQ(QCursor::pos(), slider->mapToGlobal(QPoint(9, 14)));
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, pressedAt);
        // The release has to undo both effects of the press, the moved pointer and the hidden
        // cursor; otherwise they would carry over into the next case.
        EXPECT_EQ(QCursor::pos(), slider->mapToGlobal(pressedAt));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Past the maximum the offset stays at it: moving back lowers the value at once.
    slider->setRange(0, 127);
    slider->setValue(120);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    drag(-30);
    EXPECT_EQ(slider->value(), 127);
    // 120 + 30 would be 150. Had the excess been kept, 2 pixels back would give 148 and still show
    // 127; pinned at 127, the value falls to 125.
    drag(2);
    EXPECT_EQ(slider->value(), 125);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

TEST_F(PixmapSliderTest, AModelValueIsNotWrittenBackAndAnEqualOneIsAnnouncedAgain) {
    bindToPart();
    ASSERT_TRUE(slider->connected);
    QSignalSpy values(slider, qOverload<int>(&QAbstractSlider::valueChanged));
    QSignalSpy texts(slider, qOverload<const QString&>(&CPixmapSlider::valueChanged));
    receive(SX::MLT::MP_VOLUME, 90);
    EXPECT_EQ(slider->value(), 90);
    EXPECT_TRUE(api->written.empty());
    receive(SX::MLT::MP_VOLUME, 90); // the same value again: both signals once more
    // QAbstractSlider::setValue() emits nothing for an unchanged value, so the second pair of
    // signals has to come from the slider's own handling of a received value.
    EXPECT_EQ(values.count(), 2);
    ASSERT_EQ(texts.count(), 2);
    EXPECT_EQ(texts.at(1).at(0).toString(), QStringLiteral("90"));
    EXPECT_TRUE(api->written.empty());
}

TEST_F(PixmapSliderTest, ADefaultIsWrittenToTheInstrumentAndAForeignPasteIsRefused) {
    bindToPart();
    // Also clears the record of written bytes, so what is found there later comes from the reset.
    setValue(kVolume, 30);
    slider->process(nullptr, TMemProxy_vst_rack_qx::kReset, 0);
    // Asked of the memory API instead of written as a number, so the test follows the parameter
    // table.
    const int preset = api->MAPI_getIndParamDefault(EditorValues::kMultiPartParam8, kVolume, kPart,
                                                    false, nullptr);
    EXPECT_EQ(value(kVolume), preset);
    ASSERT_FALSE(api->written.empty());
    EXPECT_EQ(api->written.back(), partChange(SX::MLT::MP_VOLUME, preset));

    QByteArray record;
    {
        QDataStream out(&record, QIODevice::WriteOnly);
        TParamInfoWriter(*slider, 45, &out);
    }
    // The device memory API accepts no record as the same element, so a paste keeps the value.
    api->written.clear();
    QDataStream in(record);
    // The pointer passed is the address of the stream object, not of the record's bytes, so the
    // stream must live until the call returns.
    slider->process(reinterpret_cast<const quint8*>(&in), TMemProxy_vst_rack_qx::kPaste, 0);
    EXPECT_EQ(value(kVolume), preset);
    EXPECT_TRUE(api->written.empty());
}

} // namespace

namespace {

TEST_F(PixmapSliderTest, TheWheelStepsOneValueEitherWay) {
    slider->setRange(0, 127);
    // Only the direction of the turn counts, not its size: -360 is three notches but still lowers
    // the value by 1. Inverted controls reverse the direction.
    struct Case {
        bool inverted;
        int delta;
        int change;
    } cases[] = {{false, 120, 1}, {false, -360, -1}, {true, 120, -1}};
    for (const Case& c : cases) {
        // Each case starts from 64 again, so the changes don't add up from one case to the next.
        slider->setValue(64);
        slider->setInvertedControls(c.inverted);
        QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(slider, &wheel);
        EXPECT_EQ(slider->value(), 64 + c.change) << c.delta << " " << c.inverted;
    }
}

} // namespace
