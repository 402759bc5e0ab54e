/*
 * Checks the jobs for system settings, user waveforms, model sizes and switching effects or
 * arpeggios off for all parts. Models are edited directly, a job or one of the content service's
 * load hooks is run, and values, messages or log lines are compared. Several tests plant a marker
 * value, such as 5 keybanks or multi number 7, and show by its survival or loss what the step
 * touched.
 */
#include "cma/assistant/ContentsWork.h"
#include "cma/jobs/system/SystemContentLayout.h"
#include "cma/jobs/system/SystemReflect.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/wave/WaveParameterModel.h"
#include "cma/tests/support/ContentJobsFixture.h"
#include "cma/tests/support/JobFixture.h"
#include "cma/tests/support/ParameterChangeMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using namespace ContSrv_vst_rack_qx;
using namespace StmcSrv_vst_rack_qx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr unsigned int kMasterTune = 0;  // system "param16"
constexpr unsigned int kLayerSwitch = 6; // system "param8"
constexpr unsigned int kEqGain = 2;      // master EQ "param8"
constexpr unsigned int kWaveKind = 1;    // element "param8"
constexpr unsigned int kKeybankTotal = 0;
constexpr unsigned int kInsertionSwitch = 54;

class SystemJobsTest : public ContentJobsTest {
protected:
    WaveParameterModel& wave() { return *models().waveform(); }
    // The waveform model reports its sizes as 1, 1 and 1, so the count is read at element(0, 0)
    // whichever part and element a job has named.
    unsigned short keybanks() {
        return valueOf(wave().element(0, 0)->common.param16, kKeybankTotal);
    }
    void setKeybanks(unsigned short count) {
        ModelParams<unsigned short>& common = wave().element(0, 0)->common.param16;
        common.setToServer(&count, kKeybankTotal, common.getRoot(), true);
    }
    // The blocks are kept in a fixed order, so two results can be compared as whole vectors.
    std::vector<Image> systemImages() {
        std::vector<Image> images{imageOf(system().system()), imageOf(system().master()),
                                  imageOf(system().sequencer())};
        for (unsigned int i = 0; i < system().getMicroTuningSum(); ++i) {
            images.push_back(imageOf(*system().microTuning(i)));
        }
        return images;
    }
};

TEST_F(SystemJobsTest, AStoredSystemIsLoadedBackWhenTheContentServiceReportsIt) {
    enter(StateTyp_GeneralMulti);
    // One value is changed in each of several blocks, so that a block left out of the store would
    // show after the load.
    system().system().param16.set(900, kMasterTune, false);
    system().system().param8.set(1, kLayerSwitch, false);
    system().master().eq.getParam8().set(40, kEqGain, false);
    setName(system().microTuning(3)->name, "Stretched");
    // Raised by hand so that the store can be seen to clear it.
    additional().utility.param8.set(1, ADD::Utility_ModeEdit, false);
    const std::vector<Image> edited = systemImages();
    bridge.clear();

    EXPECT_EQ(client->storeUtility(), JOB::Result_Done);
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].message, krqx::test::makerMessage(0x10, {0x70, 0x00, 0x07}));
    EXPECT_EQ(bridge.sent[0].origin, GroupId_UserEdit);
    EXPECT_EQ(valueOf<unsigned char>(additional().utility.param8, ADD::Utility_ModeEdit), 0);
    EXPECT_FALSE(stored(ContType_System, 0).empty());

    // Puts the settings back to initial; the assertion below confirms that there is something for
    // the load to restore.
    system().initialize(false);
    ASSERT_NE(systemImages(), edited);
    std::string path;
    ASSERT_EQ(work().getDataFilePath(ContType_System, 0, path), ContSrvResult_Success);
    // A project's system: only the settings themselves.
    additional().multi.param8.set(7, ADD::Multi_CurrentNumber, false);
    // Calls the hook directly with the path of the file just stored, in place of the content
    // service's report.
    static_cast<ContentsWork&>(work()).postLoadSystem(path.c_str(), LoadSystemType_Project);
    EXPECT_EQ(systemImages(), edited);
    EXPECT_EQ(valueOf<unsigned char>(additional().multi.param8, ADD::Multi_CurrentNumber), 7);
}

TEST_F(SystemJobsTest, AnUnreadableSystemFileLeavesTheInitialSettingsAndIsLogged) {
    system().system().param16.set(900, kMasterTune, false);
    // Created before the failing load so that its log lines are collected.
    CollectedDiagnostics diagnostics;
    std::vector<JobReceiver*> found;
    ASSERT_TRUE(assistant->getJobReceiver(EvtTyp_ReflectOfSystem, found));
    // The cast to a reference throws if the receiver is of another type, so the test fails here
    // rather than calling through a wrong object.
    auto& reflect = dynamic_cast<SystemReflect&>(*found[0]);
    EXPECT_EQ(reflect.reflectSystemContents((userRoot + "/none").c_str()),
              JOB::Result_ContentUnavailable);
    system().system().param16.setCurrentIndex(kMasterTune);
    EXPECT_EQ(valueOf(system().system().param16, kMasterTune), system().system().param16.initial());
    // Stops the test if there are fewer than two lines, since the second is indexed next.
    ASSERT_EQ(CollectedDiagnostics::lines().size(), 2u);
    EXPECT_NE(CollectedDiagnostics::lines()[1].find("( path=" + userRoot + "/none )"),
              std::string::npos);
}

