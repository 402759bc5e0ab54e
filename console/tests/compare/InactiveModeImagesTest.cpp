#include "console/tests/support/RecordingApiFixture.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

using namespace EditorValues;
using console_test::RecordingApiFixture;

class InactiveModeImagesTest : public RecordingApiFixture {
protected:
    static constexpr short kVoiceCommonParam8 = 59;
    static constexpr short kVoiceValue = 1;

    int voiceValue(short part) const {
        return api->MAPI_getIndParam(kVoiceCommonParam8, kVoiceValue, part, false, nullptr);
    }
    void setVoiceValue(short part, int value) {
        api->MAPI_setIndParam(kVoiceCommonParam8, kVoiceValue, part, value, ~0u,
                              IMemAPI::kPostNotify);
    }
    QByteArray image(HRESULT (J5VIMemAPI_vst_rack_qx::*get)(QByteArray&) const) const {
        QByteArray read;
        EXPECT_EQ((api->*get)(read), S_OK);
        return read;
    }
    QByteArray voice(int part) const {
        QByteArray read;
        EXPECT_EQ(api->MAPI_getVoiceParam(read, part), S_OK);
        return read;
    }
};

// In multi mode voice mode's set is kept once its multi, arpeggio and part 0's voice have their
// sizes; it has no voices of other parts. An image of the wrong size drops the set again.
TEST_F(InactiveModeImagesTest, MultiModeKeepsVoiceModesSetOnceComplete) {
    QByteArray kept;
    EXPECT_FALSE(api->MAPI_isSavedParam());
    EXPECT_EQ(api->MAPI_getSavedMultiParam(kept), E_FAIL);
    EXPECT_EQ(api->MAPI_getSavedVoiceParam(kept, 0), E_FAIL);

    const QByteArray multi = image(&J5VIMemAPI_vst_rack_qx::MAPI_getMultiParam);
    const QByteArray arpeggio = image(&J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioParam);
    ASSERT_EQ(api->MAPI_setSavedMultiParam(multi), S_OK);
    ASSERT_EQ(api->MAPI_setSavedArpeggioParam(arpeggio), S_OK);
    // A voice for another part than 0 has no place in voice mode's set.
    ASSERT_EQ(api->MAPI_setSavedVoiceParam(voice(3), 3), S_OK);
    EXPECT_FALSE(api->MAPI_isSavedParam());
    ASSERT_EQ(api->MAPI_setSavedVoiceParam(voice(3), 0), S_OK);
    ASSERT_TRUE(api->MAPI_isSavedParam());

    ASSERT_EQ(api->MAPI_getSavedVoiceParam(kept, 0), S_OK);
    EXPECT_EQ(kept, voice(3));
    ASSERT_EQ(api->MAPI_getSavedVoiceParam(kept, 3), S_OK);
    EXPECT_TRUE(kept.isEmpty());
    EXPECT_EQ(image(&J5VIMemAPI_vst_rack_qx::MAPI_getSavedArpeggioParam), arpeggio);

    api->MAPI_setSavedArpeggioParam(arpeggio.left(arpeggio.size() - 1));
    EXPECT_FALSE(api->MAPI_isSavedParam());
    EXPECT_EQ(api->MAPI_getSavedArpeggioParam(kept), E_FAIL);
}

// In voice mode the multi mode's data left by the mode change are kept; what is stored into
// them is what multi mode comes back with.
TEST_F(InactiveModeImagesTest, VoiceModeKeepsMultiModesDataForItsReturn) {
    setVoiceValue(2, 1);
    setVoiceValue(5, 0);
    ASSERT_NE(voice(2), voice(5));
    const QByteArray multi = image(&J5VIMemAPI_vst_rack_qx::MAPI_getMultiParam);
    ASSERT_TRUE(api->changeMode(Mode::Voice));

    ASSERT_TRUE(api->MAPI_isSavedParam());
    EXPECT_EQ(image(&J5VIMemAPI_vst_rack_qx::MAPI_getSavedMultiParam), multi);
    QByteArray partTwo;
    ASSERT_EQ(api->MAPI_getSavedVoiceParam(partTwo, 2), S_OK);
    EXPECT_EQ(api->MAPI_getSavedVoiceParam(partTwo, 16), E_FAIL);
    ASSERT_EQ(api->MAPI_setSavedVoiceParam(partTwo, 5), S_OK);
    ASSERT_TRUE(api->MAPI_isSavedParam());

    ASSERT_TRUE(api->changeMode(Mode::Multi));
    EXPECT_EQ(voiceValue(5), 1);
    EXPECT_EQ(voiceValue(2), 1);
}

