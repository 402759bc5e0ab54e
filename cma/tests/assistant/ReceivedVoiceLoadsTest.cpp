/*
 * Feeds program changes and a GM on message to the assistant and checks what the multi, the voices
 * and the system hold afterwards. A test enters a state, writes values that differ from the
 * expected outcome or must survive, sends the message through select() or receiveGmOn(), and reads
 * the model back. The voice tests store a user voice first, since the bank select needs something
 * to load at that address. The helpers expect a handled result even where the mix must stay as it
 * was, so only the model values tell a load from an ignored message.
 */
#include "cma/tests/support/ContentJobsFixture.h"

#include "cma/jobs/ModelValues.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/sysex/SysExConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

constexpr unsigned int kVoiceVolume = 23; // voice common "param8"
// Multi part "param8": the switches a part receives bank selects and program changes with.
constexpr unsigned int kReceiveSwitches[] = {24, 25, 26};
// System "param8".
constexpr unsigned int kMasterVolume = 0;
constexpr unsigned int kLayerSwitch = 6;
constexpr unsigned int kFromConsole = 7;

// Program changes and GM on with the voices they load, from a real content server.
class ReceivedVoiceLoadsTest : public ContentJobsTest {
protected:
    // Returns elements 0, 1 and 2 of the part's voice block: bank MSB, bank LSB and program, in
    // the order select() takes them.
    std::vector<unsigned char> voiceOf(unsigned int part) {
        auto& voice = multi().part(part)->voice;
        return {valueOf(voice, 0), valueOf(voice, 1), valueOf(voice, 2)};
    }
    void receivesEverything(unsigned int part) {
        for (unsigned int index : kReceiveSwitches) {
            multi().part(part)->param8.set(1, index, false);
        }
    }
    // A user voice 63/9/12 whose volume is 101.
    void storeUserVoice() {
        // The voice of part 5 is only the source of the store. The fixture is left in the multi
        // state, so a test for another state has to enter it after this call.
        enter(StateTyp_GeneralMulti);
        voice(5).common.param8.set(101, kVoiceVolume, false);
        ASSERT_EQ(job(EvtTyp_StoreOfMixVoice, {5, 63, 9, 12}), JOB::Result_Done);
    }
    // The two bank bytes go first because they only wait on the part; the program change that
    // follows uses them to pick the voice.
    void select(unsigned char channel, unsigned char msb, unsigned char lsb,
                unsigned char program) {
        EXPECT_EQ(assistant->receiveControlChange(0, msb, kFromConsole, channel),
                  ReceiveResult_Handled);
        EXPECT_EQ(assistant->receiveControlChange(32, lsb, kFromConsole, channel),
                  ReceiveResult_Handled);
        EXPECT_EQ(assistant->receiveProgramChange(channel, program, kFromConsole),
                  ReceiveResult_Handled);
    }
    void receiveGmOn() {
        std::vector<unsigned char> bytes(std::begin(SYSEX_ADDRESS_GM_MODE_ON),
                                         std::end(SYSEX_ADDRESS_GM_MODE_ON));
        EXPECT_EQ(assistant->receiveSystemExclusive(static_cast<unsigned int>(bytes.size()),
                                                    bytes.data(), kFromConsole, 0),
                  ReceiveResult_Handled);
    }
    // Writes values that GM on would replace: another name, bank 63/5 on part 3, master volume 50
    // and the layer on. The program of part 3 is not touched, so a test that compares the whole
    // voice has to read that element back.
    void prepareMix() {
        setName(multi().common.name, "Mine");
        multi().part(3)->voice.set(63, 0, false);
        multi().part(3)->voice.set(5, 1, false);
        system().system().param8.set(50, kMasterVolume, false);
        system().system().param8.set(1, kLayerSwitch, false);
    }
};

TEST_F(ReceivedVoiceLoadsTest, ABankSelectAndProgramChangeLoadTheStoredVoiceInTheMultiState) {
    storeUserVoice();
    receivesEverything(7);
    // Starts from 3, so a volume of 101 at the end must come from the stored voice and not from an
    // earlier value.
    voice(7).common.param8.set(3, kVoiceVolume, false);
    select(7, 63, 9, 12);
    EXPECT_EQ(voiceOf(7), (std::vector<unsigned char>{63, 9, 12}));
    EXPECT_EQ(valueOf(voice(7).common.param8, kVoiceVolume), 101);
}