TEST_F(SystemJobsTest, AWaveformReflectSendsPresetsAndEmptiesElementsOfMissingUserWaveforms) {
    enter(StateTyp_GeneralVoice);
    setKeybanks(5);
    bridge.clear();
    // The payload starts with part and element, here 0 and 3, and its last value picks the kind of
    // waveform. With 0 and 2 the 5 keybanks stay; with 1, a user waveform that does not exist,
    // they drop to 0.
    EXPECT_EQ(job(EvtTyp_ReflectOfWaveform, {0, 3, 120, 0}), JOB::Result_Done);
    EXPECT_FALSE(bridge.tg.empty());
    EXPECT_EQ(keybanks(), 5);
    EXPECT_EQ(job(EvtTyp_ReflectOfWaveform, {0, 3, 120, 2}), JOB::Result_Done);
    EXPECT_EQ(keybanks(), 5);
    EXPECT_EQ(job(EvtTyp_ReflectOfWaveform, {1, 3, 120, 1}), JOB::Result_Done);
    EXPECT_EQ(keybanks(), 0);
    // The model now points at the part and element of the last request, 1 and 3.
    EXPECT_EQ(wave().getCurrentPart(), 1u);
    EXPECT_EQ(wave().getCurrentElement(), 3u);
}

// The element tables let an element select only preset waveforms, so a reload finds no user
// waveform to check and leaves the keybanks of what plays alone, in every state.
TEST_F(SystemJobsTest, AReloadLeavesElementsThatPlayPresetWaveforms) {
    enter(StateTyp_GeneralVoice);
    voice(0).initialize(VoiceParameterModel::VoiceType_Drum, false);
    // The write of 1 does not take, as the next line shows: the kind still reads 0.
    voice(0).element(36)->param8.set(1, kWaveKind, false);
    EXPECT_EQ(valueOf<unsigned char>(voice(0).element(36)->param8, kWaveKind), 0);
    setKeybanks(5);
    // The reload is tried both ways, through the content service's hook and as a job, and the 5
    // must survive both.
    static_cast<ContentsWork&>(work()).postLoadWaveform();
    EXPECT_EQ(job(EvtTyp_UserWaveformReload, {}), JOB::Result_Done);
    EXPECT_EQ(keybanks(), 5);
}

TEST_F(SystemJobsTest, InformationJobsAnswerTheModelsSizesAndAllOffJobsSwitchEveryPart) {
    RawJobSender sender(manager.get());
    struct Case {
        unsigned int event;
        std::vector<std::uint32_t> slots;
    };
    // Each reply is the result followed by three sizes. For the multi, 16 and 2 match the 16 parts
    // and 2 audio-input parts that the other tests loop over.
    const Case cases[] = {
        {EvtTyp_GetInfoFromSystemModel, {JOB::Result_Done, 2, 8, 3}},
        {EvtTyp_GetInfoFromMultiModel, {JOB::Result_Done, 16, 2, 2}},
        {EvtTyp_GetInfoFromVoiceModel, {JOB::Result_Done, 16, 73, 2}},
        {EvtTyp_GetInfoFromWaveModel, {JOB::Result_Done, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        sender.send(c.event);
        EXPECT_EQ(sender.replySlots(), c.slots) << c.event;
        std::vector<JobReceiver*> found;
        ASSERT_TRUE(assistant->getJobReceiver(c.event, found));
        // With no place to write the sizes the job has to report failure.
        EXPECT_EQ(found[0]->execEvent(nullptr, nullptr), JOB::Result_Failed);
    }

    enter(StateTyp_GeneralMulti);
    multi().part(2)->param8.set(1, kInsertionSwitch, false);
    // Switched on together with the insertion effect so that the first job can be seen to leave
    // the arpeggio alone; only the second turns it off.
    arpeggio().part(5)->param8.set(1, ArpeggioParameterModel::PartParam_Switch, false);
    EXPECT_EQ(job(EvtTyp_ExecInsEffAllOff, {}), JOB::Result_Done);
    EXPECT_EQ(valueOf<unsigned char>(multi().part(2)->param8, kInsertionSwitch), 0);
    EXPECT_EQ(valueOf<unsigned char>(arpeggio().part(5)->param8, 0), 1);
    EXPECT_EQ(job(EvtTyp_ExecArpSwAllOff, {}), JOB::Result_Done);
    EXPECT_EQ(valueOf<unsigned char>(arpeggio().part(5)->param8, 0), 0);
}

} // namespace
} // namespace cma_test
