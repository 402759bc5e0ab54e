// The page bases bound through the device memory API: fixed channels at initialize, the current
// part and element by setPart and setPartElement, a click reaching the instrument's bytes, and
// the voice or multi mode following the editor state.
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "cma/send/addresses/SX.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/dials/CDial.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

class EditorBindingTest : public PageFixture {
protected:
    EditorBindingTest() {
        insertion.setObjectName(QStringLiteral("insertionEffectSw3"));
        insertion.setGeometry(10, 10, 28, 11);
        insertion.setNamedAddress(QStringLiteral("FEkMultiPartParam8/kInsertionSwitch"));
        reverb.setGeometry(50, 10, 23, 23);
        reverb.setNamedAddress(QStringLiteral("FCkVoiceElementParam8/kReverbSendLevel"));
        fixed.setGeometry(90, 10, 23, 23);
        fixed.setNamedAddress(QStringLiteral("03kMultiPartParam8/kVolume"));
    }
    COnOffButton& insertion = *new COnOffButton(page.get());
    CDial& reverb = *new CDial(page.get());
    CDial& fixed = *new CDial(page.get());
};

// The placeholders keep what a control had: the binding's own channel 0 at first, the part a
// previous binding gave afterwards; only fixed channels are bound as they stand.
TEST_F(EditorBindingTest, InitializeBindsFixedChannelsAndLeavesPlaceholdersAsTheyWere) {
    page->CEditor::initialize(api);
    EXPECT_TRUE(fixed.connected);
    EXPECT_EQ(fixed.channel(), 3);
    EXPECT_EQ(insertion.channel(), 0);

    ASSERT_EQ(api->MAPI_assignServerPartElement(page.get(), 5, 2), S_OK);
    page->CEditor::initialize(api);
    EXPECT_EQ(fixed.channel(), 3);
    EXPECT_EQ(insertion.channel(), 5);
    EXPECT_EQ(reverb.channel(), 5);
    EXPECT_EQ(reverb.element(), 63 + 2); // kVoiceElementParam8, element 2
}

TEST_F(EditorBindingTest, APartPageBindsNothingUntilItsPartIsSet) {
    page->initialize(api);
    EXPECT_FALSE(fixed.connected);
    EXPECT_FALSE(insertion.connected);
}

TEST_F(EditorBindingTest, SetPartAndSetPartElementBindThePlaceholders) {
    page->initialize(api);
    page->setPart(5);
    EXPECT_TRUE(insertion.connected);
    EXPECT_EQ(insertion.element(), EditorValues::kMultiPartParam8);
    EXPECT_EQ(insertion.param(), EditorValues::kInsertionSwitch);
    EXPECT_EQ(insertion.channel(), 5);

    page->setPartElement(2, 3);
    EXPECT_EQ(page->part(), 2);
    EXPECT_EQ(page->element(), 3);
    EXPECT_EQ(reverb.element(), 63 + 3); // kVoiceElementParam8, element 3
    EXPECT_EQ(reverb.param(), 19);       // kReverbSendLevel
    EXPECT_EQ(reverb.channel(), 2);
    EXPECT_EQ(insertion.channel(), 2);

    page->setPart(7); // the element stays
    EXPECT_EQ(reverb.element(), 63 + 3);
    EXPECT_EQ(reverb.channel(), 7);
}

// The insertion switches travel to the instrument as one mask of the multi: the click must send
// the bytes that the same edit made through the memory API sends.
TEST_F(EditorBindingTest, AClickOnTheInsertionSwitchReachesTheInstrumentForItsPart) {
    page->initialize(api);
    showPage();
    page->setPart(2);
    QCoreApplication::processEvents();
    const auto switchOf = [&](short part) {
        return api->MAPI_getIndParam(EditorValues::kMultiPartParam8, EditorValues::kInsertionSwitch,
                                     part, false, nullptr);
    };
    const auto setSwitch = [&](int v) {
        api->MAPI_setIndParam(EditorValues::kMultiPartParam8, EditorValues::kInsertionSwitch, 2, v,
                              api->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    };
    const int before = switchOf(2);
    const int neighbour = switchOf(3);
    api->written.clear();
    QTest::mouseClick(&insertion, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
    const int after = switchOf(2);
    EXPECT_NE(after, before);
    EXPECT_EQ(switchOf(3), neighbour);
    const std::vector<console_test::RecordingMemAPI::Bytes> clicked = api->written;
    ASSERT_FALSE(clicked.empty());
    const auto& message = clicked.back();
    ASSERT_GE(message.size(), 8u);
    EXPECT_TRUE(std::equal(CMA_vst_rack_qx::SX::MLT::MC_INSERTION_PART_SW,
                           CMA_vst_rack_qx::SX::MLT::MC_INSERTION_PART_SW + 3,
                           message.begin() + 5));

    setSwitch(before);
    api->written.clear();
    setSwitch(after);
    EXPECT_EQ(clicked, api->written);
}

TEST_F(EditorBindingTest, VoiceModeFollowsTheEditorStateMode) {
    page->updateMode();
    EXPECT_FALSE(page->isVoiceMode()); // before initialize nothing is followed
    page->initialize(api);
    const struct {
        int mode;
        bool voice;
    } cases[] = {{0, true}, {1, false}, {0, true}, {2, false}};
    for (const auto& c : cases) {
        setMode(c.mode);
        EXPECT_EQ(page->isVoiceMode(), c.voice) << "mode " << c.mode;
    }
}

} // namespace
