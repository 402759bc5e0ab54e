/*
 * Checks the jobs that work on a temporary model, a private copy of the model shape that content
 * is built in before it reaches the live models or the storage. The tests fill such a model, write
 * it out as content data, read it into another one, reflect it into the live set, or store and
 * load it as a received bulk. The bulk checks depend on the general state and on the header
 * accepted last, so the order of the calls within a test matters.
 */
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/tests/support/ContentJobsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace ContSrv_vst_rack_qx;
using namespace StmcSrv_vst_rack_qx;

constexpr unsigned int kPartVolume = 11;  // multi part "param8"
constexpr unsigned int kVoiceVolume = 23; // voice common "param8"
constexpr unsigned int kElementSum = 22;
constexpr unsigned int kArpeggioSwitch = 0;

// A temporary model owned for the test's scope.
struct Scratch {
    JobTools& tools;
    TemporaryCoreModel* model;
    explicit Scratch(JobTools& t) : tools(t), model(t.createTemporaryModel()) {}
    ~Scratch() { tools.destroyTemporaryModel(model); }
};

class TemporaryModelJobsTest : public ContentJobsTest {};

TEST_F(TemporaryModelJobsTest, ATemporaryModelTakesTheLiveShapeAndWritesTheContentLayouts) {
    Scratch scratch(tools());
    EXPECT_EQ(tools().getTemporaryMultiModel(scratch.model)->partSum, 16u);
    EXPECT_EQ(tools().getTemporaryVoiceModels(scratch.model)->getElementSum(), 73u);
    EXPECT_EQ(tools().getTemporarySystemModel(scratch.model)->getMicroTuningSum(), 8u);
    // The voice is asked for by part number, so 16 is the first index without one and gives null,
    // not the last valid voice.
    EXPECT_EQ(tools().getTemporaryVoiceModel(scratch.model, 16), nullptr);

    // A multi's content data ends with the arpeggio records, so the arpeggio model is prepared
    // along with the multi.
    tools().initTemporaryMultiModel(scratch.model);
    tools().initTemporaryArpeggioModel(scratch.model);
    Data multiData;
    EXPECT_EQ(tools().serializeMultiDataFromTemporaryModel(scratch.model, &multiData, 16),
              JOB::Result_Done);
    EXPECT_EQ(multiData.getPayloadLength(), 2372u);
    // A part count beyond the model's is limited to it.
    Data limited;
    // Asking for 40 parts gives the same 2372 bytes as asking for 16, so no records are written
    // for parts the model lacks.
    tools().serializeMultiDataFromTemporaryModel(scratch.model, &limited, 40);
    EXPECT_EQ(limited.getPayloadLength(), 2372u);

    VoiceParameterModel* voice = tools().initTemporaryVoiceModel(scratch.model, 2, true);
    // The element count decides how many element records the voice data gets, and the expected
    // 1652 bytes hold for eight.
    voice->common.param8.set(8, kElementSum, false);
    Data voiceData;
    EXPECT_EQ(tools().serializeVoiceDataFromTemporaryModel(scratch.model, &voiceData, 2),
              JOB::Result_Done);
    EXPECT_EQ(voiceData.getPayloadLength(), 1652u);
    // Part 16 is refused. The same buffer is read back below, so the refused call must leave the
    // voice already written in it usable.
    EXPECT_EQ(tools().serializeVoiceDataFromTemporaryModel(scratch.model, &voiceData, 16),
              JOB::Result_Failed);

    // Read into a second model, every node comes out the same.
    Scratch copy(tools());
    // Starts at 0 and is filled from the count word in the data, so the 16 expected below really
    // comes from what was read.
    unsigned int parts = 0;
    // The buffer is handed over as the writing left it, so finding the start of the payload is up
    // to the call.
    EXPECT_EQ(tools().deserializeMultiDataToTemporaryModel(copy.model, &multiData, parts),
              JOB::Result_Done);
    EXPECT_EQ(parts, 16u);
    EXPECT_EQ(imageOf(*tools().getTemporaryMultiModel(copy.model)),
              imageOf(*tools().getTemporaryMultiModel(scratch.model)));
    EXPECT_EQ(tools().deserializeVoiceDataToTemporaryModel(copy.model, &voiceData, 2),
              JOB::Result_Done);
    EXPECT_EQ(imageOf(*tools().getTemporaryVoiceModel(copy.model, 2)), imageOf(*voice));

    // Nothing without a model.
    EXPECT_EQ(tools().getTemporaryMultiModel(nullptr), nullptr);
    EXPECT_EQ(tools().serializeMultiDataFromTemporaryModel(nullptr, &multiData, 16),
              JOB::Result_Failed);
    EXPECT_EQ(tools().reflectVoiceFromTemporaryModel(nullptr, 0), JOB::Result_Failed);
}

