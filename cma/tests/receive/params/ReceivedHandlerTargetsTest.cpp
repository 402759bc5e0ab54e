/*
 * Calls one handler after another straight through parameterChange and request, with no address
 * tree in between, and proves that the address leads to the intended parameter block. A table row
 * gives the handler, the message address, the state to be in, and the block and index where the
 * value should land. The test sets the state, builds the handler and passes the block to check,
 * whose recorder listens on the expected block, so a write to a wrong block shows up as a missing
 * call. The same recorder then has to see the request answered under a different origin.
 */
#include "cma/effects/BlockNode.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/receive/params/ReceivedArpeggioHandlers.h"
#include "cma/receive/params/ReceivedMultiHandlers.h"
#include "cma/receive/params/ReceivedSystemHandlers.h"
#include "cma/receive/params/ReceivedVoiceHandlers.h"
#include "cma/receive/params/RecevedMultiPartParam8.h"
#include "cma/receive/params/RecevedMultiPartVoice.h"
#include "cma/receive/params/RecevedSystemParam16.h"
#include "cma/receive/params/RecevedSystemParam8.h"
#include "cma/receive/params/RecevedVoiceCommonParam8.h"
#include "cma/receive/params/RecevedVoiceElementParam8.h"
#include "cma/tests/support/ReceivedParamFixture.h"

#include <array>
#include <functional>
#include <memory>
#include <variant>

