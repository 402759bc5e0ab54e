/*
 * Checks how the content work reacts to loads and to a new current multi: it applies the system's
 * power-on mode, passes the multi number to the content service and leaves preset arpeggio
 * settings alone. The state decides the effect, so each test enters one before it acts. The
 * outcome is read from the edit models, from the additional model or from the file path the
 * content service builds.
 */
#include "cma/assistant/ContentsWork.h"
#include "cma/tests/support/ContentJobsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace ContSrv_vst_rack_qx;
using namespace StmcSrv_vst_rack_qx;
using ::testing::IsEmpty;

constexpr unsigned int kPowerOnMode = 23;  // system "param8"
constexpr unsigned int kAssignTypeSf1 = 0; // arpeggio part "param16"

// Every value handed to it, by block.
class ValueLog : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned short> {
public:
    void update(ModelSrv_vst_rack_qx::ModelPart*, const unsigned short& value,
                unsigned int index) override {
        // Values of other indexes would blur the later check that a reload sends no assign type
        // again.
        if (index == kAssignTypeSf1) {
            values.push_back(value);
        }
    }
    std::vector<unsigned short> values;
};

class ContentsWorkTest : public ContentJobsTest {
protected:
    ContentsWork& contents() { return static_cast<ContentsWork&>(work()); }
    // Stores the system with the power-on mode and reports it loaded from the factory set.
    void loadSystemWithPowerOnMode(unsigned char mode) {
        system().system().param8.set(mode, kPowerOnMode, false);
        // Stored first, because the load is reported with the path of the system's file. A failed
        // ASSERT leaves this helper but not the calling test.
        ASSERT_EQ(job(EvtTyp_StoreOfSystem, {}), JOB::Result_Done);
        std::string path;
        ASSERT_EQ(work().getDataFilePath(ContType_System, 0, path), ContSrvResult_Success);
        contents().postLoadSystem(path.c_str(), LoadSystemType_Factory);
    }
    unsigned char partVoice(unsigned int index) { return valueOf(multi().part(0)->voice, index); }
    unsigned char multiParam(unsigned int index) {
        return valueOf<unsigned char>(additional().multi.param8, index);
    }
    std::string mixingVoicePath(unsigned char program) {
        std::string path;
        // 0x3F3C00 is bank 63/60, the mixing voices; adding the program fills the low byte, so
        // program 1 gives 0x3F3C01.
        work().getDataFilePath(ContType_Voice, 0x3F3C00 + program, path);
        return path;
    }
};

TEST_F(ContentsWorkTest, APowerOnVoiceModeSelectsItsBankVoiceAfterALoadInTheVoiceState) {
    enter(StateTyp_GeneralVoice);
    // A program other than 0, so that the 0 read after the load shows that a voice was selected.
    multi().part(0)->voice.set(5, 2, false);
    loadSystemWithPowerOnMode(2);
    EXPECT_EQ(partVoice(0), 63);
    EXPECT_EQ(partVoice(1), 0);
    EXPECT_EQ(partVoice(2), 0);

    // A trigger is no load: the voice state keeps its voice.
    multi().part(0)->voice.set(7, 2, false);
    system().system().param8.set(3, kPowerOnMode, false);
    additional().utility.param8.set(1, ADD::Utility_PowerOnModeTrigger, true);
    EXPECT_EQ(partVoice(2), 7);
}

TEST_F(ContentsWorkTest, OutsideTheVoiceStateAVoiceModeNamesTheVoiceTheVoiceStateStartsWith) {
    enter(StateTyp_GeneralMulti);
    // Mode 1 names voice 63/8/0. It waits in the additional model while the multi state stays, and
    // entering the voice state brings it to the part.
    loadSystemWithPowerOnMode(1);
    EXPECT_EQ(assistant->currentState(), StateTyp_GeneralMulti);
    EXPECT_EQ(valueOf<unsigned char>(additional().voice.param8, ADD::Voice_BankSelectMsb), 63);
    EXPECT_EQ(valueOf<unsigned char>(additional().voice.param8, ADD::Voice_BankSelectLsb), 8);
    EXPECT_EQ(valueOf<unsigned char>(additional().voice.param8, ADD::Voice_ProgramNumber), 0);
    enter(StateTyp_GeneralVoice);
    EXPECT_EQ(partVoice(1), 8);
}

TEST_F(ContentsWorkTest, APowerOnMultiModeMakesTheCurrentMultiTheSelectedOne) {
    enter(StateTyp_GeneralMulti);
    // Current starts at 6 and the other two at 9, so three equal values after the load cannot be
    // left over from before.
    additional().multi.param8.set(6, ADD::Multi_CurrentNumber, false);
    additional().multi.param8.set(9, ADD::Multi_ProgramNumber, false);
    additional().multi.param8.set(9, ADD::Multi_MidiOutNumber, false);
    loadSystemWithPowerOnMode(0);
    const unsigned char current = multiParam(ADD::Multi_CurrentNumber);
    EXPECT_NE(current, 6); // reset by the factory load
    EXPECT_EQ(multiParam(ADD::Multi_ProgramNumber), current);
    EXPECT_EQ(multiParam(ADD::Multi_MidiOutNumber), current);
}

TEST_F(ContentsWorkTest, TheCurrentMultiReachesTheContentServiceOnlyInTheMultiState) {
    enter(StateTyp_GeneralVoice);
    const std::string before = mixingVoicePath(1);
    additional().multi.param8.set(5, ADD::Multi_CurrentNumber, false);
    EXPECT_EQ(mixingVoicePath(1), before);
    enter(StateTyp_GeneralMulti);
    // 6 and not 5, which the model already holds. The new path contains 3F8681, where 86 carries
    // the multi 6 and 81 the program 1.
    additional().multi.param8.set(6, ADD::Multi_CurrentNumber, false);
    // The edit buffer's mixing voices are now those of multi 6.
    EXPECT_NE(mixingVoicePath(1).find("3F8681"), std::string::npos) << mixingVoicePath(1);
}

// The parts' assign types are ranged by the preset arpeggios (below the user arpeggios, which
// count from 8192), so a reload finds nothing of its own to send again.
TEST_F(ContentsWorkTest, AReloadedArpeggioLeavesPresetAssignTypesAlone) {
    enter(StateTyp_GeneralVoice);
    ValueLog log;
    arpeggio().part(0)->param16.subscribe(&log, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);
    arpeggio().part(0)->param16.set(8192, kAssignTypeSf1, false);
    EXPECT_LT(valueOf(arpeggio().part(0)->param16, kAssignTypeSf1), 8192);
    // Drops what the capped 8192 above sent, so that the log shows the reload alone.
    log.values.clear();
    contents().postLoadArpeggio();
    EXPECT_THAT(log.values, IsEmpty());
    // log is local and dies before the fixture's model, which must not keep a pointer to it.
    arpeggio().part(0)->param16.unsubscribe(&log, false);
}

} // namespace
} // namespace cma_test
