#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/RecordingApiFixture.h"
#include "console/tests/support/RecordingPrefs.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

using namespace EditorValues;
using console_test::RecordingApiFixture;
using console_test::RecordingPrefs;

class ModeChangeTest : public RecordingApiFixture {
protected:
    static constexpr short kVoiceCommonParam8 = 59;
    static constexpr short kVoiceValue = 1;

    ModeChangeTest() {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        QObject::connect(api->qself(), &J5VQObject::modeChanging,
                         [this](bool on) { changing.append(on); });
    }
    ~ModeChangeTest() override { api->MAPI_associate(nullptr, nullptr, 0, nullptr); }

    int flag(short param, short part = 0) const {
        return api->MAPI_getIndParam(kEditFlag, param, part, false, nullptr);
    }
    void setFlag(short param, int value, short part = 0) {
        api->MAPI_setIndParam(kEditFlag, param, part, value, ~0u, IMemAPI::kPostNotify);
    }
    // A value of a part's voice.
    int voiceValue(short part) const {
        return api->MAPI_getIndParam(kVoiceCommonParam8, kVoiceValue, part, false, nullptr);
    }

    RecordingPrefs prefs;
    QList<bool> changing;
};

// Changing to the mode the editor is in switches nothing but still tells the views.
TEST_F(ModeChangeTest, TheSameModeChangesNothing) {
    ASSERT_FALSE(api->isVoiceMode());
    setVolume(5, 44);
    EXPECT_TRUE(api->changeMode(Mode::Multi));
    EXPECT_EQ(changing, (QList<bool>{true, false}));
    EXPECT_FALSE(api->isVoiceMode());
    EXPECT_EQ(volume(5), 44);
    EXPECT_FALSE(api->isStopSendMidi());
    EXPECT_FALSE(api->isModeChanging());
}

// Through voice mode and back, the multi keeps its data and its parts' edit flags, the
// document's edit flags stay throughout and the undo steps are gone.
TEST_F(ModeChangeTest, MultiModeComesBackAsItWasLeft) {
    setVolume(5, 44);
    setFlag(kEditFlagVoice, 1, 5);
    setFlag(kEditFlagAll, 1);
    setFlag(kEditFlagVst, 1);
    const int multiVoice = voiceValue(5);
    setVolume(6, 1);
    api->MAPI_pushUndoObject(save4undo(nullptr));
    setVolume(6, 0);

    api->written.clear();
    EXPECT_TRUE(api->changeMode(Mode::Voice));
    EXPECT_TRUE(api->isVoiceMode());
    EXPECT_EQ(flag(kEditFlagVoice, 0), 0);
    EXPECT_EQ(flag(kEditFlagAll), 1);
    setVolume(5, 12);

    EXPECT_TRUE(api->changeMode(Mode::Multi));
    EXPECT_FALSE(api->isVoiceMode());
    EXPECT_EQ(voiceValue(5), multiVoice);
    EXPECT_EQ(volume(5), 44);
    EXPECT_EQ(flag(kEditFlagVoice, 5), 1);
    EXPECT_EQ(flag(kEditFlagAll), 1);
    EXPECT_EQ(flag(kEditFlagVst), 1);
    EXPECT_EQ(api->MAPI_canUndoRedo(true), E_FAIL);
    EXPECT_EQ(changing, (QList<bool>{true, false, true, false}));
}

// Voice mode entered for the first time starts on the first preset voice, which is also the
// base that compare shows.
TEST_F(ModeChangeTest, VoiceModeStartsOnTheFirstPresetVoice) {
    constexpr short kMultiPartVoice = 45;
    const auto selection = [this] {
        QList<int> values;
        for (short param : {1, 2, 3})
            values.append(api->MAPI_getIndParam(kMultiPartVoice, param, 0, false, nullptr));
        return values;
    };
    api->MAPI_setIndParam(kEditorState, kOnline, 0, kOnlineAnswers, ~0u, IMemAPI::kPostNotify);
    ASSERT_EQ(api->MAPI_voiceChange(0, 63, 1, 5, false, false), S_OK);
    ASSERT_EQ(selection(), (QList<int>{63, 1, 5}));
    setFlag(kEditFlagVoice, 1, 0);

    ASSERT_TRUE(api->changeMode(Mode::Voice));
    EXPECT_EQ(selection(), (QList<int>{63, 0, 0}));
    EXPECT_EQ(flag(kEditFlagVoice, 0), 0);
    QByteArray base;
    QByteArray current;
    ASSERT_EQ(api->MAPI_getInitialVoiceParam(0, base), S_OK);
    ASSERT_EQ(api->MAPI_getVoiceParam(current, 0), S_OK);
    EXPECT_EQ(base, current);
}

// A part whose bank select names no voice bank comes back from voice mode on the first preset
// voice.
TEST_F(ModeChangeTest, APartOnAnUnknownBankComesBackOnTheFirstPresetVoice) {
    constexpr short kMultiPartVoice = 45;
    const QList<int> unknown = {0, 1, 12};
    for (short param : {1, 2, 3})
        api->MAPI_setIndParam(kMultiPartVoice, param, 6, unknown[param - 1], ~0u,
                              IMemAPI::kPostNotify);
    ASSERT_TRUE(api->changeMode(Mode::Voice));
    ASSERT_TRUE(api->changeMode(Mode::Multi));
    QList<int> selected;
    for (short param : {1, 2, 3})
        selected.append(api->MAPI_getIndParam(kMultiPartVoice, param, 6, false, nullptr));
    EXPECT_EQ(selected, (QList<int>{63, 0, 0}));
}

// Multi mode entered without kept data takes the song multi, and behind the network port (port
// type 2) each of the first eight parts gets an output of its own and the audio inputs theirs.
TEST_F(ModeChangeTest, MultiModeWithoutKeptDataSetsOutputsBehindTheNetworkPort) {
    constexpr short kPartOutputSelect = 24;
    constexpr short kMultiAudioInputPartParam8 = 48;
    constexpr short kInputOutputSelect = 7;
    const QList<int> kSeparate = {0, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const int portType : {0, 2}) {
        prefs.values[521] = portType;
        ASSERT_TRUE(api->changeMode(Mode::Voice));
        api->clearAllModeParamBuffer();
        ASSERT_TRUE(api->changeMode(Mode::Multi));
        QList<int> outputs;
        for (short part = 0; part < 16; ++part)
            outputs.append(
                api->MAPI_getIndParam(kMultiPartParam8, kPartOutputSelect, part, false, nullptr));
        const int input = api->MAPI_getIndParam(kMultiAudioInputPartParam8, kInputOutputSelect, 1,
                                                false, nullptr);
        if (portType == 2) {
            EXPECT_EQ(outputs, kSeparate);
            EXPECT_EQ(input, 1);
        } else {
            EXPECT_NE(outputs, kSeparate);
        }
    }
}

// The mode preference decides the mode once; without preferences there is no mode to take.
TEST_F(ModeChangeTest, ThePreferenceSetsTheMode) {
    prefs.values[567] = 0;
    ASSERT_EQ(api->MAPI_setModeFromPreferences(), S_OK);
    EXPECT_TRUE(api->isVoiceMode());
    EXPECT_EQ(api->MAPI_getIndParam(kEditorState, kMode, 0, false, nullptr), Mode::Voice);
    changing.clear();
    EXPECT_EQ(api->MAPI_setModeFromPreferences(), S_OK);
    EXPECT_TRUE(changing.isEmpty());

    api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(api->MAPI_setModeFromPreferences(), E_FAIL);
}

} // namespace
