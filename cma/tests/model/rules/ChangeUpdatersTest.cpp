/*
 * Writes voice, wave, multi and demo numbers into the model and compares the recorded jobs and
 * posted events with exact lists. A program change takes one of two paths: with the port handed
 * over and the state machine in the voice state it is posted as an event, otherwise it goes
 * straight to the reflect job. Events come back through the handler set in the constructor, which
 * decodes them into posted.
 */
#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/tests/support/CoreModelFixture.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"
#include "syssrv/tests/support/RecordingPort.h"

using namespace CMA_vst_rack_qx;
using EvtSrv_vst_rack_qx::MemoryHolder;
using EvtSrv_vst_rack_qx::testing::RecordingPort;

namespace cma_test {
namespace {

// The served set with the program, wave, multi and demo change updaters over recording jobs, and
// a port whose "Port_CmaToMms" client receives posted events.
class ChangeUpdatersTest : public CoreModelTest {
protected:
    struct Posted {
        unsigned int type;
        std::uint32_t job;
        std::uint32_t content;
        std::uint32_t part;
        std::uint8_t flag;
        bool operator==(const Posted&) const = default;
    };

    ChangeUpdatersTest() {
        EXPECT_EQ(assistantPort.makePublic("Port_CoreModelTestAssistant"), 1u);
        EXPECT_EQ(mmsPort.connect("Port_CoreModelTestAssistant", "Port_CmaToMms"), 1u);
        // The job comes from the port's own record, so the event must be in received before the
        // handler runs. The data is read as content, part, flag, and that order has to match the
        // sender's.
        mmsPort.onReceive = [this](const char*, unsigned int type, MemoryHolder* data,
                                   MemoryHolder*) {
            Posted p{type, mmsPort.received.back().firstField, 0, 0, 0};
            data->readU32(p.content);
            data->readU32(p.part);
            data->readU8(p.flag);
            posted.push_back(p);
            return 1u;
        };
        models->initProgramChange(jobs, &states);
        models->initWaveSelectChange(jobs);
        models->initWaveNumberChange(jobs);
        models->initMultiChange(jobs, &states);
        models->initDemoChange(jobs, &states);
    }
    // The states and ports are members of this class and are destroyed before anything inherited,
    // so the models, which were given pointers to them, have to go first.
    ~ChangeUpdatersTest() override {
        models.reset();
        mmsPort.disconnect();
    }

    // The program is written last because its change starts the load, and the bank bytes must be
    // in place by then.
    void selectVoice(unsigned int part, unsigned char msb, unsigned char lsb,
                     unsigned char program) {
        ModelParams<unsigned char>& voice = multi().part(part)->voice;
        voice.set(msb, 0, false);
        voice.set(lsb, 1, false);
        voice.set(program, 2, false);
    }
    // Called by the tests themselves, so a change can also be made before the port is known. The
    // lookup by name relies on the connection made in the constructor.
    void giveMmsPort() {
        models->initMmsEventPort(&assistantPort, assistantPort.getClientPortIndex("Port_CmaToMms"));
    }

    GeneralStateManagementTool states{manager.get(), nullptr,
                                      StmcSrv_vst_rack_qx::StateTyp_GeneralVoice};
    RecordingPort assistantPort{manager.get()};
    RecordingPort mmsPort{manager.get()};
    std::vector<Posted> posted;
};

// Bank and program packed one byte each: 4128768 + 2048 + 5 = 4130821.
constexpr unsigned int content63_8_5 = 63 * 65536 + 8 * 256 + 5;

TEST_F(ChangeUpdatersTest, ProgramChangeInTheVoiceStateIsPostedToTheMmsClient) {
    giveMmsPort();
    selectVoice(2, 63, 8, 5);
    const std::vector<Posted> expected = {{71, 17, content63_8_5, 2, 1}};
    EXPECT_EQ(posted, expected);
    EXPECT_TRUE(jobs.voices.empty());
}

TEST_F(ChangeUpdatersTest, ProgramChangeIsReflectedDirectlyWithoutPortOrOutsideTheVoiceState) {
    selectVoice(2, 63, 8, 5);
    giveMmsPort();
    // The port is known by now, so it is the state alone that keeps the next change from being
    // posted. Voice 0/0 program 127 packs to plain 127.
    states.changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    selectVoice(9, 0, 0, 127);
    const std::vector<RecordingVoiceReflect::Voice> expected = {{content63_8_5, 2, true},
                                                                {127, 9, true}};
    EXPECT_EQ(jobs.voices, expected);
    EXPECT_TRUE(posted.empty());
}

TEST_F(ChangeUpdatersTest, BankChangeAloneLoadsNothing) {
    ModelParams<unsigned char>& voice = multi().part(4)->voice;
    voice.set(63, 0, false);
    voice.set(3, 1, false);
    EXPECT_TRUE(jobs.voices.empty());
}

TEST_F(ChangeUpdatersTest, ElementWaveChangesHandTheWaveformToTheReflectJob) {
    voice(5).element(3)->param16.set(100, 0, false);
    // Either write hands over the complete waveform, so the 100 stored just before appears again.
    // Force makes the write count even if 0 is already stored.
    element(5, 3).set(0, 1, true);
    voice(15).element(72)->param16.set(7, 0, false);
    // Other element parameters are not the waveform's.
    element(5, 3).set(1, 118, false);
    voice(5).element(3)->param16.set(3, 1, false);
    const std::vector<RecordingVoiceReflect::Wave> expected = {
        {100, 0, 5, 3}, {100, 0, 5, 3}, {7, 0, 15, 72}};
    EXPECT_EQ(jobs.waves, expected);
}

TEST_F(ChangeUpdatersTest, MultiAndDemoNumbersRunTheJobWithTheNewNumber) {
    AdditionalParameterModel& additional = *models->additional();
    additional.multi.param8.set(12, 0, false);
    additional.demo.param8.set(3, 0, false);
    // Index 1 is not the multi number, so this write must not add a third request.
    additional.multi.param8.set(1, 1, false);
    const std::vector<RecordingVoiceReflect::Request> expected = {{12, 1}, {3, 1}};
    EXPECT_EQ(jobs.requests, expected);
}

} // namespace
} // namespace cma_test
