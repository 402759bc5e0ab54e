// The part mixers bound through the device memory API: a strip's fader, pan dial, typed level
// and the mute column reach the instrument as that part's parameter changes, and the model's
// changes move the bound strip.
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "cma/send/addresses/SX.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

#include <QLineEdit>

namespace {

template <class Mixer> class PartStripBindingTest : public MixerFixture<Mixer> {
protected:
    // Each test here works on live bindings and visible widgets, so binding comes before any test
    // body.
    void SetUp() override { this->bindAndShow(); }
};

using Mixers = ::testing::Types<MixerPartS, MixerPartL>;
TYPED_TEST_SUITE(PartStripBindingTest, Mixers);

TYPED_TEST(PartStripBindingTest, StripControlsReachTheInstrumentForTheirPart) {
    auto* strip = this->mixer->strip(3);
    // Known starting values make the results below certain: the drag must leave 20, and one key
    // step must take the pan from 64 to 65.
    this->change("03kMultiPartParam8/kVolume", 20);
    this->change("03kMultiPartParam8/kPan", 64);
    const int neighbour = this->value("04kMultiPartParam8/kVolume");

    // Cleared before each gesture, so that expectSentAs sees what this gesture wrote and not an
    // earlier change.
    this->api->written.clear();
    CFader* fader = strip->sliderLevel;
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, QPoint(2, 7));
    QTest::mouseMove(fader, QPoint(40, 7));
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, QPoint(40, 7));
    // The dragged value is read back instead of fixed, because it depends on the fader's own
    // scale. The test asks that it moved and that the same value was sent.
    const int dragged = this->value("03kMultiPartParam8/kVolume");
    EXPECT_NE(dragged, 20);
    this->expectSentAs("03kMultiPartParam8/kVolume", dragged);
    EXPECT_EQ(this->value("04kMultiPartParam8/kVolume"), neighbour);

    this->api->written.clear();
    // The dial takes its key step through the keyboard focus, as it would for a user.
    strip->dialPan->setFocus();
    QTest::keyClick(strip->dialPan, Qt::Key_Up);
    this->expectSentAs("03kMultiPartParam8/kPan", 65);

    this->api->written.clear();
    QTest::mouseDClick(strip->textLevel, Qt::LeftButton, Qt::NoModifier, QPoint(12, 5));
    // The line edit is looked up after the double click, which opens it for typing; Return then
    // commits the text. The template keyword is needed because the strip's type depends on the
    // test's type parameter.
    auto* box = strip->textLevel->template findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("100"));
    QTest::keyClick(box, Qt::Key_Return);
    this->expectSentAs("03kMultiPartParam8/kVolume", 100);
}

TYPED_TEST(PartStripBindingTest, TheInstrumentsChangesMoveTheBoundStrip) {
    // Part 7's volume as the instrument sends it.
    unsigned char volume[] = {0xF0, 0x43,
                              0x10, 0x7F,
                              0x03, CMA_vst_rack_qx::SX::MLT::MP_VOLUME[0],
                              6,    CMA_vst_rack_qx::SX::MLT::MP_VOLUME[2],
                              77,   0xF7};
    // In the message above, the first and third bytes of MP_VOLUME surround the part index, 6 for
    // part 7, and 77 is the new value, placed just before the closing 0xF7.
    this->api->written.clear();
    this->api->MAPI_receiveMIDI(sizeof volume, volume);
    // Runs the pending events, so an update that was queued has reached the strip before it is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(this->api->written.empty()); // nothing echoed
    // Fader and text show the same parameter and must move together, while the strip of part index
    // 5 must not.
    EXPECT_EQ(this->mixer->strip(6)->sliderLevel->value(), 77);
    EXPECT_EQ(this->mixer->strip(6)->textLevel->value(), 77);
    EXPECT_NE(this->mixer->strip(5)->sliderLevel->value(), 77);
}

TYPED_TEST(PartStripBindingTest, AMuteButtonSwitchesItsPartOnly) {
    // Both parts start unmuted, so a click that hit the wrong cell would show up on the neighbour.
    this->change("02kPartMuteParam8/kMuteSwitch", 0);
    this->change("03kPartMuteParam8/kMuteSwitch", 0);
    this->api->written.clear();
    // Mute button 3 (part index 2): its cell starts 8 rows down, 27 rows apart.
    QTest::mouseClick(this->mixer->buttonsMute, Qt::LeftButton, Qt::NoModifier,
                      QPoint(7, 8 + 27 * 2 + 7));
    // The click lands at y = 8 + 54 + 7 = 69, inside the third cell, which starts at 62.
    EXPECT_EQ(this->value("02kPartMuteParam8/kMuteSwitch"), 1);
    EXPECT_EQ(this->value("03kPartMuteParam8/kMuteSwitch"), 0);
    this->expectSentAs("02kPartMuteParam8/kMuteSwitch", 1);
}

// These are the mixer's own fader and text, not a strip's. They are tested in both directions: a
// model change moves the fader, then a typed level is sent to the system parameter.
TYPED_TEST(PartStripBindingTest, TheMasterVolumeIsTheSystemsOne) {
    this->change("00kSystemParam8/kMasterVolume", 50);
    EXPECT_EQ(this->mixer->sliderLevel->value(), 50);
    this->api->written.clear();
    QTest::mouseDClick(this->mixer->textLevel, Qt::LeftButton, Qt::NoModifier, QPoint(12, 5));
    auto* box = this->mixer->textLevel->template findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("90"));
    QTest::keyClick(box, Qt::Key_Return);
    this->expectSentAs("00kSystemParam8/kMasterVolume", 90);
}

} // namespace