TEST_F(ReceivedVoiceLoadsTest, ABankSelectAndProgramChangeLoadTheStoredVoiceInTheVoiceState) {
    storeUserVoice();
    enter(StateTyp_GeneralVoice);
    voice(0).common.param8.set(3, kVoiceVolume, false);
    select(0, 63, 9, 12);
    EXPECT_EQ(voiceOf(0), (std::vector<unsigned char>{63, 9, 12}));
    EXPECT_EQ(valueOf(voice(0).common.param8, kVoiceVolume), 101);
}

// GM on initialises the mix as GM: the GM bank on every part, GM drums on part 10, the master
// volume up and the layer off.
TEST_F(ReceivedVoiceLoadsTest, GmOnResetsTheMix) {
    for (unsigned int state : {StateTyp_GeneralMulti, StateTyp_GeneralDemo}) {
        SCOPED_TRACE(state);
        enter(state);
        // Runs again for each state, because the first pass leaves the mix already initialised and
        // the second would otherwise prove nothing.
        prepareMix();
        receiveGmOn();
        EXPECT_EQ(CMA_vst_rack_qx::nameOf(multi().common.name), "GM");
        for (unsigned int part = 0; part < 16; ++part) {
            // Parts count from 0 here, so index 9 is part 10 and expects 127/0/0, while the other
            // fifteen expect 0/0/0.
            const unsigned char msb = part == 9 ? 127 : 0;
            EXPECT_EQ(voiceOf(part), (std::vector<unsigned char>{msb, 0, 0})) << part;
        }
        EXPECT_EQ(valueOf(system().system().param8, kMasterVolume), 127);
        EXPECT_EQ(valueOf(system().system().param8, kLayerSwitch), 0);
    }
}

// A mix that is compared, or kept for a store's comparison, and the voice state take no GM on.
TEST_F(ReceivedVoiceLoadsTest, GmOnLeavesAComparedMixAndTheVoiceStateAlone) {
    enter(StateTyp_GeneralMulti);
    auto& flags = additional().multi.param8;
    // Each entry puts one hold on the mix when called with true and lifts it with false, so the
    // loop can run the same check for all three.
    const std::function<void(bool)> holds[] = {
        [&](bool on) {
            flags.set(on ? EditFlag_On : EditFlag_Off, ADD::Multi_StoreCompareFlag, false);
        },
        [&](bool on) {
            auto& part = additional().voice.part(4)->param8;
            // On is written before Compare, so the flag passes through the edited state first;
            // lifting the hold returns it to On, not Off.
            part.set(EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
            part.set(on ? EditFlag_Compare : EditFlag_On, ADD::VoicePart_ModeEditCompare, false);
        },
        [&](bool on) {
            flags.set(EditFlag_On, ADD::Multi_ModeEditCompare, false);
            flags.set(on ? EditFlag_Compare : EditFlag_On, ADD::Multi_ModeEditCompare, false);
        },
    };
    for (const auto& hold : holds) {
        // The mix is written before the hold is set and read after it is lifted, so the checks see
        // the mix itself once the comparison is over.
        prepareMix();
        hold(true);
        receiveGmOn();
        hold(false);
        EXPECT_EQ(CMA_vst_rack_qx::nameOf(multi().common.name), "Mine");
        EXPECT_EQ(valueOf(system().system().param8, kMasterVolume), 50);
    }
    enter(StateTyp_GeneralVoice);
    prepareMix();
    receiveGmOn();
    EXPECT_EQ(valueOf(system().system().param8, kMasterVolume), 50);
    // Bank 63/5 must survive. The third element is compared with itself because prepareMix() sets
    // no program.
    EXPECT_EQ(voiceOf(3), (std::vector<unsigned char>{63, 5, valueOf(multi().part(3)->voice, 2)}));
}

} // namespace
} // namespace cma_test
