// The compare masks of the part mixers: a mixing compare lays the translucent white over the
// part area, where only the select twins drawn above it answer, and leaves the tab row free; a
// voice compare lays the blue over the whole mixer and nothing answers.
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/sliders/CFader.h"

namespace {

using Call = CommandWindow::Call;

template <class Mixer> class PartMixerCompareTest : public MixerFixture<Mixer> {
protected:
    void SetUp() override { this->bindAndShow(); }
    QWidget* topAt(QWidget* widget, QPoint p) const {
        return this->mixer->childAt(widget->mapTo(this->mixer.get(), p));
    }
    // Every pixel of the mask's picture has the colour (one step off at most: a translucent
    // pixmap keeps its colours premultiplied), and the mask covers rect.
    void expectMask(const QColor& colour, const QRect& rect) const {
        QLabel* mask = this->mixer->compareMask();
        EXPECT_TRUE(mask->isVisible());
        EXPECT_EQ(mask->geometry(), rect);
        const QImage image = mask->pixmap().toImage();
        ASSERT_EQ(image.size(), rect.size());
        const QColor first = image.pixelColor(0, 0);
        const auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
        EXPECT_TRUE(close(first.red(), colour.red()) && close(first.green(), colour.green()) &&
                    close(first.blue(), colour.blue()) && first.alpha() == colour.alpha())
            << first.name(QColor::HexArgb).toStdString();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != first) {
                    ADD_FAILURE() << "mask pixel " << x << "," << y;
                    return;
                }
    }
    // A key sent to a control of the strip area does not reach it.
    bool keyReaches(QWidget* control) {
        const int before = this->value("03kMultiPartParam8/kVolume");
        QTest::keyClick(control, Qt::Key_Up);
        return this->value("03kMultiPartParam8/kVolume") != before;
    }
};

using Mixers = ::testing::Types<MixerPartS, MixerPartL>;
TYPED_TEST_SUITE(PartMixerCompareTest, Mixers);

TYPED_TEST(PartMixerCompareTest, MixingCompareMasksThePartAreaAndKeepsTheSelects) {
    this->change("03kMultiPartParam8/kVolume", 60);
    this->mixer->setPart(4);
    const QImage before = this->mixer->grab().toImage();
    this->mixer->multiCompareMode(true);
    this->expectMask(QColor(255, 255, 255, 128), QRect(0, 0, 805, 507));
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(this->mixer->comparePartSelect(i)->isVisible()) << i;
        EXPECT_EQ(this->mixer->comparePartSelect(i)->isChecked(), i == 4) << i;
        EXPECT_TRUE(this->mixer->partSelectButton(i)->isCompareMode()) << i;
    }
    EXPECT_TRUE(this->mixer->commonCompareSelect()->isVisible());

    // The painted mixer: the part area is lighter, the tab row is as it was.
    const QImage masked = this->mixer->grab().toImage();
    EXPECT_NE(masked.pixelColor(400, 300), before.pixelColor(400, 300));
    for (int x = 0; x < 805; x += 50)
        EXPECT_EQ(masked.pixelColor(x, 514), before.pixelColor(x, 514)) << x;

    // Controls under the mask take neither mouse nor keys; the twins and the tab do.
    auto* strip = this->mixer->strip(3);
    EXPECT_EQ(this->topAt(strip->sliderLevel, QPoint(10, 7)), this->mixer->compareMask());
    EXPECT_EQ(this->topAt(this->mixer->buttonsMute, QPoint(7, 15)), this->mixer->compareMask());
    EXPECT_FALSE(this->keyReaches(strip->sliderLevel));
    EXPECT_EQ(this->topAt(this->mixer->selectADhBus, QPoint(100, 7)), this->mixer->selectADhBus);
    EXPECT_EQ(this->topAt(this->mixer->partSelectButton(1), QPoint(10, 10)),
              this->mixer->comparePartSelect(1));

    this->window->calls.clear();
    QTest::mouseClick(this->mixer->comparePartSelect(1), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, 10));
    ASSERT_FALSE(this->window->calls.empty());
    EXPECT_EQ(this->window->calls.back(), (Call{"selectMultiPart", {1, 0, 0}}));
    EXPECT_TRUE(this->mixer->partSelectButton(1)->isChecked());

    this->mixer->multiCompareMode(false);
    EXPECT_FALSE(this->mixer->compareMask()->isVisible());
    EXPECT_FALSE(this->mixer->comparePartSelect(1)->isVisible());
    EXPECT_FALSE(this->mixer->partSelectButton(1)->isCompareMode());
    EXPECT_TRUE(this->keyReaches(strip->sliderLevel));
}

TYPED_TEST(PartMixerCompareTest, VoiceCompareMasksTheWholeMixer) {
    this->change("03kMultiPartParam8/kVolume", 60);
    this->mixer->voiceCompareMode(true);
    this->expectMask(QColor(125, 170, 255, 128), QRect(0, 0, 805, 522));
    EXPECT_FALSE(this->mixer->comparePartSelect(0)->isVisible());
    QLabel* mask = this->mixer->compareMask();
    EXPECT_EQ(this->topAt(this->mixer->partSelectButton(2), QPoint(10, 10)), mask);
    EXPECT_EQ(this->topAt(this->mixer->selectADhBus, QPoint(100, 7)), mask);
    EXPECT_EQ(this->topAt(this->mixer->commonSelect(), QPoint(10, 10)), mask);
    EXPECT_FALSE(this->keyReaches(this->mixer->strip(3)->sliderLevel));
    this->mixer->voiceCompareMode(false);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_TRUE(this->keyReaches(this->mixer->strip(3)->sliderLevel));
}

TYPED_TEST(PartMixerCompareTest, TheCommonSelectionCarriesOverToItsTwinAndFocus) {
    this->mixer->setMultiCommon();
    this->mixer->multiCompareMode(true);
    EXPECT_TRUE(this->mixer->commonCompareSelect()->isChecked());
    this->mixer->setPart(9);
    EXPECT_TRUE(this->mixer->comparePartSelect(9)->isChecked());
    this->window->activateWindow();
    this->mixer->setFocusSelect();
    EXPECT_TRUE(this->mixer->comparePartSelect(9)->isChecked());
}

} // namespace