namespace cma_test {
namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

using Block = std::variant<ModelParams<unsigned char>*, ModelParams<unsigned short>*>;

// One handler of every kind, the address it is called with and the block it must reach.
struct Target {
    const char* name;
    // Creates the handler with new; the caller owns it.
    std::function<MIDIBase*()> make;
    // High, middle and low address byte, as the handler receives them. For part handlers in the
    // multi state the middle byte says which part is meant, for example 0x09 for part(9).
    std::array<std::uint8_t, 3> address;
    // Count of data bytes before the closing F7, equal to the size given to the leaf. It must be
    // at least 1, because check writes at size - 1, and at most 7, so that F7 still fits into the
    // eight bytes of data.
    std::uint8_t size;
    // State set before the handler is called; the ForVoiceMode forms are listed with the voice
    // state and their plain counterparts with the multi state.
    unsigned int state;
    // Looked up only when the row runs, after the state has been set. The result is a variant
    // because blocks hold either unsigned char or unsigned short values, and the pointer inside
    // selects the matching recorder type.
    std::function<Block()> block;
    // Index of the parameter inside the block, not its low address byte: the "multi part" row has
    // index 11 at low byte 0x0E.
    unsigned int index;
};

// Index and size are captured by value, because the returned function is called after this one has
// ended. Each call yields a new handler.
template <typename Leaf> std::function<MIDIBase*()> leaf(std::uint32_t index, std::uint8_t size) {
    return [=] { return new Leaf(index, size); };
}

class ReceivedHandlerTargets : public ReceivedParamTest {
protected:
    // Calls the handler with a change and a request; the block's recorder must see the change
    // written into the parameter and the request answered from it.
    template <typename T> void check(const Target& t, ModelParams<T>& block, MIDIBase& handler) {
        // The recorder notes the origin in force at a call, which is how a received change and a
        // request answer are told apart below.
        Recorder<T> recorder(assistant.groups());
        block.subscribe(&recorder, false, ModelPartIndex_All);
        // Zero at first, then 1 in the last data byte: size 1 gives 01 F7, size 2 gives 00 01 F7
        // and size 4 gives 00 00 00 01 F7. A 1 in the last place stays 1 whether a field joins its
        // bytes by seven bits or by four.
        std::array<std::uint8_t, 8> data{};
        data[t.size - 1u] = 0x01;
        data[t.size] = 0xF7;
        // setup puts the console origin in force and returns ends it, so the two must stay paired
        // around the call; without them the origin comparison below would not match.
        assistant.groups().setup(kFromConsole);
        EXPECT_EQ(handler.parameterChange(&assistant, t.address.data(), data.data()),
                  ReceiveResult_Handled)
            << t.name;
        assistant.groups().returns();
        // A write may cause further calls, for instance for parameters that depend on it, so one
        // match of index and origin is enough and its place in the list does not matter.
        bool written = false;
        for (const auto& call : recorder.calls)
            written = written || (call.index == t.index && call.origin == kFromConsole);
        EXPECT_TRUE(written) << t.name;

        // Drops the calls of the change, so that the count below is the request's alone.
        recorder.calls.clear();
        assistant.groups().setup(GroupId_RequestAnswer);
        // A request carries no data: the handler gets the address only and has the block report
        // the value it holds.
        EXPECT_EQ(handler.request(&assistant, t.address.data()), ReceiveResult_Handled) << t.name;
        assistant.groups().returns();
        // Stricter than for the change: a request reports the one parameter asked for. It is an
        // ASSERT because the next lines read calls[0], which an empty list does not have.
        ASSERT_EQ(recorder.calls.size(), 1u) << t.name;
        EXPECT_EQ(recorder.calls[0].index, t.index) << t.name;
        EXPECT_EQ(recorder.calls[0].origin, GroupId_RequestAnswer) << t.name;
        block.unsubscribe(&recorder, false);
    }
};

// A handler that wrote to a sibling block, for instance insertion B instead of A, could still
// return Handled; the recorder on the expected block is what reveals it.
TEST_F(ReceivedHandlerTargets, EveryHandlerReachesItsOwnBlock) {
    const unsigned int M = StateTyp_GeneralMulti;
    const unsigned int V = StateTyp_GeneralVoice;
    // Short accessors for the table. The rows capture them by reference, so the table must not
    // outlive this function.
    auto mp = [this] { return models->multi(); };
    auto vc = [this] { return models->voice(0); };
    auto sy = [this] { return models->system(); };
    auto ar = [this] { return models->arpeggio(); };
    // The addresses are chosen to tell instances apart: 37 09 must reach part(9), 38 06 arpeggio
    // part(6), 00 35 microTuning(5), 00 62 quickSetup(2) and 47 48 element(72), 0x48 being 72. The
    // ForVoiceMode rows for a part carry no part number and go to part 0. The low byte separates
    // the 8-bit and 16-bit blocks of one effect: 36 01 23 lies in the first, 36 01 02 in the
    // second.
    const Target targets[] = {
        {"multi common",
         leaf<RecevedMultiCommonParam8>(2, 1),
         {0x36, 0x00, 0x1E},
         1,
         M,
         [&]() -> Block { return &mp()->common.param8; },
         2},
        {"multi reverb 8",
         leaf<RecevedMultiReverbParam8>(0, 1),
         {0x36, 0x01, 0x23},
         1,
         M,
         [&]() -> Block { return &mp()->reverb.getParam8(); },
         0},
        {"multi reverb 16",
         leaf<RecevedMultiReverbParam16>(4, 1),
         {0x36, 0x01, 0x02},
         1,
         M,
         [&]() -> Block { return &mp()->reverb.getParam16(); },
         4},
        {"multi chorus 8",
         leaf<RecevedMultiChorusParam8>(0, 1),
         {0x36, 0x02, 0x23},
         1,
         M,
         [&]() -> Block { return &mp()->chorus.getParam8(); },
         0},
        {"multi chorus 16",
         leaf<RecevedMultiChorusParam16>(4, 1),
         {0x36, 0x02, 0x02},
         1,
         M,
         [&]() -> Block { return &mp()->chorus.getParam16(); },
         4},
        {"multi master EQ",
         leaf<RecevedMultiMasterEqParam8>(0, 1),
         {0x36, 0x10, 0x00},
         1,
         M,
         [&]() -> Block { return &mp()->masterEq.getParam8(); },
         0},
        {"multi master effect 8",
         leaf<RecevedMultiMasterEffParam8>(0, 1),
         {0x36, 0x11, 0x23},
         1,
         M,
         [&]() -> Block { return &mp()->masterEffect.getParam8(); },
         0},
        {"multi master effect 16",
         leaf<RecevedMultiMasterEffParam16>(4, 1),
         {0x36, 0x11, 0x02},
         1,
         M,
         [&]() -> Block { return &mp()->masterEffect.getParam16(); },
         4},
        {"multi insertion A",
         leaf<RecevedMultiInsertionAParam16>(4, 1),
         {0x36, 0x03, 0x02},
         1,
         M,
         [&]() -> Block { return &mp()->insertion.block(0)->getParam16(); },
         4},
        {"multi insertion B",
         leaf<RecevedMultiInsertionBParam16>(4, 1),
         {0x36, 0x04, 0x02},
         1,
         M,
         [&]() -> Block { return &mp()->insertion.block(1)->getParam16(); },
         4},
        {"multi part voice",
         leaf<RecevedMultiPartVoice>(2, 1),
         {0x37, 0x09, 0x03},
         1,
         M,
         [&]() -> Block { return &mp()->part(9)->voice; },
         2},
        {"multi part",
         leaf<RecevedMultiPartParam8>(11, 1),
         {0x37, 0x09, 0x0E},
         1,
         M,
         [&]() -> Block { return &mp()->part(9)->param8; },
         11},
        {"multi part EQ",
         leaf<RecevedMultiPartEqParam8>(1, 1),
         {0x37, 0x03, 0x33},
         1,
         M,
         [&]() -> Block { return &mp()->part(3)->eq.param8; },
         1},
        {"multi audio input",
         leaf<RecevedMultiAudioInPartParam8>(1, 1),
         {0x39, 0x41, 0x01},
         1,
         M,
         [&]() -> Block { return &mp()->audioInputPart(1)->param8; },
         1},
        {"voice reverb 8",
         leaf<RecevedMultiReverbParam8ForVoiceMode>(0, 1),
         {0x40, 0x01, 0x23},
         1,
         V,
         [&]() -> Block { return &mp()->reverb.getParam8(); },
         0},
        {"voice reverb 16",
         leaf<RecevedMultiReverbParam16ForVoiceMode>(4, 1),
         {0x40, 0x01, 0x02},
         1,
         V,
         [&]() -> Block { return &mp()->reverb.getParam16(); },
         4},
        {"voice chorus 8",
         leaf<RecevedMultiChorusParam8ForVoiceMode>(0, 1),
         {0x46, 0x02, 0x23},
         1,
         V,
         [&]() -> Block { return &mp()->chorus.getParam8(); },
         0},
        {"voice chorus 16",
         leaf<RecevedMultiChorusParam16ForVoiceMode>(4, 1),
         {0x46, 0x02, 0x02},
         1,
         V,
         [&]() -> Block { return &mp()->chorus.getParam16(); },
         4},
        {"voice part EQ",
         leaf<RecevedMultiPartEqParam8ForVoiceMode>(1, 1),
         {0x40, 0x00, 0x2F},
         1,
         V,
         [&]() -> Block { return &mp()->part(0)->eq.param8; },
         1},
        {"voice arpeggio common 8",
         leaf<RecevedArpeggioCommonParam8ForVoiceMode>(6, 1),
         {0x40, 0x30, 0x00},
         1,
         V,
         [&]() -> Block { return &ar()->common().param8; },
         6},
        {"voice arpeggio common 16",
         leaf<RecevedArpeggioCommonParam16ForVoiceMode>(0, 2),
         {0x40, 0x30, 0x01},
         2,
         V,
         [&]() -> Block { return &ar()->common().param16; },
         0},
        {"voice arpeggio part 8",
         leaf<RecevedArpeggioPartParam8ForVoiceMode>(3, 1),
         {0x40, 0x30, 0x13},
         1,
         V,
         [&]() -> Block { return &ar()->part(0)->param8; },
         3},
        {"voice arpeggio part 16",
         leaf<RecevedArpeggioPartParam16ForVoiceMode>(0, 2),
         {0x46, 0x30, 0x45},
         2,
         V,
         [&]() -> Block { return &ar()->part(0)->param16; },
         0},
        {"voice arpeggio part flag",
         leaf<RecevedArpeggioPartFlagParam8ForVoiceMode>(0, 1),
         {0x40, 0x30, 0x60},
         1,
         V,
         [&]() -> Block { return &ar()->partFlag(0)->param8; },
         0},
        {"voice common",
         leaf<RecevedVoiceCommonParam8>(5, 1),
         {0x40, 0x00, 0x1F},
         1,
         V,
         [&]() -> Block { return &vc()->common.param8; },
         5},
        {"voice element 8",
         leaf<RecevedVoiceElementParam8>(1, 1),
         {0x41, 0x02, 0x01},
         1,
         V,
         [&]() -> Block { return &vc()->element(2)->param8; },
         1},
        {"voice element 16",
         leaf<RecevedVoiceElementParam16>(0, 2),
         {0x47, 0x48, 0x06},
         2,
         V,
         [&]() -> Block { return &vc()->element(72)->param16; },
         0},
        {"voice insertion connection",
         leaf<RecevedVoiceInsertionParam8>(0, 1),
         {0x40, 0x00, 0x4E},
         1,
         V,
         [&]() -> Block { return &vc()->insertion.param8; },
         0},
        {"voice insertion L",
         leaf<RecevedVoiceInsertionParam16>(4, 1),
         {0x40, 0x05, 0x02},
         1,
         V,
         [&]() -> Block { return &vc()->insertion.param16; },
         4},
        {"voice insertion A",
         leaf<RecevedVoiceInsertionAParam16>(4, 1),
         {0x40, 0x03, 0x02},
         1,
         V,
         [&]() -> Block { return &vc()->insertion.blocks[0].getParam16(); },
         4},
        {"voice insertion B",
         leaf<RecevedVoiceInsertionBParam16>(4, 1),
         {0x40, 0x04, 0x02},
         1,
         V,
         [&]() -> Block { return &vc()->insertion.blocks[1].getParam16(); },
         4},
        {"voice audition 8",
         leaf<RecevedVoiceAuditionParam8>(0, 1),
         {0x40, 0x07, 0x02},
         1,
         V,
         [&]() -> Block { return &vc()->audition.param8; },
         0},
        {"voice audition 16",
         leaf<RecevedVoiceAuditionParam16>(0, 2),
         {0x40, 0x07, 0x00},
         2,
         V,
         [&]() -> Block { return &vc()->audition.param16; },
         0},
        {"arpeggio common 8",
         leaf<RecevedArpeggioCommonParam8>(0, 1),
         {0x36, 0x30, 0x03},
         1,
         M,
         [&]() -> Block { return &ar()->common().param8; },
         0},
        {"arpeggio common 16",
         leaf<RecevedArpeggioCommonParam16>(0, 2),
         {0x36, 0x30, 0x01},
         2,
         M,
         [&]() -> Block { return &ar()->common().param16; },
         0},
        {"arpeggio part 8",
         leaf<RecevedArpeggioPartParam8>(3, 1),
         {0x38, 0x06, 0x06},
         1,
         M,
         [&]() -> Block { return &ar()->part(6)->param8; },
         3},
        {"arpeggio part 16",
         leaf<RecevedArpeggioPartParam16>(0, 2),
         {0x38, 0x06, 0x38},
         2,
         M,
         [&]() -> Block { return &ar()->part(6)->param16; },
         0},
        {"arpeggio part flag",
         leaf<RecevedArpeggioPartFlagParam8>(0, 1),
         {0x38, 0x06, 0x60},
         1,
         M,
         [&]() -> Block { return &ar()->partFlag(6)->param8; },
         0},
        {"system",
         leaf<RecevedSystemParam8>(0, 1),
         {0x00, 0x00, 0x00},
         1,
         M,
         [&]() -> Block { return &sy()->system().param8; },
         0},
        {"system master tune",
         leaf<RecevedSystemParam16>(0, 4),
         {0x00, 0x00, 0x02},
         4,
         M,
         [&]() -> Block { return &sy()->system().param16; },
         0},
        {"system audio input",
         leaf<RecevedSystemAudioInPartParam8>(1, 1),
         {0x00, 0x41, 0x01},
         1,
         V,
         [&]() -> Block { return &sy()->audioInputPart(1)->param8; },
         1},
        {"system master EQ",
         leaf<RecevedSystemMasterEqParam8>(0, 1),
         {0x00, 0x20, 0x00},
         1,
         V,
         [&]() -> Block { return &sy()->master().eq.getParam8(); },
         0},
        {"system master effect 8",
         leaf<RecevedSystemMasterEffParam8>(0, 1),
         {0x00, 0x21, 0x23},
         1,
         V,
         [&]() -> Block { return &sy()->master().effect.getParam8(); },
         0},
        {"system master effect 16",
         leaf<RecevedSystemMasterEffParam16>(4, 1),
         {0x00, 0x21, 0x02},
         1,
         V,
         [&]() -> Block { return &sy()->master().effect.getParam16(); },
         4},
        {"system micro tuning",
         leaf<RecevedSystemMicroTuningParam8>(0, 2),
         {0x00, 0x35, 0x00},
         2,
         M,
         [&]() -> Block { return &sy()->microTuning(5)->param8; },
         0},
        {"system quick setup",
         leaf<RecevedSystemQuickSetupParam8>(0, 1),
         {0x00, 0x62, 0x08},
         1,
         M,
         [&]() -> Block { return &sy()->quickSetup(2)->param8; },
         0},
        {"system sequencer",
         leaf<RecevedSystemSeqSetupParam8>(0, 1),
         {0x00, 0x05, 0x0B},
         1,
         M,
         [&]() -> Block { return &sy()->sequencer().param8; },
         0},
    };
    // The rows share one set of models, so a value written by one row is still there for later
    // ones. The voice reverb rows, for example, write 1 where the multi reverb rows have already
    // written it, which is why check looks for a call and not for a changed value.
    for (const Target& t : targets) {
        // Has to come before the call, since the ForVoiceMode reverb form, for one, refuses
        // messages in the multi state.
        assistant.setState(t.state);
        std::unique_ptr<MIDIBase> handler(t.make());
        // The auto parameter gives check the value type of the block, so the rows need not name
        // it.
        std::visit([&](auto* block) { check(t, *block, *handler); }, t.block());
    }
}

} // namespace
} // namespace cma_test
