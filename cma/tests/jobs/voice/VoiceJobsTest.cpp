#include "cma/model/additional/EditFlag.h"
#include "cma/tests/support/ContentJobsFixture.h"
#include "cma/tests/support/ParameterChangeMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace ContSrv_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = std::vector<unsigned char>;

constexpr unsigned int kVoiceVolume = 23;      // voice common "param8"
constexpr unsigned int kDeviceNumber = 43;     // system "param8"
constexpr unsigned int kElementSum = 22;       // voice common "Number of Element"
constexpr unsigned int kElementLevel = 10;     // element "param8"
constexpr unsigned int kReverbReturn = 0;      // reverb "param8"
constexpr unsigned int kEqGain = 1;            // multi part EQ "param8"
constexpr unsigned int kArpeggioSelect = 6;    // arpeggio common "param8"
constexpr unsigned int kArpeggioVelocity = 10; // arpeggio part "param8"
constexpr unsigned int kParamWithVoice = 18;   // multi part "param8"
constexpr unsigned int kUserBank1 = 8;         // voice bank rows
constexpr unsigned int kMixingBank = 15;
constexpr unsigned int kUser1Voice5 = 0x3F0805;

// A general-operate store message: address 70 00 00 with three data bytes.
Bytes storeInformation(unsigned char part, unsigned char lsb, unsigned char program) {
    return krqx::test::makerMessage(0x10, {0x70, 0x00, 0x00, part, lsb, program});
}

// The images of everything voice content data holds for part.
std::map<std::string, Image> voiceImages(ContentJobsTest& t, CoreModel& models, unsigned int part) {
    VoiceParameterModel& voice = *models.voice(part);
    std::map<std::string, Image> images{
        {"common", imageOf(voice.common)},
        {"insertion", imageOf(voice.insertion)},
        {"audition", imageOf(voice.audition)},
        {"reverb", imageOf(models.multi()->reverb)},
        {"chorus", imageOf(models.multi()->chorus)},
        {"eq", imageOf(models.multi()->part(part)->eq)},
        {"arpeggio common", imageOf(models.arpeggio()->common())},
        {"arpeggio part", imageOf(*models.arpeggio()->part(part))},
    };
    for (unsigned int e = 0; e < 8; ++e) {
        images["element " + std::to_string(e)] = imageOf(*voice.element(e));
    }
    static_cast<void>(t);
    return images;
}

class VoiceJobsTest : public ContentJobsTest {
protected:
    // Edits every kind of block voice content data holds, for part.
    void editVoice(unsigned int part, unsigned char value) {
        VoiceParameterModel& v = voice(part);
        setName(v.common.name, "Warm Pad");
        v.common.param8.set(value, kVoiceVolume, false);
        v.element(1)->param8.set(value, kElementLevel, false);
        multi().reverb.getParam8().set(value, kReverbReturn, false);
        multi().part(part)->eq.param8.set(static_cast<unsigned char>(value / 2), kEqGain, false);
        arpeggio().common().param8.set(2, kArpeggioSelect, false);
        arpeggio().part(part)->param8.set(value, kArpeggioVelocity, false);
    }
    unsigned char editFlag(unsigned int part) {
        return valueOf<unsigned char>(additional().voice.part(part)->param8,
                                      ADD::VoicePart_ModeEditCompare);
    }
};

TEST_F(VoiceJobsTest, AStoredVoiceComesBackByteForByteAndTheInstrumentIsToldOnce) {
    enter(StateTyp_GeneralVoice);
    editVoice(0, 100);
    const auto edited = voiceImages(*this, models(), 0);
    bridge.clear();

    EXPECT_EQ(client->storeVoice(kUserBank1, 5), JOB::Result_Done);
    ASSERT_FALSE(stored(ContType_Voice, kUser1Voice5).empty());
    // The name takes the voice's categories (main x 16 + sub) in front.
    EXPECT_EQ(nameOf(ContType_Voice, kUser1Voice5), "256:256:Warm Pad");
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].message, storeInformation(0, 8, 5));
    EXPECT_EQ(bridge.sent[0].origin, GroupId_UserEdit);
    EXPECT_EQ(editFlag(0), EditFlag_Off);
    EXPECT_EQ(valueOf<unsigned char>(additional().dialogResult.param8, ADD::DialogResult_Progress),
              100);
    EXPECT_EQ(valueOf<unsigned char>(additional().dialogResult.param8, ADD::DialogResult_Execute),
              1);

    editVoice(0, 20);
    setName(voice(0).common.name, "Other");
    voice(0).common.param8.set(4, kElementSum, false);
    ASSERT_NE(voiceImages(*this, models(), 0), edited);
    bridge.clear();

    EXPECT_EQ(job(EvtTyp_ReflectOfVoice, {kUser1Voice5, 0, 1}), JOB::Result_Done);
    EXPECT_EQ(voiceImages(*this, models(), 0), edited);
    // Loading is no edit: nothing goes out as a parameter change.
    EXPECT_THAT(bridge.sent, IsEmpty());
    EXPECT_EQ(editFlag(0), EditFlag_Off);

    // With the device number off the store is made and nothing leaves.
    system().system().param8.set(17, kDeviceNumber, false);
    EXPECT_EQ(job(EvtTyp_StoreOfVoice, {63, 8, 6}), JOB::Result_Done);
    EXPECT_FALSE(stored(ContType_Voice, 0x3F0806).empty());
    EXPECT_THAT(bridge.sent, IsEmpty());
}

