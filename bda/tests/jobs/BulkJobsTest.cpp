// The bulk jobs, sent as job events through the client interface: what is being edited leaves as
// the runs a request gives, under the device number in force, and the whole instrument's list is
// armed and stepped through.
#include "bda/jobs/JobBulkBDA.h"
#include "bda/tests/support/BulkDumpFixture.h"

#include "cma/jobs/JobEvents.h"
#include "cma/tests/support/JobFixture.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace {

using namespace BDA_vst_rack_qx;
using namespace CMA_vst_rack_qx::BDA_vst_rack_qx;
using bda_test::Bytes;
using CMA_vst_rack_qx::JOB::Result_Done;
using CMA_vst_rack_qx::JOB::Result_Failed;

constexpr unsigned int FlagIndex = CMA_vst_rack_qx::ADD::Utility_AllBulkTransmissionFlag;

class BulkJobsTest : public bda_test::BulkDumpTest {
protected:
    // A run is counted whole: messages includes the header dump at the front and the footer dump
    // at the back.
    struct Run {
        unsigned int event;
        unsigned int state;
        std::uint8_t mid;
        std::size_t messages;
    };

    unsigned char bulkReceiveSwitch() {
        return cma_test::valueOf(system().system().param8, BulkReceiveSwitchIndex);
    }
    unsigned char allBulkFlag() {
        return cma_test::valueOf(additional().utility.param8, FlagIndex);
    }
    JobAllBulkBDA& allBulk() { return *bda->getAllBulkJob(); }
};

// Each round sets the mode and voice the run needs, sends the job with the receive switch off,
// then asks for the same run by a request message with the switch on. The two runs have to match,
// so a change to one path alone shows up here.
TEST_F(BulkJobsTest, EachEditJobSendsItsRunUnderTheDeviceNumberWithTheSwitchAsItWas) {
    const Run runs[] = {
        {CMA_vst_rack_qx::EvtTyp_JobNormalVoiceBulk, StmcSrv_vst_rack_qx::StateTyp_GeneralVoice,
         0x0F, 26},
        {CMA_vst_rack_qx::EvtTyp_JobDrumVoiceBulk, StmcSrv_vst_rack_qx::StateTyp_GeneralVoice, 0x2F,
         83},
        {CMA_vst_rack_qx::EvtTyp_JobMixBulk, StmcSrv_vst_rack_qx::StateTyp_GeneralMulti, 0x5F, 41},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.event);
        enter(run.state);
        // The drum run needs a drum voice in part 0, so the voice is made one before the job is
        // sent.
        if (run.mid == 0x2F) {
            voice(0).initialize(CMA_vst_rack_qx::VoiceParameterModel::VoiceType_Drum, false);
        }
        setSystem(DeviceNumberIndex, 3);
        setSystem(BulkReceiveSwitchIndex, 0);
        // Both bridges are emptied after the setup, so that what they hold later comes from the
        // job alone.
        bridge.clear();
        bdaBridge.sent.clear();
        EXPECT_EQ(job(run.event, {}), Result_Done);
        // A copy, because the bridge's own list is cleared before the request's run is recorded in
        // it.
        const std::vector<bda_test::RecordingBulkBridge::Sent> sent(bdaBridge.sent.begin(),
                                                                    bdaBridge.sent.end());
        ASSERT_EQ(sent.size(), run.messages);
        for (const auto& s : sent) {
            EXPECT_EQ(s.message[2], 0x03);
            EXPECT_EQ(s.port, DevicePort_Jobs);
        }
        // Header and footer carry no data. For mid 0x0F the header is F0 43 03 7F 03 00 00 0E 0F
        // 00 63 F7: the address adds up to 0x1D, and 0x63 brings that to 0x80.
        EXPECT_EQ(sent.front().message, bda_test::bulkDump(3, 0x0E, run.mid, 0x00, {}));
        EXPECT_EQ(sent.back().message, bda_test::bulkDump(3, 0x0F, run.mid, 0x00, {}));
        EXPECT_EQ(bulkReceiveSwitch(), 0);
        // The switch was turned on for the request inside the editor only.
        EXPECT_TRUE(bridge.sent.empty());

        // Byte for byte the run a request of the console gets.
        setSystem(BulkReceiveSwitchIndex, 1);
        bdaBridge.sent.clear();
        ASSERT_EQ(receive(bda_test::bulkRequest(3, 0x0E, run.mid, 0x00)), BulkMsgType_BulkRequest);
        // An assertion rather than an expectation, since the loop below indexes both lists by the
        // size of one.
        ASSERT_EQ(bdaBridge.sent.size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(bdaBridge.sent[i].message, sent[i].message) << i;
        }
    }
}

