// Faders bound by the device memory API drawn with the editor's images: the level fader from its
// strip of value frames, a vertical fader from its knob image, and the value's display text.
#include "widgets/sliders/CFader.h"
#include "widgets/tests/sliders/DeviceFormFixture.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace sliders_test;
namespace SX = CMA_vst_rack_qx::SX;

// Renders faders to images and compares them pixel by pixel with the artwork, after the value has
// arrived as a part change through receive(). The two helpers only place a fader and give it its
// address and images; each test then calls bindToPart(), and only after that can a received value
// reach the fader. The text test takes the same path but watches the signal and its timer instead
// of the picture.
class FaderPaintTest : public DeviceFormFixture {
protected:
    CFader* levelFader() {
        auto* f = add<CFader>(kVolumeAddress, QRect(10, 10, 54, 15));
        f->setOrientation(Qt::Horizontal);
        // One strip frame is 52 wide and 1152 / 128 = 9 high, so this area holds a frame unscaled,
        // with 1 pixel free at either side and 3 above and below.
        f->entireSliderSize = QRect(1, 3, 52, 9);
        f->stripPixmap = level;
        return f;
    }
    CFader* verticalFader(const QPixmap& thumb, int cells) {
        auto* f = add<CFader>(kVolumeAddress, QRect(100, 10, 11, 261));
        f->setThumbImage(thumb);
        f->setnSubImages(cells);
        return f;
    }
    QPixmap level = pictures::artwork(":/img/common/kolq_sld_level_all.png");
    QPixmap knob = pictures::artwork(":/img/common/kolq_fkb_s.png");
};

TEST_F(FaderPaintTest, TheLevelFaderShowsTheStripFrameOfItsValue) {
    ASSERT_EQ(level.size(), QSize(52, 1152));
    CFader* fader = levelFader();
    bindToPart();
    for (int v : {0, 64, 127}) {
        receive(SX::MLT::MP_VOLUME, v);
        const QImage shown = pictures::rendered(*fader);
        EXPECT_TRUE(pictures::samePixels(pictures::part(shown, QRect(1, 3, 52, 9)),
                                         pictures::cell(level, 1, 128, 0, v)))
            << v;
    }
    EXPECT_TRUE(api->written.empty());
}

TEST_F(FaderPaintTest, TheValueTextIsAnnouncedAndDeferredWhileSignalsAreBlocked) {
    CFader* fader = levelFader();
    bindToPart();
    QSignalSpy text(fader, &CFader::textualValueChange);
    receive(SX::MLT::MP_VOLUME, 90);
    ASSERT_EQ(text.count(), 1);
    EXPECT_EQ(text.at(0).at(0).toString(), QStringLiteral("90"));

    // Qt drops signals emitted while an object is blocked, so the text for 20 would be lost.
    // Unblocking sends nothing by itself: the count stays at 1 until the text timer ticks.
    fader->blockSignals(true);
    receive(SX::MLT::MP_VOLUME, 20);
    fader->blockSignals(false);
    EXPECT_EQ(text.count(), 1);
    auto* later = fader->findChild<QTimer*>("textTimer");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->interval(), 50);
    fire(later);
    ASSERT_EQ(text.count(), 2);
    EXPECT_EQ(text.at(1).at(0).toString(), QStringLiteral("20"));
}

TEST_F(FaderPaintTest, AVerticalFaderDrawsItsKnobWhereItStandsAndTheLastCellWhenDisabled) {
    ASSERT_EQ(knob.size(), QSize(11, 7));
    CFader* fader = verticalFader(knob, 1);
    bindToPart();
    receive(SX::MLT::MP_VOLUME, 40); // 254 pixels of travel: the knob at y 80
    EXPECT_EQ(fader->knobPosition(), 80);
    QImage shown = pictures::rendered(*fader);
    EXPECT_TRUE(pictures::samePixels(pictures::part(shown, QRect(0, 80, 11, 7)), knob.toImage()));
    // The knob covers rows 80 to 86. Rows 79 and 87 must stay transparent, which shows that it is
    // neither shifted nor stretched.
    EXPECT_EQ(shown.pixelColor(5, 79).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(5, 87).alpha(), 0);

    // A knob of two cells: the second shows a disabled fader.
    QPixmap cells(11, 14);
    // The knob is painted over the upper 7 rows only, so the lower cell stays plain red and can't
    // be mistaken for the first.
    cells.fill(QColor(200, 0, 0));
    {
        QPainter p(&cells);
        p.drawPixmap(0, 0, knob);
    }
    fader->setThumbImage(cells);
    fader->setnSubImages(2);
    fader->setEnabled(false);
    shown = pictures::rendered(*fader);
    EXPECT_TRUE(pictures::samePixels(pictures::part(shown, QRect(0, 80, 11, 7)),
                                     pictures::cell(cells, 1, 2, 0, 1)));
}

} // namespace
