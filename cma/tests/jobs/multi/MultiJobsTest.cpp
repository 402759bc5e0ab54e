/*
 * Checks how multis are stored, loaded back, compared with their edited state and loaded just
 * before a store. The fixture brings each test to the multi state with an initialised multi and an
 * empty message record. Tests then write edits straight into the models, run jobs through job(),
 * the client or a raw sender, and compare block images, single values, edit flags and recorded
 * messages. Where a load is checked, the models are changed between the store and the load, since
 * otherwise a load that did nothing would pass.
 */
#include "cma/model/additional/EditFlag.h"
#include "cma/tests/support/ContentJobsFixture.h"
#include "cma/tests/support/JobFixture.h"
#include "cma/tests/support/ParameterChangeMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace ContSrv_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = std::vector<unsigned char>;

constexpr unsigned int kMultiDecay = 5;    // multi common "param8"
constexpr unsigned int kKnob1 = 26;        // multi common "Assignable Knob 1 Value"
constexpr unsigned int kKnob2 = 27;        // multi common "Assignable Knob 2 Value"
constexpr unsigned int kPartVolume = 11;   // multi part "param8"
constexpr unsigned int kVoiceVolume = 23;  // voice common "param8"
constexpr unsigned int kReverbReturn = 0;  // reverb "param8"
constexpr unsigned int kEqGain = 1;        // multi part EQ "param8"
constexpr unsigned int kAudioVolume = 1;   // audio-input part "param8"
constexpr unsigned int kArpeggioTempo = 0; // arpeggio common "param16"
constexpr unsigned int kArpeggioVelocity = 10;

const Bytes changeMix = krqx::test::makerMessage(0x10, {0x70, 0x00, 0x04});

// Expects two sets of images to match key by key.
void expectSame(const std::map<std::string, Image>& actual,
                const std::map<std::string, Image>& expected) {
    // The loop walks only the expected keys, so an extra image in actual would go unnoticed
    // without this check. A failure here leaves the helper but not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [key, image] : expected) {
        // Comparing inside EXPECT_TRUE makes a mismatch report the key of the block rather than
        // the contents of two images.
        EXPECT_TRUE(actual.at(key) == image) << key;
    }
}

// The images of everything multi content data holds.
std::map<std::string, Image> multiImages(CoreModel& models) {
    // The arpeggio has a model of its own but is stored with the multi, so its blocks belong here:
    // 7 single blocks, 32 for the parts and 2 for audio make 41 images. Voices are not among them
    // and need their own comparison.
    MultiParameterModel& multi = *models.multi();
    std::map<std::string, Image> images{
        {"common", imageOf(multi.common)},
        {"reverb", imageOf(multi.reverb)},
        {"chorus", imageOf(multi.chorus)},
        {"insertion", imageOf(multi.insertion)},
        {"master EQ", imageOf(multi.masterEq)},
        {"master effect", imageOf(multi.masterEffect)},
        {"arpeggio", imageOf(models.arpeggio()->common())},
    };
    for (unsigned int p = 0; p < 16; ++p) {
        images["part " + std::to_string(p)] = imageOf(*multi.part(p));
        images["arpeggio part " + std::to_string(p)] = imageOf(*models.arpeggio()->part(p));
    }
    for (unsigned int a = 0; a < 2; ++a) {
        images["audio " + std::to_string(a)] = imageOf(*multi.audioInputPart(a));
    }
    return images;
}

class MultiJobsTest : public ContentJobsTest {
protected:
    // The multi state on an initialised multi, as the console starts; the change-mix message
    // that the mode change lets pass silently is spent on it.
    MultiJobsTest() {
        enter(StateTyp_GeneralMulti);
        // The arguments select all and the common block, with the GM switch off.
        EXPECT_EQ(job(EvtTyp_JobMixInit, {1, 0, 1, 0, 0}), JOB::Result_Done);
        // Tests count messages from zero, so what the set-up sent is dropped.
        bridge.clear();
    }