TEST_F(TemporaryModelJobsTest, OnePartsArpeggioIsInitialisedAloneWithTheCommonSwitchOn) {
    Scratch scratch(tools());
    ArpeggioParameterModel* arpeggio = tools().initTemporaryArpeggioModel(scratch.model);
    // Part 3 is switched on to show that initialising part 9 alone still turns the switch off for
    // every part. The loop below would not notice this if all of them had been off before.
    arpeggio->part(3)->param8.set(1, kArpeggioSwitch, false);
    tools().initTemporaryArpeggioModel(scratch.model, true, 9, false);
    for (unsigned int p = 0; p < 16; ++p) {
        EXPECT_EQ(valueOf<unsigned char>(arpeggio->part(p)->param8, kArpeggioSwitch), 0) << p;
    }
    EXPECT_EQ(valueOf(arpeggio->common().param8, kArpeggioSwitch), 1);
    // The drum table's assign types.
    arpeggio->part(9)->param16.setCurrentIndex(0);
    EXPECT_EQ(valueOf(arpeggio->part(9)->param16, 0), 3822);
}

// The local multi is the temporary one and hides the fixture's multi(), which is why the live
// model is reached through this below.
TEST_F(TemporaryModelJobsTest, ReflectingATemporaryMultiLoadsThePartsVoicesAndMarksItEdited) {
    enter(StateTyp_GeneralMulti);
    Scratch scratch(tools());
    MultiParameterModel* multi = tools().initTemporaryMultiModel(scratch.model);
    tools().initTemporaryArpeggioModel(scratch.model);
    multi->part(6)->param8.set(44, kPartVolume, false);
    // Written into the live voice to be replaced. If reflecting did not load the part's voice, the
    // 3 would still be there at the end.
    voice(6).common.param8.set(3, kVoiceVolume, false);
    EXPECT_EQ(tools().reflectMultiFromTemporaryModel(scratch.model, 16), JOB::Result_Done);
    EXPECT_EQ(valueOf<unsigned char>(this->multi().part(6)->param8, kPartVolume), 44);
    EXPECT_EQ(valueOf<unsigned char>(additional().multi.param8, ADD::Multi_ModeEditCompare),
              EditFlag_On);
    // The part's voice was loaded (none stored: an initialised one).
    voice(6).common.param8.setCurrentIndex(kVoiceVolume);
    EXPECT_EQ(valueOf(voice(6).common.param8, kVoiceVolume), voice(6).common.param8.initial());
}

TEST_F(TemporaryModelJobsTest, AReceivedVoiceIsStoredIntoAUserBankAndNamedAfterItself) {
    Scratch scratch(tools());
    VoiceParameterModel* voice = tools().initTemporaryVoiceModel(scratch.model, 0, true);
    // A voice's data also holds reverb, chorus, the part EQ and the arpeggio, so both models are
    // initialised before the voice is stored.
    tools().initTemporaryMultiModel(scratch.model);
    tools().initTemporaryArpeggioModel(scratch.model);
    setName(voice->common.name, "Received");
    voice->common.param8.set(77, kVoiceVolume, false);
    EXPECT_EQ(tools().storeForReceivedSysExBulk(scratch.model, 0x0A, 9), JOB::Result_Done);
    // The low byte of the content number is the bulk's number, here 9, as it is 3 for the preset
    // voice at the end of this test.
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0809), "256:256:Received");

    // Loaded back at a header for that bank, the stored voice is in the model's part 0.
    Scratch loaded(tools());
    EXPECT_EQ(tools().loadForReceivedSysExBulk(loaded.model, 0x0A, 9), JOB::Result_Done);
    EXPECT_EQ(imageOf(tools().getTemporaryVoiceModel(loaded.model, 0)->common),
              imageOf(voice->common));
    // The edit buffer has nothing to load; at its footer the voice is reflected into it.
    enter(StateTyp_GeneralVoice);
    EXPECT_EQ(tools().loadForReceivedSysExBulk(loaded.model, 0x0F, 0), JOB::Result_NotHandled);
    EXPECT_EQ(tools().storeForReceivedSysExBulk(loaded.model, 0x0F, 0), JOB::Result_Done);
    EXPECT_EQ(imageOf(this->voice(0).common), imageOf(voice->common));
    // A preset bank is loaded but never stored.
    EXPECT_EQ(tools().loadForReceivedSysExBulk(loaded.model, 0x00, 3), JOB::Result_Done);
    EXPECT_EQ(tools().storeForReceivedSysExBulk(loaded.model, 0x00, 3), JOB::Result_NotHandled);
    EXPECT_TRUE(stored(ContType_Voice, 0x3F0003).empty());
}