// A document saved in one mode carries the other mode's kept images; loaded, they are kept
// again byte for byte, and the other mode comes back with them.
TEST_F(InactiveModeImagesTest, DocumentsCarryTheInactiveModesImages) {
    setVolume(3, 55);
    ASSERT_TRUE(api->changeMode(Mode::Voice));
    const QByteArray multi = image(&J5VIMemAPI_vst_rack_qx::MAPI_getSavedMultiParam);
    QByteArray document;
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    // What a document load does first.
    api->clearAllModeParamBuffer();
    ASSERT_FALSE(api->MAPI_isSavedParam());
    ASSERT_TRUE(api->setJ5VEditorFileData(document));
    ASSERT_TRUE(api->MAPI_isSavedParam());
    EXPECT_EQ(image(&J5VIMemAPI_vst_rack_qx::MAPI_getSavedMultiParam), multi);
    ASSERT_TRUE(api->changeMode(Mode::Multi));
    EXPECT_EQ(volume(3), 55);

    // In multi mode the document carries voice mode's set.
    const QByteArray voiceModeVoice = [&] {
        QByteArray kept;
        EXPECT_EQ(api->MAPI_getSavedVoiceParam(kept, 0), S_OK);
        return kept;
    }();
    ASSERT_TRUE(api->getJ5VEditorFileData(document));
    api->clearAllModeParamBuffer();
    ASSERT_TRUE(api->setJ5VEditorFileData(document));
    ASSERT_TRUE(api->MAPI_isSavedParam());
    QByteArray kept;
    ASSERT_EQ(api->MAPI_getSavedVoiceParam(kept, 0), S_OK);
    EXPECT_EQ(kept, voiceModeVoice);
}

// Voice mode's compare base of multi and arpeggio is reached only in voice mode, and a base
// stored there is what a voice compare shows.
TEST_F(InactiveModeImagesTest, VoiceModesCompareBaseOfTheMulti) {
    QByteArray base;
    EXPECT_EQ(api->MAPI_getInitialMultiParam(base), E_FAIL);
    EXPECT_EQ(api->MAPI_setInitialArpeggioParam(base), E_FAIL);

    setVolume(7, 21);
    const QByteArray multi = image(&J5VIMemAPI_vst_rack_qx::MAPI_getMultiParam);
    ASSERT_TRUE(api->changeMode(Mode::Voice));
    setVolume(7, 84);
    ASSERT_EQ(api->MAPI_getInitialArpeggioParam(base), S_OK);
    EXPECT_EQ(base, image(&J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioParam));

    ASSERT_EQ(api->MAPI_setInitialMultiParam(multi), S_OK);
    ASSERT_EQ(api->MAPI_compareVoiceParam(0, true), S_OK);
    EXPECT_EQ(volume(7), 21);
    ASSERT_EQ(api->MAPI_compareVoiceParam(0, false), S_OK);
    EXPECT_EQ(volume(7), 84);
}

// The corrections of a voice element are switched for parts and elements that exist.
TEST_F(InactiveModeImagesTest, CorrectionsOfExistingElementsOnly) {
    struct Case {
        int part, element;
        HRESULT result;
    };
    for (const Case& c : {Case{0, 0, S_OK}, Case{15, 72, S_OK}, Case{16, 0, E_FAIL},
                          Case{-1, 0, E_FAIL}, Case{3, 73, E_FAIL}}) {
        EXPECT_EQ(api->MAPI_changeCorrectType(c.part, c.element, false), c.result)
            << c.part << "/" << c.element;
        api->MAPI_changeCorrectType(c.part, c.element, true);
    }
}

} // namespace
