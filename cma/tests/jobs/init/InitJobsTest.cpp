/*
 * Runs the initialisation jobs for the mix, the normal voice and the drum voice, and checks which
 * model values return to their initial state. A test enters a state first, because the jobs refuse
 * some modes and reset different things in others. It then moves parameters off their initial
 * values, runs a job through job() or directly on a job object, and reads the models back. Initial
 * values are asked of the parameter blocks, not written out as numbers. The bridge keeps what was
 * sent, so it is cleared before a step whose traffic is checked.
 */
#include "cma/jobs/init/MultiInit.h"
#include "cma/jobs/init/VoiceInit.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/tests/support/ContentJobsFixture.h"
#include "cma/tests/support/ParameterChangeMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace StmcSrv_vst_rack_qx;

// An index counts only within the block named beside it: 1 is the volume of an audio-input part
// and also the gain of a part's EQ.
constexpr unsigned int kMultiDecay = 5;  // multi common "param8"
constexpr unsigned int kPartVolume = 11; // multi part "param8"
constexpr unsigned int kInsertionSwitch = 54;
constexpr unsigned int kParamWithVoice = 18;
constexpr unsigned int kAudioVolume = 1;   // audio-input part "param8"
constexpr unsigned int kInsertionType = 2; // effect block "param16"
constexpr unsigned int kVoiceVolume = 23;  // voice common "param8"
constexpr unsigned int kElementLevel = 33; // element "param8"
constexpr unsigned int kWaveNumber = 0;    // element "param16"
constexpr unsigned int kEqGain = 1;        // multi part EQ "param8"
constexpr unsigned int kArpeggioVelocity = 10;

// initial() takes no index and answers for the block's current one, so the index is moved first.
// It stays moved afterwards.
template <typename T> T initialOf(ModelParams<T>& block, unsigned int index) {
    block.setCurrentIndex(index);
    return block.initial();
}

// The buffer starts zeroed, so a text of up to 20 characters ends in a null whatever the leaf
// writes after it.
std::string leafText(ModelSrv_vst_rack_qx::ModelPart& leaf) {
    char name[21] = {};
    leaf.getFromServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), false);
    return name;
}

// The predicates sample one volume per part, so they tell whether a part was reset, not whether
// every parameter of it was.
class InitJobsTest : public ContentJobsTest {
protected:
    // Every part, the common block and both audio-input parts away from their initial values.
    void editAll() {
        setName(multi().common.name, "Edited");
        multi().common.param8.set(9, kMultiDecay, false);
        for (unsigned int p = 0; p < 16; ++p) {
            // The 3 must differ from the initial volume, or partInitial() would report an edited
            // part as reset.
            multi().part(p)->param8.set(3, kPartVolume, false);
            // Bank 63 is neither 0 nor 127, the two values bankMsb() is compared with after a
            // reset.
            multi().part(p)->voice.set(63, 0, false);
            multi().part(p)->voice.set(4, 1, false);
        }
        for (unsigned int a = 0; a < 2; ++a) {
            multi().audioInputPart(a)->param8.set(3, kAudioVolume, false);
        }
        // Any type but 0 would do, since the test reads 0 as the reset type.
        multi().insertion.block(0)->getParam16().set(5, kInsertionType, false);
        multi().part(4)->param8.set(0, kInsertionSwitch, false);
    }
    bool partInitial(unsigned int p) {
        return valueOf<unsigned char>(multi().part(p)->param8, kPartVolume) ==
               initialOf<unsigned char>(multi().part(p)->param8, kPartVolume);
    }
    bool audioInitial(unsigned int a) {
        return valueOf(multi().audioInputPart(a)->param8, kAudioVolume) ==
               initialOf(multi().audioInputPart(a)->param8, kAudioVolume);
    }
    unsigned char bankMsb(unsigned int p) { return valueOf(multi().part(p)->voice, 0); }
};