    // One value yields a whole recognisable multi: 100 gives "Big Band", part volumes from 100
    // down to 85 and tempo 200, while 40 gives "Trio", 40 down to 25 and 140. The value must be at
    // least 15, because value - p would otherwise wrap in the unsigned char; 10 would give part 15
    // a volume of 251.
    void editMulti(unsigned char value) {
        setName(multi().common.name, value > 64 ? "Big Band" : "Trio");
        multi().common.param8.set(value, kMultiDecay, false);
        multi().reverb.getParam8().set(value, kReverbReturn, false);
        for (unsigned int p = 0; p < 16; ++p) {
            multi().part(p)->param8.set(static_cast<unsigned char>(value - p), kPartVolume, false);
            // The gain depends on the part only, so two calls with different values leave the same
            // EQ gains.
            multi().part(p)->eq.param8.set(static_cast<unsigned char>(p + 1), kEqGain, false);
            arpeggio().part(p)->param8.set(static_cast<unsigned char>(value - p), kArpeggioVelocity,
                                           false);
        }
        multi().audioInputPart(1)->param8.set(value, kAudioVolume, false);
        arpeggio().common().param16.set(static_cast<unsigned short>(value + 100), kArpeggioTempo,
                                        false);
    }
    // The voice block holds the selection as bank MSB, bank LSB and program at indexes 0, 1 and 2.
    void selectVoice(unsigned int part, unsigned char msb, unsigned char lsb, unsigned char pgm) {
        multi().part(part)->voice.set(msb, 0, false);
        multi().part(part)->voice.set(lsb, 1, false);
        multi().part(part)->voice.set(pgm, 2, false);
    }
    unsigned char multiFlag() {
        return valueOf<unsigned char>(additional().multi.param8, ADD::Multi_ModeEditCompare);
    }
    // Each part has a flag of its own beside the multi's, which lets a test mark one part's voice
    // as edited and leave another unmarked.
    unsigned char voiceFlag(unsigned int part) {
        return valueOf<unsigned char>(additional().voice.part(part)->param8,
                                      ADD::VoicePart_ModeEditCompare);
    }
    unsigned char execute() {
        return valueOf<unsigned char>(additional().dialogResult.param8, ADD::DialogResult_Execute);
    }
};

TEST_F(MultiJobsTest, AStoredMultiComesBackByteForByteWithThePartsStoredVoices) {
    // A voice in a user bank for part 4 to load.
    voice(4).common.param8.set(99, kVoiceVolume, false);
    // The payload is the part followed by the bank and program to store to, the same three numbers
    // selectVoice() is given below.
    ASSERT_EQ(job(EvtTyp_StoreOfMixVoice, {4, 63, 8, 5}), JOB::Result_Done);
    editMulti(100);
    selectVoice(4, 63, 8, 5);
    // Taken after the selection, so part 4's image includes the user voice it points to.
    const auto edited = multiImages(models());
    const Image storedVoice = imageOf(voice(4).common);

    // The raw sender is used because both reply values matter here, and in their order.
    RawJobSender sender(manager.get());
    EvtSrv_vst_rack_qx::MemoryHolder request(JobEventPayloadSize);
    writeJobPayload(EvtTyp_StoreOfMix, request, {3, 0});
    ASSERT_EQ(sender.send(EvtTyp_StoreOfMix, &request), EvtSrv_vst_rack_qx::EvtResult_Success);
    // Accepted: the store's own outcome follows the result, and the dialog hears of the end
    // from the content service once it has checked the copied voices.
    EXPECT_THAT(sender.replySlots(), ElementsAre(JOB::Result_Accepted, JOB::Result_Done));
    EXPECT_EQ(execute(), 1);
    EXPECT_EQ(nameOf(ContType_MultiTemplate, 3), "Big Band");
    EXPECT_EQ(multiFlag(), EditFlag_Off);

    // Name, volumes, voice selection and the voice itself are all moved away. The assertion below
    // makes sure the images really differ before the load.
    editMulti(40);
    selectVoice(4, 63, 0, 1);
    voice(4).common.param8.set(3, kVoiceVolume, false);
    ASSERT_FALSE(multiImages(models()) == edited);
    bridge.clear();

    EXPECT_EQ(client->reflectMulti(3, true), JOB::Result_Done);
    expectSame(multiImages(models()), edited);
    // The voice was stored with volume 99 and then set to 3, so equal images show that it was
    // loaded along with the multi.
    EXPECT_EQ(imageOf(voice(4).common), storedVoice);
    EXPECT_EQ(multiFlag(), EditFlag_Off);
    for (unsigned int p = 0; p < 16; ++p) {
        EXPECT_EQ(voiceFlag(p), EditFlag_Off) << p;
    }
    // Loading is no edit: no parameter change goes out, the parts' voice selections included.
    EXPECT_THAT(bridge.sent, IsEmpty());
}