TEST_F(VoiceJobsTest, TheMultiStateLeavesTheMultisBlocksToTheMultiAndStoresTheVoicesOwn) {
    enter(StateTyp_GeneralVoice);
    editVoice(0, 90);
    ASSERT_EQ(job(EvtTyp_StoreOfVoice, {63, 8, 5}), JOB::Result_Done);
    const auto storedVoice = voiceImages(*this, models(), 0);

    enter(StateTyp_GeneralMulti);
    multi().reverb.getParam8().set(33, kReverbReturn, false);
    const Image reverb = imageOf(multi().reverb);
    const Image eq = imageOf(multi().part(2)->eq);
    const Image arpeggioPart = imageOf(*arpeggio().part(2));

    // Without "Param. with Voice" the part keeps its arpeggio.
    multi().part(2)->param8.set(0, kParamWithVoice, false);
    EXPECT_EQ(job(EvtTyp_ReflectOfVoice, {kUser1Voice5, 2, 1}), JOB::Result_Done);
    EXPECT_EQ(imageOf(voice(2).common), storedVoice.at("common"));
    EXPECT_EQ(imageOf(*voice(2).element(1)), storedVoice.at("element 1"));
    EXPECT_EQ(imageOf(multi().reverb), reverb);
    EXPECT_EQ(imageOf(multi().part(2)->eq), eq);
    EXPECT_EQ(imageOf(*arpeggio().part(2)), arpeggioPart);

    multi().part(2)->param8.set(1, kParamWithVoice, false);
    EXPECT_EQ(job(EvtTyp_ReflectOfVoice, {kUser1Voice5, 2, 1}), JOB::Result_Done);
    EXPECT_EQ(imageOf(*arpeggio().part(2)), storedVoice.at("arpeggio part"));

    // Stored from part 2 in the multi state, the voice keeps the stored reverb of the voice the
    // selected part plays, even with another number of elements before it.
    const unsigned char storedElements = valueOf(voice(0).common.param8, kElementSum);
    voice(2).common.param8.set(storedElements == 4 ? 2 : 4, kElementSum, false);
    additional().multi.param8.set(2, ADD::Multi_CurrentSelectPart, false);
    multi().part(2)->voice.set(63, 0, false);
    multi().part(2)->voice.set(8, 1, false);
    multi().part(2)->voice.set(5, 2, false);
    ASSERT_EQ(job(EvtTyp_StoreOfMixVoice, {2, 63, 8, 6}), JOB::Result_Done);
    enter(StateTyp_GeneralVoice);
    ASSERT_EQ(job(EvtTyp_ReflectOfVoice, {0x3F0806, 0, 1}), JOB::Result_Done);
    EXPECT_EQ(imageOf(multi().reverb), storedVoice.at("reverb"));
}

TEST_F(VoiceJobsTest, AMissingVoiceIsInitialisedOfItsBanksKind) {
    enter(StateTyp_GeneralMulti);
    editVoice(3, 60);
    EXPECT_EQ(job(EvtTyp_ReflectOfVoice, {0xFFFFFF, 3, 1}), JOB::Result_Done);
    EXPECT_EQ(voice(3).currentVoiceType(), VoiceParameterModel::VoiceType_Normal);
    EXPECT_EQ(valueOf<unsigned char>(voice(3).element(1)->param8, kElementLevel), [&] {
        voice(3).element(1)->param8.setCurrentIndex(kElementLevel);
        return voice(3).element(1)->param8.initial();
    }());
    EXPECT_EQ(editFlag(3), EditFlag_Off);

    EXPECT_EQ(job(EvtTyp_ReflectOfVoice, {0x3F2805, 4, 1}), JOB::Result_Done);
    EXPECT_EQ(voice(4).currentVoiceType(), VoiceParameterModel::VoiceType_Drum);
}