TEST_F(InitJobsTest, TheMixInitialisationResetsWhatItsArgumentsSelect) {
    enter(StateTyp_GeneralMulti);
    // The first five fields are the job's arguments in payload order, the others what is expected
    // afterwards.
    struct Case {
        unsigned char all, gm, common;
        // One bit per part, from bit 0 for part 0: 0x0201 has bits 0 and 9 set, hence the expected
        // parts 0 and 9.
        unsigned short parts;
        // Also a bit per part: 2 resets audio part 1 alone, 1 resets audio part 0 and with it the
        // insertion type.
        unsigned char audio;
        const char* name; // null: the common block stays
        // With all set this is only a sample of the reset parts, so the loop requires unlisted
        // parts to stay edited only when all is 0.
        std::vector<unsigned int> initialised;
        std::vector<bool> audioInitialised;
        bool insertionType; // the insertion blocks' type reset
    };
    const Case cases[] = {
        {1, 1, 0, 0, 0, "GM", {0, 1, 2, 9, 15}, {true, true}, true},
        {0, 1, 1, 0x0201, 0, "GM", {0, 9}, {false, false}, false},
        {0, 0, 0, 0, 2, nullptr, {}, {false, true}, false},
        {0, 0, 0, 0, 1, nullptr, {}, {true, false}, true},
    };
    for (const Case& c : cases) {
        // The cases share one model. Without a fresh edit, parts reset by an earlier case would
        // look reset by this one.
        editAll();
        EXPECT_EQ(job(EvtTyp_JobMixInit, {c.all, c.gm, c.common, c.parts, c.audio}),
                  JOB::Result_Done);
        EXPECT_EQ(leafText(multi().common.name), c.name != nullptr ? c.name : "Edited");
        for (unsigned int p = 0; p < 16; ++p) {
            const bool selected =
                std::find(c.initialised.begin(), c.initialised.end(), p) != c.initialised.end();
            if (selected) {
                EXPECT_TRUE(partInitial(p)) << p;
                // The GM banks: GM drum for part 9, GM for the others.
                EXPECT_EQ(bankMsb(p), p == 9 ? 127 : 0) << p;
            } else if (c.all == 0) {
                EXPECT_FALSE(partInitial(p)) << p;
            }
        }
        for (unsigned int a = 0; a < 2; ++a) {
            EXPECT_EQ(audioInitial(a), c.audioInitialised[a]) << a;
        }
        // A part not selected keeps its insertion switch; with all, every part is at its initial
        // switch (part 4 among the eight that start with theirs on).
        EXPECT_EQ(valueOf<unsigned char>(multi().part(4)->param8, kInsertionSwitch), c.all);
        // Compares two truths, so one line covers both outcomes: a type left at 5 gives false and
        // has to meet a false in the table.
        EXPECT_EQ(valueOf(multi().insertion.block(0)->getParam16(), kInsertionType) == 0,
                  c.insertionType);
        EXPECT_EQ(valueOf<unsigned char>(additional().multi.param8, ADD::Multi_ModeEditCompare),
                  EditFlag_On);
    }
}

// The same reset runs twice and only the event type given to the job object differs. That type
// decides whether the selected part's voice is loaded as well.
TEST_F(InitJobsTest, ACommonBlockInitialisationLoadsNoVoices) {
    enter(StateTyp_GeneralMulti);
    voice(3).common.param8.set(7, kVoiceVolume, false);
    // 1u << 3 is 8, the bit of part 3 alone.
    JobMixInit(&tools(), EvtTyp_ReflectOfMultiCommonBlock).initMix(0, 0, 0, 1u << 3, 0);
    EXPECT_TRUE(partInitial(3));
    EXPECT_EQ(valueOf(voice(3).common.param8, kVoiceVolume), 7);
    // The first run left the volume at 7, so a return to the initial value can only come from this
    // one.
    JobMixInit(&tools(), EvtTyp_JobMixInit).initMix(0, 0, 0, 1u << 3, 0);
    EXPECT_EQ(valueOf(voice(3).common.param8, kVoiceVolume),
              initialOf(voice(3).common.param8, kVoiceVolume));
}

