// The two audio-input mixers over the served parameter model: their strips bound to
// audio-input part 1, the exclusive pair of selects handing the choice to the window, the
// highlights and backgrounds of their layouts and modes, the mixing-compare mask, and the large
// strip's sends following its output select.
#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

#include <QLabel>

namespace {

using Call = CommandWindow::Call;

template <class Mixer> class AudioInputMixerTest : public MixerFixture<Mixer> {
protected:
    void SetUp() override { this->bindAndShow(); }
    auto* strip() const { return this->mixer->parts().inputStrip(); }
    CMixerPartSelect* inputSelect() const { return this->mixer->parts().inputSelect(); }
    CMixerPartSelect* commonSelect() const { return this->mixer->parts().commonSelect(); }
    // A click where the input select shows, delivered to the widget a pointer there hits.
    void clickOnInputSelect() {
        const QPoint at = this->inputSelect()->mapTo(this->window.get(), QPoint(10, 10));
        QWidget* hit = this->window->childAt(at);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier,
                          hit->mapFrom(this->window.get(), at));
    }
};

using Mixers = ::testing::Types<MixerADhBusS, MixerADhBusL>;
TYPED_TEST_SUITE(AudioInputMixerTest, Mixers);

TYPED_TEST(AudioInputMixerTest, TheStripEditsAudioInputPartOne) {
    CPopupDial* pan = this->strip()->dialPan;
    EXPECT_EQ(this->strip()->pos(), QPoint(2, 70));
    EXPECT_EQ(this->inputSelect()->pos(), QPoint(3, 76));
    EXPECT_EQ(this->commonSelect()->pos(), QPoint(3, 24));
    EXPECT_EQ(this->strip()->part(), 1);
    const auto part1 = this->address("01kMultiAudioInputPartParam8/kPan");
    EXPECT_EQ(pan->element(), part1.element);
    EXPECT_EQ(pan->param(), part1.param);
    EXPECT_EQ(pan->channel(), part1.channel);
    // The instrument's value moves the fader; a key on it reaches the instrument.
    this->change("01kMultiAudioInputPartParam8/kVolume", 70);
    EXPECT_EQ(this->strip()->sliderLevel->value(), 70);
    this->api->written.clear();
    QTest::keyClick(this->strip()->sliderLevel, Qt::Key_Up);
    this->expectSentAs("01kMultiAudioInputPartParam8/kVolume", 71);
    // The master volume is the mixing's.
    this->change("00kSystemParam8/kMasterVolume", 99);
    EXPECT_EQ(this->mixer->sliderLevel->value(), 99);
}

