// Voice mode and the multi-common pages in the window the host opens, over the simulated
// instrument on the MIDI transport: the voice mixers stand in for the part mixers and are bound,
// "V" selects the voice part, the pages shown through the window's edit reach the instrument.
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssign.h"
#include "addons/mainEditor/editors/multicommon/MultiCommonMultiName.h"
#include "addons/mainEditor/mixers/part/MixerPartL.h"
#include "addons/mainEditor/mixers/part/MixerPartS.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"
#include "addons/mainEditor/modebar/ModeSync.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CNameEditor.h"
#include "widgets/text/CTextSlider.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using EditorValues::kEditorState;

// The window opens anew for each test, and SetUp leaves the mode alone: only a test that calls
// voiceMode() switches to voice mode, while the page tests run in whatever mode the window starts
// in.
class VoiceModeInHost : public PlainHost {
protected:
    void SetUp() override {
        window = openWindow();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // window without checking it again.
        ASSERT_NE(window, nullptr);
    }
    // As a musician switches: a click on the mode bar's "Voice".
    void voiceMode() {
        QTest::mouseClick(window->modeBar()->btnVoice, Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, 7));
        QCoreApplication::processEvents();
        // The editor state holds 0 as its mode once "Voice" is chosen; reading it back shows that
        // the click reached the shared state and not just the button.
        ASSERT_EQ(editorValue(kEditorState, EditorValues::kMode), 0);
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
};

TEST_F(VoiceModeInHost, TheVoiceMixersStandInForThePartMixers) {
    voiceMode();
    MixerVoiceL* large = window->largeVoiceMixer();
    EXPECT_EQ(large->memapi(), api);
    EXPECT_EQ(window->smallVoiceMixer()->memapi(), api);
    EXPECT_TRUE(large->isVisible());
    EXPECT_FALSE(window->largePartMixer()->isVisible());
    // Equal memapi pointers do not show that any data arrived, so the texts drawn from the voice
    // are looked at too.
    EXPECT_NE(large->labelVoiceName->text(), QStringLiteral("---"));
    EXPECT_NE(large->labelCategory->text(), QString());
    window->setEditScreenVisible(true);
    EXPECT_TRUE(window->smallVoiceMixer()->isVisible());
    EXPECT_FALSE(window->smallPartMixer()->isVisible());

    // "G" and "V" select the rows in the editor state.
    QTest::mouseClick(window->smallVoiceMixer()->commonSelect(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, 10));
    // Parameter 6 becomes 0 for "G" and 1 for "V". The click goes to the small mixer and the
    // checked button is read on the large one, so both must follow the same state.
    EXPECT_EQ(editorValue(kEditorState, 6), 0);
    EXPECT_TRUE(window->largeVoiceMixer()->commonSelect()->isChecked());
    QTest::mouseClick(window->smallVoiceMixer()->voiceSelect(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, 10));
    EXPECT_EQ(editorValue(kEditorState, 6), 1);
    EXPECT_TRUE(window->largeVoiceMixer()->voiceSelect()->isChecked());
}

TEST_F(VoiceModeInHost, AMultiNameTypedOnItsPageReachesTheInstrument) {
    auto* page = new MultiCommonMultiName(window);
    page->initialize(api);
    window->setEditScreenVisible(true);
    window->edit(page);
    // Drops what opening the page sent, so that the wait below is met only by messages from the
    // typing.
    instrument.forget();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top.data()));
    QTest::mouseClick(page->multiNameEdit, Qt::LeftButton);
    ASSERT_TRUE(page->multiNameEdit->isEditing());
    // With the old name selected, the typed text replaces it instead of being added to it.
    page->multiNameEdit->selectAll();
    QTest::keyClicks(page->multiNameEdit, QStringLiteral("Live Set"));
    QTest::keyClick(page->multiNameEdit, Qt::Key_Return);
    EXPECT_TRUE(instrument.waitForMessages(1));
    EXPECT_EQ(page->multiNameEdit->text(), QStringLiteral("Live Set"));
    // The window lets go of the page before it is deleted, so it is not left showing a destroyed
    // widget.
    window->edit(nullptr);
    delete page;
}

TEST_F(VoiceModeInHost, AControlNumberTypedOnItsPageReachesTheInstrument) {
    auto* page = new MultiCommonControllerAssign(window);
    page->initialize(api);
    window->setEditScreenVisible(true);
    window->edit(page);
    instrument.forget();
    CTextSlider* text = page->textFC1;
    QTest::mouseDClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(14, 5));
    // The double click brings up a line edit as a child of the slider; setText fills it without
    // key events, so acceptEditing() has to commit the value.
    auto* box = text->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("7"));
    text->acceptEditing();
    const auto got = instrumentGot(1);
    ASSERT_FALSE(got.empty());
    ASSERT_GE(got.back().size(), 3u);
    // The last byte closes the message and the value stands just before it: a message ending in 07
    // F7 yields 7. The size check above keeps this index in range.
    EXPECT_EQ(got.back()[got.back().size() - 2], 7);
    // MIDI controller 7 is Channel Volume, so the selector beside the number must have followed
    // it.
    EXPECT_EQ(page->selectFC1->shownText(), QStringLiteral("Channel Volume"));
    window->edit(nullptr);
    delete page;
}

} // namespace