TEST_F(InitJobsTest, AVoiceInitialisationResetsTheSelectedElementsAndSendsTheRestAgain) {
    enter(StateTyp_GeneralVoice);
    voice(0).common.param8.set(5, kVoiceVolume, false);
    voice(0).common.param8.set(4, 22, false); // "Number of Element"
    for (unsigned int e = 0; e < 4; ++e) {
        voice(0).element(e)->param8.set(7, kElementLevel, false);
        voice(0).element(e)->param16.set(300, kWaveNumber, false);
    }
    multi().part(0)->eq.param8.set(40, kEqGain, false);
    // Emptied here so that the checks below see only what the job sends.
    bridge.clear();
    // 0x05 has bits 0 and 2 set and selects elements 0 and 2. The zeros before it leave the common
    // volume at 5, the EQ gain at 40 and the wave numbers at 300.
    EXPECT_EQ(job(EvtTyp_JobVoiceInit_Normal, {0, 0, 0, 0x05}), JOB::Result_Done);
    for (unsigned int e = 0; e < 4; ++e) {
        const bool reset = e == 0 || e == 2;
        EXPECT_EQ(valueOf<unsigned char>(voice(0).element(e)->param8, kElementLevel) == 7, !reset)
            << e;
        // Without the wave switch a reset element keeps its waveform.
        EXPECT_EQ(valueOf(voice(0).element(e)->param16, kWaveNumber), 300) << e;
    }
    EXPECT_EQ(valueOf(voice(0).common.param8, kVoiceVolume), 5);
    EXPECT_EQ(valueOf(multi().part(0)->eq.param8, kEqGain), 40);
    EXPECT_EQ(
        valueOf<unsigned char>(additional().voice.part(0)->param8, ADD::VoicePart_ModeEditCompare),
        EditFlag_On);
    // Reset and re-sent blocks go to the tone generator, not out as parameter changes; the
    // change-voice message closes the job, except the first after the mode change, which the
    // mode message implies.
    EXPECT_FALSE(bridge.tg.empty());
    EXPECT_TRUE(bridge.sent.empty());
    bridge.clear();
    // Nothing is selected this time, yet the closing message still goes out, and alone.
    EXPECT_EQ(job(EvtTyp_JobVoiceInit_Normal, {0, 0, 0, 0}), JOB::Result_Done);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].message, krqx::test::makerMessage(0x10, {0x70, 0x00, 0x05}));
    EXPECT_EQ(bridge.sent[0].origin, GroupId_UserEdit);
}

TEST_F(InitJobsTest, ADrumKeyIsResetAloneAndTheJobsRefuseOtherModes) {
    enter(StateTyp_GeneralMulti);
    // The arguments select plenty, so the refusal comes from the state and not from having nothing
    // to do.
    EXPECT_EQ(job(EvtTyp_JobVoiceInit_Normal, {1, 1, 1, 0xFF}), JOB::Result_WrongState);
    EXPECT_EQ(job(EvtTyp_JobVoiceInit_Drum, {1, 1, 1, 0, 0}), JOB::Result_WrongState);

    enter(StateTyp_GeneralVoice);
    // This run must come first: it turns the voice into a drum voice, whose keys the next steps
    // edit.
    EXPECT_EQ(job(EvtTyp_JobVoiceInit_Drum, {1, 1, 1, 0, 0}), JOB::Result_Done);
    EXPECT_EQ(voice(0).currentVoiceType(), VoiceParameterModel::VoiceType_Drum);
    for (unsigned int key : {35u, 36u}) {
        voice(0).element(key)->param8.set(9, kElementLevel, false);
    }
    // Key 36 is element 36, with no offset. Its neighbour 35 was edited too and shows that the
    // reset does not spread.
    EXPECT_EQ(job(EvtTyp_JobVoiceInit_Drum, {0, 0, 0, 1, 36}), JOB::Result_Done);
    EXPECT_EQ(valueOf<unsigned char>(voice(0).element(35)->param8, kElementLevel), 9);
    EXPECT_NE(valueOf<unsigned char>(voice(0).element(36)->param8, kElementLevel), 9);
}

TEST_F(InitJobsTest, InTheMultiStateAPartsArpeggioFollowsOnlyWithItsVoice) {
    enter(StateTyp_GeneralMulti);
    multi().reverb.getParam8().set(3, 0, false);
    // The velocity is set to 3 again in each round, so the second does not depend on the first. It
    // stays 3 for withVoice 0 and changes for 1.
    for (unsigned char withVoice : {0, 1}) {
        multi().part(5)->param8.set(withVoice, kParamWithVoice, false);
        arpeggio().part(5)->param8.set(3, kArpeggioVelocity, false);
        // Called directly so that the part, 5, can be named as the first argument.
        JobVoiceInitNormal(&tools(), EvtTyp_JobVoiceInit_Normal).initialize(5, 0, 0, 1, 0);
        EXPECT_EQ(valueOf<unsigned char>(arpeggio().part(5)->param8, kArpeggioVelocity) == 3,
                  withVoice == 0);
    }
    EXPECT_EQ(valueOf(multi().reverb.getParam8(), 0), 3);
}

} // namespace
} // namespace cma_test