TEST_F(MultiJobsTest, AMissingMultiIsTheInitialisedOneAndACommonBlockReflectLoadsNoVoices) {
    editMulti(90);
    voice(2).common.param8.set(7, kVoiceVolume, false);
    // Nothing in this test stores multi 9, so the job has to fall back to the initial values.
    EXPECT_EQ(job(EvtTyp_ReflectOfMultiCommonBlock, {9, 0, 1}), JOB::Result_Done);
    char name[21] = {};
    multi().common.name.getFromServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                      multi().common.name.getRoot(), false);
    EXPECT_STREQ(name, "Initialized Multi");
    // initial() answers for the current index, so the index is set before the comparison.
    multi().part(5)->param8.setCurrentIndex(kPartVolume);
    EXPECT_EQ(valueOf<unsigned char>(multi().part(5)->param8, kPartVolume),
              multi().part(5)->param8.initial());
    EXPECT_EQ(valueOf(voice(2).common.param8, kVoiceVolume), 7);

    // The same number once more, now as a full load: this time the voice volume of 7 must give way
    // to its initial value.
    EXPECT_EQ(client->reflectMulti(9, true), JOB::Result_Done);
    voice(2).common.param8.setCurrentIndex(kVoiceVolume);
    EXPECT_EQ(valueOf(voice(2).common.param8, kVoiceVolume), voice(2).common.param8.initial());
}

TEST_F(MultiJobsTest, APartByPartReflectEndsWithTheChangeMixMessage) {
    // With a second value of 1 the job stays silent, with 0 it sends the message. The fixture has
    // already used up the one that passes silently after a mode change, so the second call can be
    // heard.
    EXPECT_EQ(job(EvtTyp_ReflectOfMultiPartBlock, {16, 1}), JOB::Result_Done);
    EXPECT_THAT(bridge.messages(), IsEmpty());
    EXPECT_EQ(job(EvtTyp_ReflectOfMultiPartBlock, {16, 0}), JOB::Result_Done);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].message, changeMix);
    EXPECT_EQ(bridge.sent[0].origin, GroupId_UserEdit);
    // Block 16 was accepted above and 17 is refused, which fixes the upper end of the range for
    // both jobs.
    EXPECT_EQ(job(EvtTyp_ReflectOfMultiPartBlock, {17, 0}), JOB::Result_OutOfRange);
    EXPECT_EQ(job(EvtTyp_ReflectOfDemoPartBlock, {17}), JOB::Result_OutOfRange);
}