TYPED_TEST(AudioInputMixerTest, TheSelectsAreOnePairAndTellTheWindow) {
    this->mixer->setPart(1);
    EXPECT_FALSE(this->inputSelect()->isChecked());
    this->mixer->setPart(0);
    EXPECT_TRUE(this->inputSelect()->isChecked());
    EXPECT_TRUE(this->strip()->isSelected());
    this->mixer->setMultiCommon();
    EXPECT_TRUE(this->commonSelect()->isChecked());
    EXPECT_FALSE(this->inputSelect()->isChecked());
    EXPECT_FALSE(this->strip()->isSelected());

    this->window->calls.clear();
    QTest::mouseClick(this->inputSelect(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_FALSE(this->window->calls.empty());
    EXPECT_EQ(this->window->calls.back(), (Call{"selectADhBus", {0, false}}));
    EXPECT_TRUE(this->strip()->isSelected());
    QTest::mouseClick(this->commonSelect(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(this->window->calls.back(), (Call{"selectMultiCommon", {false}}));
    EXPECT_FALSE(this->strip()->isSelected());
}

TYPED_TEST(AudioInputMixerTest, MixingCompareMasksEverythingAndTheSelectsTakeNoClick) {
    this->mixer->setMultiCommon();
    this->mixer->multiCompareMode(true);
    QLabel* mask = this->mixer->parts().compareMask();
    EXPECT_TRUE(mask->isVisible());
    EXPECT_EQ(mask->geometry(), QRect(0, 0, 805, 507));
    EXPECT_EQ(mask->pixmap().toImage().pixelColor(5, 5).alpha(), 128);
    EXPECT_TRUE(this->inputSelect()->isVisible());
    this->window->calls.clear();
    this->clickOnInputSelect();
    EXPECT_TRUE(this->window->calls.empty());
    EXPECT_TRUE(this->commonSelect()->isChecked());
    this->mixer->multiCompareMode(false);
    EXPECT_FALSE(mask->isVisible());
    this->clickOnInputSelect();
    EXPECT_FALSE(this->window->calls.empty());
    EXPECT_TRUE(this->inputSelect()->isChecked());
}

bool shows(const CExpress* label, const char* image) {
    return label->backgroundPixmap().toImage() == QPixmap(QLatin1String(image)).toImage();
}

using SmallMixer = MixerFixture<MixerADhBusS>;
using LargeMixer = MixerFixture<MixerADhBusL>;

TEST_F(SmallMixer, VoiceModeSwapsTheBackgroundsAndTheLayoutSwapsThem) {
    bindAndShow();
    EXPECT_TRUE(mixer->backgroundOP->isHidden());
    EXPECT_FALSE(mixer->backgroundS->isHidden());
    mixer->voiceMode(true);
    EXPECT_TRUE(shows(mixer->backgroundS, ":/img/mixer/kolq_bak_voi_adhbus_mix_s.png"));
    EXPECT_TRUE(shows(mixer->backgroundOP, ":/img/mixer/kolq_bak_voi_adhbus_mix_op.png"));
    mixer->voiceMode(false);
    EXPECT_TRUE(shows(mixer->backgroundS, ":/img/mixer/kolq_bak_adhbus_mix_s.png"));
    mixer->setMultiCommon();
    EXPECT_FALSE(mixer->selectS->isHidden());
    mixer->stretch(true);
    EXPECT_FALSE(mixer->backgroundOP->isHidden());
    EXPECT_TRUE(mixer->backgroundS->isHidden());
    EXPECT_FALSE(mixer->selectOP->isHidden());
    EXPECT_TRUE(mixer->selectS->isHidden());
}

// The sends show only while the output select is 0 and the strip is wide; the medium layout
// keeps the strip's highlight alone.
TEST_F(LargeMixer, TheSendsFollowTheOutputSelectAndTheLayout) {
    bindAndShow();
    MixerADhBusLBar* strip = mixer->parts().inputStrip();
    change("01kMultiAudioInputPartParam8/kOutputSelect", 3);
    EXPECT_FALSE(strip->dialChorusSend->isVisible());
    EXPECT_FALSE(strip->dialReverbSend->isVisible());
    EXPECT_TRUE(strip->dialPan->isVisible());
    mixer->setPart(0);
    mixer->stretch(false);
    EXPECT_FALSE(strip->dialPan->isVisible());
    EXPECT_FALSE(strip->popupOutputSelect->isVisible());
    EXPECT_FALSE(strip->selectM->isHidden());
    EXPECT_TRUE(strip->selectL->isHidden());
    EXPECT_FALSE(mixer->masterEffectTypeM->isHidden());
    EXPECT_TRUE(mixer->chorusType->isHidden());
    change("01kMultiAudioInputPartParam8/kOutputSelect", 0);
    EXPECT_FALSE(strip->dialChorusSend->isVisible());
    mixer->stretch(true);
    EXPECT_TRUE(strip->dialChorusSend->isVisible());
    EXPECT_TRUE(strip->dialReverbSend->isVisible());
    EXPECT_FALSE(strip->selectL->isHidden());
    EXPECT_TRUE(mixer->masterEffectTypeM->isHidden());
    EXPECT_FALSE(mixer->chorusType->isHidden());
    change("01kMultiAudioInputPartParam8/kOutputSelect", 5);
    EXPECT_FALSE(strip->dialChorusSend->isVisible());
    mixer->voiceMode(true);
    EXPECT_TRUE(strip->isVoiceMode());
    EXPECT_TRUE(shows(mixer->backgroundL, ":/img/mixer/kolq_bak_voi_adhbus_mix_l.png"));
}

// The strip's form as its design gives it: the dials read their values through table 5, the
// level fader's knob is its strip's 9-pixel cell in a strip 1 pixel in and 3 down, and the
// output select draws its value 8 pixels into its field.
TEST_F(LargeMixer, TheStripsDialsFaderAndPopupHaveTheirFormsSettings) {
    bindAndShow();
    MixerADhBusLBar* strip = mixer->parts().inputStrip();
    for (CPopupDial* dial : {strip->dialChorusSend, strip->dialReverbSend, strip->dialPan})
        EXPECT_EQ(dial->tableId(), 5) << dial->objectName().toStdString();
    EXPECT_EQ(strip->sliderLevel->property("knobSlider").toRect(), QRect(0, 0, 9, 9));
    EXPECT_EQ(strip->sliderLevel->property("entireSliderSize").toRect(), QRect(1, 3, 52, 9));
    EXPECT_EQ(strip->popupOutputSelect->property("textOffset").toPoint(), QPoint(8, 1));
}

} // namespace