TEST_F(VoiceJobsTest, MixingVoicesNeedRoomOnlyWhenNewAndAFullBankLosesNothing) {
    enter(StateTyp_GeneralMulti);
    // The mixing voices of the edit buffer are those of the current multi, here user multi 16.
    additional().multi.param8.set(16, ADD::Multi_CurrentNumber, false);
    editVoice(3, 70);
    bridge.clear();
    const unsigned int mixing2 = JobTools::getVoiceContentNumber(kMixingBank, 2);
    EXPECT_EQ(client->storeMixVoice(3, kMixingBank, 2), EvtSrv_vst_rack_qx::EvtResult_Success);
    const Image first = stored(ContType_Voice, mixing2);
    ASSERT_FALSE(first.empty());
    // The part's settings copied into its voice are changes of the voice (under their own
    // origin); the store message closes the store.
    ASSERT_FALSE(bridge.sent.empty());
    for (std::size_t i = 0; i + 1 < bridge.sent.size(); ++i) {
        EXPECT_EQ(bridge.sent[i].origin, GroupId_StoreMixVoice);
    }
    EXPECT_EQ(bridge.sent.back().message, storeInformation(3, 60, 2));
    EXPECT_EQ(bridge.sent.back().origin, GroupId_UserEdit);

    // Every other multi's mixing voices, which fill the mixing-voice store.
    for (unsigned int multi = 0; multi < 16; ++multi) {
        for (unsigned int part = 0; part < 16; ++part) {
            addContent(ContType_Voice, 0x3F8080 + multi * 256 + part, "Mixing");
        }
    }
    bridge.clear();
    EXPECT_EQ(job(EvtTyp_StoreOfMixVoice, {4, 63, 60, 5}), JOB::Result_MixingVoiceFull);
    EXPECT_TRUE(stored(ContType_Voice, JobTools::getVoiceContentNumber(kMixingBank, 5)).empty());
    EXPECT_THAT(bridge.messages(), IsEmpty());
    EXPECT_THAT(bridge.notifications, ElementsAre(19));
    EXPECT_EQ(stored(ContType_Voice, mixing2), first);

    // A mixing voice that exists is stored again; a program beyond the mixing voices is no
    // mixing voice at all.
    EXPECT_EQ(job(EvtTyp_StoreOfMixVoice, {3, 63, 60, 2}), JOB::Result_Done);
    EXPECT_EQ(job(EvtTyp_StoreOfMixVoice, {3, 63, 60, 16}), JOB::Result_Done);
    EXPECT_FALSE(stored(ContType_Voice, 0x3F3C10).empty());
}

TEST_F(VoiceJobsTest, AMixVoiceStoreMarksTheOtherPartsPlayingTheVoice) {
    enter(StateTyp_GeneralMulti);
    for (unsigned int part : {1u, 5u, 6u}) {
        multi().part(part)->voice.set(63, 0, false);
        multi().part(part)->voice.set(9, 1, false);
        multi().part(part)->voice.set(3, 2, false);
        tools().clearEditFlagToVoice(part);
    }
    EXPECT_EQ(job(EvtTyp_StoreOfMixVoice, {1, 63, 9, 3}), JOB::Result_Done);
    EXPECT_EQ(editFlag(1), EditFlag_Off);
    EXPECT_EQ(editFlag(5), EditFlag_On);
    EXPECT_EQ(editFlag(6), EditFlag_On);
    EXPECT_EQ(editFlag(7), EditFlag_Off);
}

TEST_F(VoiceJobsTest, EnteringAndLeavingAComparisonBringsBackExactlyTheEditedVoice) {
    enter(StateTyp_GeneralVoice);
    editVoice(0, 50);
    ASSERT_EQ(job(EvtTyp_StoreOfVoice, {63, 8, 5}), JOB::Result_Done);
    multi().part(0)->voice.set(8, 1, false);
    multi().part(0)->voice.set(5, 2, false);
    editVoice(0, 110);
    const auto edited = voiceImages(*this, models(), 0);
    ModelParams<unsigned char>& flags = additional().voice.part(0)->param8;
    flags.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);

    flags.set(EditFlag_Compare, ADD::VoicePart_ModeEditCompare, false);
    EXPECT_EQ(valueOf(voice(0).common.param8, kVoiceVolume), 50);
    flags.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
    EXPECT_EQ(voiceImages(*this, models(), 0), edited);
}

} // namespace
} // namespace cma_test