TEST_F(TemporaryModelJobsTest, BulkTargetsAreCheckedInTheOrderOfTheirConditions) {
    struct Case {
        unsigned int state;
        unsigned char target;
        unsigned char number;
        unsigned int expected;
    };
    // Rows with the same target change one condition at a time. Target 0x0F is accepted with
    // number 0 in the voice state, out of range with number 1, and in the wrong state once a multi
    // is active. Target 0x5F likewise takes 0 and refuses 1.
    const Case cases[] = {
        {StateTyp_GeneralMulti, 0x05, 127, JOB::Result_Done},
        {StateTyp_GeneralMulti, 0x0C, 128, JOB::Result_NumberOutOfRange},
        {StateTyp_GeneralMulti, 0x08, 0, JOB::Result_Failed},
        {StateTyp_GeneralMulti, 0x60, 0, JOB::Result_Failed},
        {StateTyp_GeneralMulti, 0x0F, 0, JOB::Result_WrongState},
        {StateTyp_GeneralVoice, 0x0F, 1, JOB::Result_NumberOutOfRange},
        {StateTyp_GeneralVoice, 0x0F, 0, JOB::Result_Done},
        {StateTyp_GeneralVoice, 0x2F, 0, JOB::Result_OtherVoiceType},
        {StateTyp_GeneralVoice, 0x20, 64, JOB::Result_NumberOutOfRange},
        {StateTyp_GeneralVoice, 0x21, 1, JOB::Result_NumberOutOfRange},
        {StateTyp_GeneralVoice, 0x28, 31, JOB::Result_Done},
        {StateTyp_GeneralVoice, 0x30, 2, JOB::Result_WrongState},
        {StateTyp_GeneralVoice, 0x31, 2, JOB::Result_WrongState},
        {StateTyp_GeneralMulti, 0x30, 16, JOB::Result_NumberOutOfRange},
        {StateTyp_GeneralMulti, 0x31, 15, JOB::Result_Done},
        {StateTyp_GeneralMulti, 0x5F, 1, JOB::Result_NumberOutOfRange},
        {StateTyp_GeneralMulti, 0x5F, 0, JOB::Result_Done},
    };
    for (const Case& c : cases) {
        assistant->getGeneralStateTool()->changeState(c.state);
        // The target and number are converted to int for the message, since an unsigned char would
        // be printed as a character.
        EXPECT_EQ(tools().checkBulkCtrlTarget(c.target, c.number), c.expected)
            << std::hex << int(c.target) << " " << std::dec << int(c.number);
    }
    // Compared targets are refused.
    assistant->getGeneralStateTool()->changeState(StateTyp_GeneralMulti);
    ModelParams<unsigned char>& flags = additional().voice.part(4)->param8;
    // Number 4 is below the 16 refused above and the state is the multi one, so the refusal comes
    // from this part's flag. The flag goes through On before it is set to Compare.
    flags.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
    flags.set(EditFlag_Compare, ADD::VoicePart_ModeEditCompare, false);
    EXPECT_EQ(tools().checkBulkCtrlTarget(0x30, 4), JOB::Result_CompareOrStore);
}

// The second argument is the block's address, where 0x0E is a header and 0x0F a footer; those two
// name a target and number. The accepted header is remembered between calls, so the expectations
// build on each other and cannot be reordered.
TEST_F(TemporaryModelJobsTest, BlocksFollowTheRememberedHeaderUntilItsFooter) {
    Scratch scratch(tools());
    assistant->getGeneralStateTool()->changeState(StateTyp_GeneralMulti);
    // A multi block without a multi header.
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x36, 0, 0), JOB::Result_Failed);
    // With the header for 0x5F in place, the block 0x36 that was refused a moment ago is accepted.
    // A header does not open every address: 0x62 is not handled and 0x33 fails.
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x0E, 0x5F, 0),
              JOB::Result_Done);
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x36, 0, 0), JOB::Result_Done);
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x40, 0, 0), JOB::Result_Done);
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x62, 0, 0),
              JOB::Result_NotHandled);
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x70, 0, 0), JOB::Result_Done);
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x33, 0, 0), JOB::Result_Failed);
    // A footer of another target is refused and ends the bulk all the same.
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x0F, 0x31, 3),
              JOB::Result_OutOfRange);
    // The mismatched footer named 0x31 while the header had named 0x5F. That the multi block fails
    // again shows the header was forgotten.
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x36, 0, 0), JOB::Result_Failed);

    // A mixing voice needs room among the mixing voices.
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x0E, 0x31, 3),
              JOB::Result_Done);
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x41, 0, 0), JOB::Result_Done);
    // Fills 16 * 16 = 256 mixing voices, numbered from 0x3F8080 to 0x3F8F8F, which leaves no free
    // place.
    for (unsigned int multi = 0; multi < 16; ++multi) {
        for (unsigned int part = 0; part < 16; ++part) {
            addContent(ContType_Voice, 0x3F8080 + multi * 256 + part, "Mixing");
        }
    }
    // The same block was accepted before the voices were added and no new header came in between,
    // so room is checked with the block and not just at the header.
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x41, 0, 0),
              JOB::Result_MixingVoiceFull);
    // The refused block did not end the bulk: the footer still matches the remembered header and
    // closes it normally.
    EXPECT_EQ(tools().checkModeForReceivedSysExBulk(scratch.model, 0x0F, 0x31, 3),
              JOB::Result_Done);
}

} // namespace
} // namespace cma_test