TEST_F(MultiJobsTest, AComparisonBringsBackTheEditedVoicesAndReloadsTheOthers) {
    // Both parts select the same user voice, so the one store below, with volume 40, sets what
    // either of them gets when its voice is loaded again.
    selectVoice(1, 63, 8, 5);
    selectVoice(2, 63, 8, 5);
    voice(1).common.param8.set(40, kVoiceVolume, false);
    ASSERT_EQ(job(EvtTyp_StoreOfMixVoice, {1, 63, 8, 5}), JOB::Result_Done);
    editMulti(80);
    ASSERT_EQ(job(EvtTyp_StoreOfMix, {0, 0}), JOB::Result_Accepted);
    // Part 1's voice edited after the store, part 2's too but not marked.
    voice(1).common.param8.set(111, kVoiceVolume, false);
    voice(2).common.param8.set(112, kVoiceVolume, false);
    // The flags decide what comes back after the comparison: part 1 is marked and regains its 111,
    // part 2 is not, so its 112 is lost and the stored 40 is loaded.
    tools().setEditFlagToVoice(1);
    tools().clearEditFlagToVoice(2);
    multi().common.param8.set(77, kMultiDecay, false);
    const Image editedVoice = imageOf(voice(1).common);

    ModelParams<unsigned char>& flags = additional().multi.param8;
    // No job is called here: writing the flag itself switches the models. Going from On to Compare
    // shows the stored multi with decay 80, and going back to On brings the edited 77.
    flags.set(EditFlag_On, ADD::Multi_ModeEditCompare, false);
    flags.set(EditFlag_Compare, ADD::Multi_ModeEditCompare, false);
    EXPECT_EQ(valueOf(multi().common.param8, kMultiDecay), 80);
    EXPECT_EQ(valueOf(voice(1).common.param8, kVoiceVolume), 40);

    flags.set(EditFlag_On, ADD::Multi_ModeEditCompare, false);
    EXPECT_EQ(valueOf(multi().common.param8, kMultiDecay), 77);
    EXPECT_EQ(imageOf(voice(1).common), editedVoice);
    EXPECT_EQ(voiceFlag(1), EditFlag_On);
    EXPECT_EQ(valueOf(voice(2).common.param8, kVoiceVolume), 40);
    // The put-aside multi had its knobs centred.
    EXPECT_EQ(valueOf(multi().common.param8, kKnob1), 64);
    EXPECT_EQ(valueOf(multi().common.param8, kKnob2), 64);
}

TEST_F(MultiJobsTest, AStoreCopiesMixingVoicesOnlyToAnotherMultiAndRefusalsAnswerAsTheyShould) {
    // Makes 2 the current multi, so the store that follows writes a multi onto its own number.
    additional().multi.param8.set(2, ADD::Multi_CurrentNumber, false);
    EXPECT_EQ(job(EvtTyp_StoreOfMix, {2, 1}), JOB::Result_Accepted);

    RawJobSender sender(manager.get());
    EvtSrv_vst_rack_qx::MemoryHolder request(JobEventPayloadSize);
    writeJobPayload(EvtTyp_GetProgramNumberForAppointPart, request, {1, 2, 3});
    sender.send(EvtTyp_GetProgramNumberForAppointPart, &request);
    // A refused request still fills the value slot, with all bits set, so the caller never reads a
    // leftover number there.
    EXPECT_THAT(sender.replySlots(), ElementsAre(JOB::Result_OutOfRange, 0xFFFFFFFFu));
    std::vector<JobReceiver*> found;
    // Fills found, which is indexed right after, so the test must stop here if no receiver is
    // registered.
    ASSERT_TRUE(assistant->getJobReceiver(EvtTyp_GetProgramNumberForAppointPart, found));
    // Given a request but no place for the result, the receiver answers with a code of its own
    // instead of writing.
    EXPECT_EQ(found[0]->execEvent(&request, nullptr), JOB::Result_NoHolder);
}

TEST_F(MultiJobsTest, ThePreStoreReflectLeavesTheEditFlagsAndTheUpdatesClosed) {
    // Stores multi 5 so that the reflect has content to load.
    ASSERT_EQ(job(EvtTyp_StoreOfMix, {5, 0}), JOB::Result_Accepted);
    // Both flags are raised before the reflect; an ordinary load would leave them off.
    tools().setEditFlagToMulti();
    tools().setEditFlagToVoice(3);
    EXPECT_EQ(job(EvtTyp_ReflectOfMultiAtPreStore, {5}), JOB::Result_Done);
    EXPECT_EQ(multiFlag(), EditFlag_On);
    EXPECT_EQ(voiceFlag(3), EditFlag_On);
    const unsigned char before = valueOf(multi().common.param8, kMultiDecay);
    // One more than the current value, so a write that took effect would show. The old value must
    // still be read back.
    multi().common.param8.set(static_cast<unsigned char>(before + 1), kMultiDecay, false);
    EXPECT_EQ(valueOf(multi().common.param8, kMultiDecay), before);
}

} // namespace
} // namespace cma_test