// Two refusals that differ in their result: a wrong mode still ends in Result_Done with a posted
// message, while a device number that is off ends in Result_Failed.
TEST_F(BulkJobsTest, AJobOutsideItsModeOrWithoutADeviceNumberSendsNothing) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    // Drops the ids posted while the mode was entered, so that the check below sees those of the
    // job.
    posted.take();
    // The assistant took the request and refused its run: the job did its part.
    EXPECT_EQ(job(CMA_vst_rack_qx::EvtTyp_JobMixBulk, {}), Result_Done);
    EXPECT_TRUE(bdaBridge.sent.empty());
    const std::vector<unsigned short> ids = posted.take();
    EXPECT_NE(std::find(ids.begin(), ids.end(), MessageId_WrongModeOrVoiceType), ids.end());

    // 17 is 0x11, which does not fit the low nibble that carries the device number in a message.
    setSystem(DeviceNumberIndex, 17);
    for (unsigned int event :
         {CMA_vst_rack_qx::EvtTyp_JobMixBulk, CMA_vst_rack_qx::EvtTyp_JobNormalVoiceBulk,
          CMA_vst_rack_qx::EvtTyp_JobDrumVoiceBulk, CMA_vst_rack_qx::EvtTyp_JobAllBulk}) {
        SCOPED_TRACE(event);
        EXPECT_EQ(job(event, {}), Result_Failed);
        // take() empties the list in each round, so equality here means that each job posts this
        // id once and no other.
        EXPECT_EQ(posted.take(), std::vector<unsigned short>{MessageId_DeviceNumberOff});
    }
    EXPECT_TRUE(bdaBridge.sent.empty());
    EXPECT_EQ(allBulkFlag(), 0);
    EXPECT_FALSE(allBulk().isRunning());
}

TEST_F(BulkJobsTest, TheAllBulkJobArmsTheWholeInstrumentsListAndStepsThroughIt) {
    // The size is asserted before any entry is read. The checked places fit 3 x 128 = 384
    // requests, then 32 up to 416, then sixteen times 128 up to 2464 and another 128 up to 2592.
    const std::vector<JobAllBulkBDA::Request>& list = allBulk().getRequests();
    ASSERT_EQ(list.size(), 2609u);
    // A request has its address in bytes 5 to 7. A dump has it in bytes 7 to 9, after the two
    // count bytes.
    const auto address = [&](std::size_t i) { return Bytes{list[i][5], list[i][6], list[i][7]}; };
    EXPECT_EQ(address(0), (Bytes{0x0C, 0x0A, 0x00}));
    EXPECT_EQ(address(1), (Bytes{0x0C, 0x0B, 0x00}));
    EXPECT_EQ(address(3), (Bytes{0x0C, 0x0A, 0x01}));
    EXPECT_EQ(address(384), (Bytes{0x0C, 0x28, 0x00}));
    EXPECT_EQ(address(416), (Bytes{0x0C, 0x10, 0x00}));
    EXPECT_EQ(address(416 + 128), (Bytes{0x0C, 0x11, 0x00}));
    EXPECT_EQ(address(2464), (Bytes{0x0C, 0x50, 0x00}));
    EXPECT_EQ(address(2592), (Bytes{0x0C, 0x7F, 0x00}));
    EXPECT_EQ(address(2593), (Bytes{0x71, 0x00, 0x00}));
    EXPECT_EQ(address(2601), (Bytes{0x71, 0x0A, 0x00}));
    EXPECT_EQ(address(2604), (Bytes{0x71, 0x09, 0x00}));
    EXPECT_EQ(address(2607), (Bytes{0x71, 0x21, 0x00}));
    EXPECT_EQ(address(2608), (Bytes{0x11, 0x01, 0x00}));

    // Idle at first: a step only says so and keeps the flag down.
    EXPECT_FALSE(allBulk().isRunning());
    {
        cma_test::CollectedDiagnostics diagnostics;
        allBulk().transmitAllBulk();
        EXPECT_EQ(diagnostics.lines().back(), "error : iterator indicates end !\n");
    }
    EXPECT_EQ(allBulkFlag(), 0);

    setSystem(DeviceNumberIndex, 4);
    EXPECT_EQ(job(CMA_vst_rack_qx::EvtTyp_JobAllBulk, {}), Result_Done);
    // The job arms the list and leaves the position at 0; it takes a call of transmitAllBulk to
    // send the first message and move on to 1.
    EXPECT_EQ(allBulkFlag(), 1);
    ASSERT_TRUE(allBulk().isRunning());
    EXPECT_EQ(allBulk().getPosition(), 0u);
    allBulk().transmitAllBulk();
    EXPECT_EQ(allBulk().getPosition(), 1u);
    ASSERT_EQ(bdaBridge.sent.size(), 1u);
    // The two count bytes are compared with themselves, so the check holds whatever the length of
    // the data. The address is that of the list's first request.
    EXPECT_EQ(Bytes(bdaBridge.sent[0].message.begin(), bdaBridge.sent[0].message.begin() + 10),
              (Bytes{0xF0, 0x43, 0x04, 0x7F, 0x03, bdaBridge.sent[0].message[5],
                     bdaBridge.sent[0].message[6], 0x0C, 0x0A, 0x00}));
    // Asked again while it runs, nothing changes.
    EXPECT_EQ(job(CMA_vst_rack_qx::EvtTyp_JobAllBulk, {}), Result_Done);
    EXPECT_EQ(allBulk().getPosition(), 1u);

    // The flag set to 0 from anywhere stops it; to 1, it starts over.
    additional().utility.param8.set(0, FlagIndex, false);
    // The job watches the flag in the model, so a plain write to the parameter is enough to stop
    // or start it. The position was 1 before, so 0 after the restart shows that the list begins
    // anew.
    EXPECT_FALSE(allBulk().isRunning());
    additional().utility.param8.set(1, FlagIndex, false);
    EXPECT_EQ(allBulk().getPosition(), 0u);
}

} // namespace
