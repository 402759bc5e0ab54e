#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/assistant/J5VAssistant_vst_rack_qx.h"
#include "console/tests/support/RecordingApiFixture.h"

#include <QByteArray>

#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace EditorValues;
using CMA_vst_rack_qx::VoiceParameterModel;

class VoiceImageRoundTripTest : public console_test::RecordingApiFixture {
protected:
    static constexpr unsigned int kPan = 5;

    VoiceParameterModel& voice(int part) {
        return *api->MAPI_getJ5VAssistant()->modelAssistant()->getCoreModel()->voice(
            static_cast<unsigned int>(part));
    }
    QByteArray image(int part) {
        QByteArray read;
        EXPECT_EQ(api->MAPI_getVoiceParam(read, part), S_OK);
        return read;
    }
    // The wave number of every element (of a drum voice: of every key), in element order.
    std::vector<unsigned short> waves(int part) {
        std::vector<unsigned short> numbers;
        VoiceParameterModel& v = voice(part);
        for (unsigned int n = 0; n < v.getElementSum(); ++n) {
            unsigned short wave = 0;
            v.element(n)->param16.get(wave, 0, false);
            numbers.push_back(wave);
        }
        return numbers;
    }
    int voiceEditFlag(short part) const {
        return api->MAPI_getIndParam(kEditFlag, kEditFlagVoice, part, false, nullptr);
    }
};

// A voice read and written straight back is the voice it was: not a byte of it changes, nothing
// goes to the instrument and the voice does not count as edited. A normal voice keeps zeros
// (outside several rows' ranges) in the elements it does not use, a drum voice in the common
// rows it lacks; written again, they used to be corrected into other values, each an edit.
TEST_F(VoiceImageRoundTripTest, AVoiceWrittenBackChangesNothing) {
    for (unsigned char type :
         {VoiceParameterModel::VoiceType_Normal, VoiceParameterModel::VoiceType_Drum}) {
        SCOPED_TRACE(static_cast<int>(type));
        voice(2).initialize(type, true);
        api->MAPI_setIndParam(kEditFlag, kEditFlagVoice, 2, 0, ~0u, IMemAPI::kPostNotify);
        const QByteArray read = image(2);
        api->written.clear();

        ASSERT_EQ(api->MAPI_setVoiceParam(read, 2), S_OK);
        EXPECT_EQ(image(2), read);
        EXPECT_TRUE(api->written.empty());
        EXPECT_EQ(voiceEditFlag(2), 0);
    }
}

// A voice pasted into another part is the voice copied, and is sent to the instrument as the
// edit it is; the elements a normal voice does not use stay out of it.
TEST_F(VoiceImageRoundTripTest, APastedVoiceIsTheVoiceCopied) {
    voice(1).common.param8.set(20, kPan, false);
    const QByteArray copied = image(1);
    api->written.clear();

    ASSERT_EQ(api->MAPI_setVoiceParam(copied, 4), S_OK);
    EXPECT_EQ(image(4), copied);
    unsigned char pan = 0;
    voice(4).common.param8.get(pan, kPan, false);
    EXPECT_EQ(pan, 20);
    // The pan and the name (each with the part it goes to) are what differ.
    EXPECT_FALSE(api->written.empty());
    EXPECT_LT(api->written.size(), 10u);
}

// A drum voice pasted over a normal one brings every key with it; pasted again, and written
// back, it stays the same voice.
TEST_F(VoiceImageRoundTripTest, ADrumVoicePastedOverANormalOneSettles) {
    voice(1).initialize(VoiceParameterModel::VoiceType_Drum, true);
    const QByteArray drum = image(1);

    ASSERT_EQ(api->MAPI_setVoiceParam(drum, 5), S_OK);
    const QByteArray pasted = image(5);
    EXPECT_EQ(voice(5).currentVoiceType(), VoiceParameterModel::VoiceType_Drum);
    EXPECT_EQ(waves(5), waves(1));
    EXPECT_EQ(waves(5).size(), 73u);
    ASSERT_EQ(api->MAPI_setVoiceParam(drum, 5), S_OK);
    EXPECT_EQ(image(5), pasted);
    ASSERT_EQ(api->MAPI_setVoiceParam(pasted, 5), S_OK);
    EXPECT_EQ(image(5), pasted);
}

} // namespace
