// The voice mixers bound through the device memory API in voice mode: the voice row's level
// reaches the instrument as part 0's volume at the voice mode's address, the multi-common row
// is the system's master volume, and on the large mixer a chorus type choice cancelled with
// Escape writes back the type, its template and its sixteen parameters.
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/tests/support/MixerFixture.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

#include <QLineEdit>

namespace {

template <class Mixer> class VoiceMixerBindingTest : public MixerFixture<Mixer> {
protected:
    // The mode has to be set before the mixer is bound, so that the controls bind to the voice
    // mode's addresses. A failed assertion here ends the setup, and googletest then skips the test
    // body.
    void SetUp() override {
        // Voice mode on both sides.
        for (short state : {EditorValues::kModeOnHardwareSide, EditorValues::kMode})
            this->api->MAPI_setIndParam(EditorValues::kEditorState, state, 0, 0, ~0u,
                                        IMemAPI::kPostNotify);
        this->api->MAPI_setIndParam(EditorValues::kEditorState, EditorValues::kOnline, 0,
                                    EditorValues::kOnlineInStep, ~0u, IMemAPI::kPostNotify);
        // Handles pending events before the mode is checked and the controls are bound.
        QCoreApplication::processEvents();
        ASSERT_TRUE(this->api->MAPI_isVoiceMode());
        this->bindAndShow();
    }
};

using Mixers = ::testing::Types<MixerVoiceS, MixerVoiceL>;
TYPED_TEST_SUITE(VoiceMixerBindingTest, Mixers);

TYPED_TEST(VoiceMixerBindingTest, TheVoiceLevelIsPartZerosVolume) {
    // A known starting level, so that the drag can be seen to have changed it. The record of
    // writes is cleared afterwards, leaving only what the drag sends.
    this->change("00kMultiPartParam8/kVolume", 20);
    this->api->written.clear();
    CFader* fader = this->mixer->sliderVoiceLevel;
    EXPECT_EQ(fader->channel(), 0);
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, QPoint(2, 7));
    QTest::mouseMove(fader, QPoint(40, 7));
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, QPoint(40, 7));
    // The value reached depends on the fader's geometry, so it is read back instead of being
    // fixed. The sent message and the text field must then agree with it.
    const int dragged = this->value("00kMultiPartParam8/kVolume");
    EXPECT_NE(dragged, 20);
    this->expectSentAs("00kMultiPartParam8/kVolume", dragged);
    EXPECT_EQ(this->mixer->textVoiceLevel->value(), dragged);
}

TYPED_TEST(VoiceMixerBindingTest, TheCommonLevelIsTheMasterVolume) {
    this->api->written.clear();
    // A double click opens a line edit as a child of the text field, and Return commits what it
    // holds. The `template` keyword is needed because the mixer's type is a template parameter.
    QTest::mouseDClick(this->mixer->textMultiLevel, Qt::LeftButton, Qt::NoModifier, QPoint(12, 5));
    auto* box = this->mixer->textMultiLevel->template findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("100"));
    QTest::keyClick(box, Qt::Key_Return);
    this->expectSentAs("00kSystemParam8/kMasterVolume", 100);
    // The slider was not touched; it follows the value entered in the text field.
    EXPECT_EQ(this->mixer->sliderMultiLevel->value(), 100);
}

// Uses the large mixer alone, whose chorus popup is tested here.
class LargeVoiceMixerEffectTest : public VoiceMixerBindingTest<MixerVoiceL> {};

TEST_F(LargeVoiceMixerEffectTest, ACancelledChorusChoiceRestoresTypeTemplateAndParameters) {
    CVPopup* type = mixer->chorusType;
    EXPECT_TRUE(type->labels().contains(QLatin1Char(':'))); // "category:type" entries
    // Type, template and parameters are recorded before the list opens, because moving through the
    // list already changes them.
    const int typeBefore = value("00kMultiChorusParam16/kTypeIndex");
    const int templateBefore = value("00kMultiChorusParam16/kTemplateNumber");
    std::vector<int> before;
    // Parameter names count from 1 and the vector from 0, so kParameter1 is kept in before[0].
    for (int i = 1; i <= 16; ++i)
        before.push_back(
            value(QStringLiteral("00kMultiChorusParam16/kParameter%1").arg(i).toLatin1()));
    QTest::mouseClick(type, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    ASSERT_NE(type->listWindow(), nullptr);
    CVPopupPrivatePopup_vst_rack_qx& list = *type->listWindow();
    ASSERT_TRUE(list.isVisible());
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    // The new type is in effect while the list is still open. Without this check, the comparisons
    // after Escape would also pass if the keys had done nothing.
    EXPECT_NE(value("00kMultiChorusParam16/kTypeIndex"), typeBefore);
    // Escape hides the list and puts the recorded state back; the list object itself stays alive,
    // so the reference is still usable.
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(value("00kMultiChorusParam16/kTypeIndex"), typeBefore);
    EXPECT_EQ(value("00kMultiChorusParam16/kTemplateNumber"), templateBefore);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(value(QStringLiteral("00kMultiChorusParam16/kParameter%1").arg(i).toLatin1()),
                  before[i - 1])
            << i;
}

} // namespace
