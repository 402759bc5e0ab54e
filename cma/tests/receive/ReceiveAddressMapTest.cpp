/*
 * Checks how a received message finds its handler and what it does there. The address is resolved
 * in three steps: the high byte picks an entry of holder, the mid byte a node below it and the low
 * byte a leaf; some handlers already stand under the high or mid byte. The first three tests
 * inspect this tree without sending anything and compare node sizes, classes, rows and shared
 * pointers. The last two send whole messages as a change or a request and check the answer or the
 * value that arrives in the model. The answer also depends on the assistant's state and the voice
 * type, so the table of messages sets both for each case.
 */
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighDrumVoice.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighNormalVoice.h"
#include "cma/receive/SysExHighVoice.h"
#include "cma/receive/SysExLowBase.h"
#include "cma/receive/operations/ReceiveFavoriteOperateTempoIntExt.h"
#include "cma/receive/operations/ReceiveFvrtOperateNormalVoicePre1.h"
#include "cma/receive/operations/ReceiveGeneralOperateAsgnFuncSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateAuditionSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateChangeMix.h"
#include "cma/receive/operations/ReceiveGeneralOperateCopyMixVoice.h"
#include "cma/receive/operations/ReceiveGeneralOperateFxBypassSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateHBusMonitorSetup.h"
#include "cma/receive/operations/ReceiveGeneralOperateQuickSetupNumber.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreInformationMessage.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreMultiCurrent.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreSystem.h"
#include "cma/receive/operations/ReceiveModeChange.h"
#include "cma/receive/operations/ReceiveMultiOperateMute.h"
#include "cma/receive/operations/ReceiveMultiOperateSelectedPart.h"
#include "cma/receive/operations/ReceiveMultiOperateSetup.h"
#include "cma/receive/operations/ReceiveMultiOperateSolo.h"
#include "cma/receive/operations/ReceivePartSetControl.h"
#include "cma/receive/operations/ReceiveVoiceOperateVoiceChange.h"
#include "cma/receive/params/ReceivedMultiHandlers.h"
#include "cma/receive/params/ReceivedSystemHandlers.h"
#include "cma/receive/params/RecevedMultiPartParam8.h"
#include "cma/receive/params/RecevedSystemParam16.h"
#include "cma/receive/params/RecevedSystemParam8.h"
#include "cma/receive/params/RecevedVoiceElementParam8.h"
#include "cma/tests/support/ReceiveMapFixture.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

class ReceiveAddressMapTest : public ReceiveMapTest {
protected:
    // The entry under high, mid and low; a missing step gives null.
    MIDIBase* at(std::uint8_t high, std::uint8_t mid, std::uint8_t low) {
        // A missing high or mid byte ends the search here, before next is called on null.
        MIDIBase* node = mid_(high, mid);
        return node != nullptr ? node->next(low) : nullptr;
    }
    MIDIBase* mid_(std::uint8_t high, std::uint8_t mid) {
        // find neither throws nor adds an entry for an unknown high byte, so the lookup leaves the
        // map as it was.
        auto top = holder.find(high);
        return top != holder.end() ? top->second->next(mid) : nullptr;
    }
};

// A node of a dispatcher: the mid keys it stands under and the leaves it holds.
struct NodeCase {
    std::uint8_t high;
    // Both ends are included: 0x30 to 0x37 stands for eight mid keys that share one node.
    std::uint8_t firstMid;
    std::uint8_t lastMid;
    // Counted once for the shared node, not once per mid key.
    std::uint32_t leaves;
};

TEST_F(ReceiveAddressMapTest, EveryDispatcherHoldsItsNodesWithTheirLeaves) {
    // The vectors are compared element by element, so this list has to stay in ascending order,
    // the order in which holder yields its keys. A new dispatcher needs its entry here.
    const std::vector<std::uint8_t> highs = {0x00, 0x0A, 0x0D, 0x36, 0x37, 0x38, 0x39, 0x40,
                                             0x41, 0x42, 0x46, 0x47, 0x64, 0x65, 0x70, 0x71};
    std::vector<std::uint8_t> keys;
    for (const auto& [high, entry] : holder) {
        keys.push_back(high);
    }
    EXPECT_EQ(keys, highs);
    // A dynamic_cast also accepts derived classes, so this checks the kind of dispatcher, not its
    // exact class as the typeid comparisons further down do.
    EXPECT_TRUE(dynamic_cast<SysExHigh*>(holder.at(0x00)) != nullptr);
    EXPECT_TRUE(dynamic_cast<SysExHighMulti*>(holder.at(0x39)) != nullptr);
    EXPECT_TRUE(dynamic_cast<SysExHighNormalVoice*>(holder.at(0x42)) != nullptr);
    EXPECT_TRUE(dynamic_cast<SysExHighDrumVoice*>(holder.at(0x47)) != nullptr);
    EXPECT_TRUE(dynamic_cast<SysExHighVoice*>(holder.at(0x65)) != nullptr);

    // Leaves per node: packed parameters share the leaf of their first row, a row of another
    // high or mid byte has its leaf elsewhere.
    const NodeCase nodes[] = {
        {0x00, 0x00, 0x00, 37}, {0x00, 0x05, 0x05, 2},  {0x00, 0x20, 0x20, 17},
        {0x00, 0x21, 0x21, 19}, {0x00, 0x30, 0x37, 12}, {0x00, 0x41, 0x41, 7},
        {0x00, 0x50, 0x57, 20}, {0x00, 0x60, 0x62, 12}, {0x36, 0x00, 0x00, 24},
        {0x36, 0x01, 0x01, 20}, {0x36, 0x02, 0x02, 21}, {0x36, 0x10, 0x10, 17},
        {0x36, 0x11, 0x11, 19}, {0x36, 0x30, 0x30, 8},  {0x37, 0x00, 0x0F, 48},
        {0x38, 0x00, 0x0F, 41}, {0x39, 0x41, 0x41, 7},  {0x40, 0x00, 0x00, 61},
        {0x40, 0x01, 0x01, 20}, {0x40, 0x02, 0x02, 21}, {0x40, 0x03, 0x03, 18},
        {0x40, 0x04, 0x04, 18}, {0x40, 0x06, 0x06, 54}, {0x40, 0x07, 0x07, 3},
        {0x40, 0x30, 0x30, 41}, {0x41, 0x00, 0x07, 77}, {0x42, 0x00, 0x07, 53},
        {0x46, 0x00, 0x00, 47}, {0x46, 0x01, 0x01, 20}, {0x46, 0x02, 0x02, 21},
        {0x46, 0x03, 0x03, 18}, {0x46, 0x04, 0x04, 18}, {0x46, 0x07, 0x07, 3},
        {0x46, 0x08, 0x08, 18}, {0x46, 0x30, 0x30, 41}, {0x47, 0x00, 0x48, 32},
    };
    // Adds up the mid keys the table claims for each high byte, for the comparison after the loop.
    std::map<std::uint8_t, std::uint32_t> midKeys;
    for (const NodeCase& n : nodes) {
        SCOPED_TRACE(::testing::Message() << std::hex << int(n.high) << " " << int(n.firstMid));
        MIDIBase* node = mid_(n.high, n.firstMid);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->nextSize(), n.leaves);
        for (unsigned int mid = n.firstMid; mid <= n.lastMid; ++mid) {
            // The pointers are compared, not the contents: the repeated parts, elements and drum
            // keys must lead to one shared node.
            EXPECT_EQ(mid_(n.high, static_cast<std::uint8_t>(mid)), node) << mid;
        }
        // The ends are inclusive, hence the plus one: 0x00 to 0x48 under 0x47 gives 73 keys. The
        // rows of 0x00 add up to 1 + 1 + 1 + 1 + 8 + 1 + 8 + 3 = 24.
        midKeys[n.high] += n.lastMid - n.firstMid + 1u;
        // Every leaf checks the data bytes of its address.
        for (unsigned int low = 0; low < 0x100; ++low) {
            // low is wider than a byte so that the loop can get past 0xFF and end; the cast loses
            // nothing below 0x100.
            if (MIDIBase* leaf = node->next(static_cast<std::uint8_t>(low))) {
                auto* parameter = dynamic_cast<SysExLowBase*>(leaf);
                // Stops the test before getSize is called through null, should a leaf be of
                // another class.
                ASSERT_NE(parameter, nullptr) << low;
                const unsigned int size = parameter->getSize();
                EXPECT_TRUE(size == 1 || size == 2 || size == 4) << low;
            }
        }
    }
    for (const auto& [high, count] : midKeys) {
        // Finds a mid key that the table does not list, which the loop over the table cannot see.
        // Adding a node to a dispatcher therefore means adding its row above.
        EXPECT_EQ(holder.at(high)->nextSize(), count) << std::hex << int(high);
    }
}

// A leaf by its address: its class, its row and its data bytes.
struct LeafCase {
    const char* what;
    std::uint8_t high, mid, low;
    // type_index wraps a type_info so that it can be stored in a table and compared by value.
    std::type_index type;
    // The row within the parameter block, which need not equal the low byte: low 0x0F of the
    // system block leads to row 9.
    std::uint32_t index;
    // Data bytes in the message, not the width of the stored value: the part insertion switches
    // take four bytes although they begin at a row of an 8-bit block.
    std::uint8_t size;
};

TEST_F(ReceiveAddressMapTest, PackedAndRepeatedBlocksStandForTheirFirstRowAndEveryInstance) {
    // The same mid and low byte can lead to different classes: 0x01 0x23 is the reverb return
    // under both 0x36 and 0x40, but the voice mode has a handler of its own. For the names, the
    // low byte is the row: 0x13 is character row 19.
    const LeafCase leaves[] = {
        {"packed output gains", 0x00, 0x00, 0x0F, typeid(RecevedSystemParam8), 9, 1},
        {"master tune", 0x00, 0x00, 0x02, typeid(RecevedSystemParam16), 0, 4},
        {"part insertion switches", 0x36, 0x00, 0x4D, typeid(RecevedMultiPartParam8), 54, 4},
        {"receive switches 1", 0x37, 0x0F, 0x20, typeid(RecevedMultiPartParam8), 24, 1},
        {"control box switches", 0x41, 0x07, 0x19, typeid(RecevedVoiceElementParam8), 22, 2},
        {"LFO box switches", 0x41, 0x00, 0x1B, typeid(RecevedVoiceElementParam8), 28, 2},
        {"multi reverb return", 0x36, 0x01, 0x23, typeid(RecevedMultiReverbParam8), 0, 1},
        {"voice reverb return", 0x40, 0x01, 0x23, typeid(RecevedMultiReverbParam8ForVoiceMode), 0,
         1},
        {"drum voice reverb type", 0x46, 0x01, 0x00, typeid(RecevedMultiReverbParam16ForVoiceMode),
         1, 2},
        {"scale 8 name", 0x00, 0x57, 0x13, typeid(RecevedMicroTuningName), 19, 1},
        {"quick setup 3 name", 0x00, 0x62, 0x07, typeid(RecevedQuickSetupName), 7, 1},
    };
    for (const LeafCase& c : leaves) {
        SCOPED_TRACE(c.what);
        auto* leaf = dynamic_cast<SysExLowBase*>(at(c.high, c.mid, c.low));
        ASSERT_NE(leaf, nullptr);
        // typeid of the dereferenced pointer gives the object's real class, so a leaf of a base or
        // derived class fails here although the cast above accepts it.
        EXPECT_EQ(std::type_index(typeid(*leaf)), c.type);
        EXPECT_EQ(leaf->getIndex(), c.index);
        EXPECT_EQ(leaf->getSize(), c.size);
    }
    // The packed rows after the first have no leaf of their own; instances share one leaf.
    for (std::uint8_t low = 0x10; low <= 0x15; ++low) {
        auto* leaf = dynamic_cast<SysExLowBase*>(at(0x00, 0x00, low));
        // These addresses may be empty or belong to some other row; they just must not lead to
        // rows 9 to 15, which travel with the leaf at 0x0F.
        EXPECT_TRUE(leaf == nullptr || leaf->getIndex() < 9 || leaf->getIndex() > 15);
    }
    // Equal pointers mean that the leaf alone does not tell which part, scale or drum key is
    // addressed; that follows from the mid byte.
    EXPECT_EQ(at(0x37, 0x05, 0x1F), at(0x37, 0x00, 0x1F));
    EXPECT_EQ(at(0x00, 0x30, 0x00), at(0x00, 0x37, 0x00));
    EXPECT_EQ(at(0x47, 0x48, 0x06), at(0x47, 0x00, 0x06));
}

// An operation handler by its address (low -1: the handler stands under the mid byte).
struct OperationCase {
    std::uint8_t high, mid;
    // An int rather than a byte, so that -1 lies outside the range of real low bytes.
    int low;
    std::type_index type;
};

TEST_F(ReceiveAddressMapTest, OperationHandlersStandUnderTheirAddresses) {
    const OperationCase operations[] = {
        {0x64, 0x00, 0x00, typeid(ReceiveMultiOperateMute)},
        {0x64, 0x01, 0x00, typeid(ReceiveMultiOperateSolo)},
        {0x64, 0x02, 0x00, typeid(ReceiveMultiOperateSetup)},
        {0x64, 0x03, 0x00, typeid(ReceiveMultiOperateSelectedPart)},
        {0x65, 0x00, 0x02, typeid(ReceiveVoiceOperateVoiceChange)},
        {0x70, 0x00, 0x00, typeid(ReceiveGeneralOperateStoreInformationMessage)},
        {0x70, 0x00, 0x03, typeid(ReceiveGeneralOperateCopyMixVoice)},
        {0x70, 0x00, 0x04, typeid(ReceiveGeneralOperateChangeMix)},
        {0x70, 0x00, 0x07, typeid(ReceiveGeneralOperateStoreSystem)},
        {0x70, 0x00, 0x08, typeid(ReceiveGeneralOperateStoreMultiCurrent)},
        {0x70, 0x02, 0x00, typeid(ReceiveGeneralOperateQuickSetupNumber)},
        {0x70, 0x02, 0x01, typeid(ReceiveGeneralOperateHBusMonitorSetup)},
        {0x70, 0x03, 0x00, typeid(ReceiveGeneralOperateFxBypassSw)},
        {0x70, 0x04, 0x00, typeid(ReceiveGeneralOperateAuditionSw)},
        {0x70, 0x05, 0x00, typeid(ReceiveGeneralOperateAsgnFuncSw)},
        {0x70, 0x07, 0x00, typeid(ReceiveFavoriteOperateTempoIntExt)},
        {0x71, 0x00, -1, typeid(ReceiveFvrtOperateNormalVoicePre1)},
        {0x71, 0x07, -1, typeid(ReceiveFvrtOperateNormalVoicePre8)},
        {0x71, 0x09, -1, typeid(ReceiveFvrtOperateNormalVoiceGm)},
        {0x71, 0x0A, -1, typeid(ReceiveFvrtOperateNormalVoiceUser1)},
        {0x71, 0x0C, -1, typeid(ReceiveFvrtOperateNormalVoiceUser3)},
        {0x71, 0x20, -1, typeid(ReceiveFvrtOperateDrumVoicePre)},
        {0x71, 0x21, -1, typeid(ReceiveFvrtOperateDrumVoiceGm)},
        {0x71, 0x28, -1, typeid(ReceiveFvrtOperateDrumVoiceUser)},
    };
    for (const OperationCase& c : operations) {
        SCOPED_TRACE(::testing::Message()
                     << std::hex << int(c.high) << " " << int(c.mid) << " " << c.low);
        MIDIBase* handler =
            c.low < 0 ? mid_(c.high, c.mid) : at(c.high, c.mid, static_cast<std::uint8_t>(c.low));
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(std::type_index(typeid(*handler)), c.type);
    }
    EXPECT_NE(dynamic_cast<ReceiveModeChange*>(holder.at(0x0A)), nullptr);
    EXPECT_NE(dynamic_cast<ReceivePartSetControl*>(holder.at(0x0D)), nullptr);
    // Low bytes 0, 1 and 2 of the voice change share a single handler object, so the table lists
    // it once.
    EXPECT_EQ(at(0x65, 0x00, 0x00), at(0x65, 0x00, 0x02));
    EXPECT_EQ(at(0x65, 0x00, 0x01), at(0x65, 0x00, 0x02));
    // The table names only eight of these fifteen. The count fits mid bytes 0x00 to 0x07, 0x09 to
    // 0x0C, 0x20, 0x21 and 0x28, and leaves a hole at 0x08.
    EXPECT_EQ(holder.at(0x71)->nextSize(), 15u);
    // Here the table covers all of them: mid bytes 0x00, 0x02, 0x03, 0x04, 0x05 and 0x07.
    EXPECT_EQ(holder.at(0x70)->nextSize(), 6u);
}

// A received message, the voice type of the edited part, and the tree's answer.
struct AnswerCase {
    const char* what;
    unsigned int state;
    unsigned char voiceType;
    bool isRequest;
    // Starts at the high byte and ends with 0xF7, the MIDI end of exclusive. A change has its data
    // bytes between address and end; the requests in the table have none.
    std::vector<std::uint8_t> bytes;
    // In the table 15 goes with an address that has no handler or with a wrong number of data
    // bytes, 25 with a known address that does not fit the state or voice type, and 1 with a
    // message that fits both.
    int result;
};

TEST_F(ReceiveAddressMapTest, AnswersTheStateAndAddressRulesOfTheMap) {
    const unsigned int V = StateTyp_GeneralVoice, M = StateTyp_GeneralMulti,
                       D = StateTyp_GeneralDemo;
    // Many cases sit right at a boundary. Mid byte 0x0F is part 16 and answers 1, while 0x10 is
    // one past the shared node and answers 15. The insertion switches have a valid address, but
    // their leaf wants four data bytes and gets one, so they answer 15 as well. A favourite is
    // found by its mid byte, so its low byte of 0x00 is not looked up.
    const AnswerCase cases[] = {
        {"part 17", M, 0, false, {0x37, 0x10, 0x04, 0x01, 0xF7}, 15},
        {"part 16", M, 0, false, {0x37, 0x0F, 0x04, 0x01, 0xF7}, 1},
        {"drum key 74", V, 1, false, {0x47, 0x49, 0x00, 0x01, 0xF7}, 15},
        {"drum key 73", V, 1, true, {0x47, 0x48, 0x00, 0xF7}, 1},
        {"element 9", V, 0, false, {0x41, 0x08, 0x00, 0x01, 0xF7}, 15},
        {"scale 9", M, 0, false, {0x00, 0x38, 0x00, 0x00, 0x01, 0xF7}, 15},
        {"quick setup 4", M, 0, true, {0x00, 0x63, 0x08, 0xF7}, 15},
        {"multi insertion A", M, 0, false, {0x36, 0x03, 0x02, 0x01, 0xF7}, 15},
        {"multi insertion B", M, 0, true, {0x36, 0x04, 0x00, 0xF7}, 15},
        {"normal voice insertion L", V, 0, false, {0x40, 0x05, 0x02, 0x01, 0xF7}, 15},
        {"drum voice insertion L", V, 1, true, {0x46, 0x05, 0x00, 0xF7}, 15},
        {"first audio-input part", M, 0, false, {0x39, 0x40, 0x01, 0x40, 0xF7}, 15},
        {"part insertion switches, one byte", M, 0, false, {0x36, 0x00, 0x4D, 0x7F, 0xF7}, 15},
        {"voice reverb in the multi state", M, 0, false, {0x40, 0x01, 0x23, 0x40, 0xF7}, 25},
        {"multi reverb in the voice state", V, 0, false, {0x36, 0x01, 0x23, 0x40, 0xF7}, 25},
        {"drum block of a normal voice", V, 0, false, {0x46, 0x00, 0x1F, 0x40, 0xF7}, 25},
        {"voice block in demo", D, 0, false, {0x40, 0x00, 0x1F, 0x40, 0xF7}, 25},
        {"voice change in the multi state", M, 0, false, {0x65, 0x00, 0x02, 0x01, 0xF7}, 25},
        {"mute in the voice state", V, 0, false, {0x64, 0x00, 0x00, 0x01, 0x02, 0xF7}, 25},
        {"mode request in demo", D, 0, true, {0x0A, 0x00, 0x01, 0xF7}, 1},
        {"high byte 01", M, 0, false, {0x01, 0x00, 0x00, 0x00, 0xF7}, 15},
        {"high byte 72", V, 0, true, {0x72, 0x00, 0x00, 0xF7}, 15},
        {"favourite, any low byte", D, 0, false, {0x71, 0x21, 0x00, 0x01, 0xF7}, 1},
        {"no favourite bank", D, 0, false, {0x71, 0x08, 0x00, 0x01, 0xF7}, 15},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings outlast a single case, so each case sets them anew; otherwise its answer
        // would depend on the case before it.
        assistant.setState(c.state);
        setVoiceType(0, c.voiceType);
        // request and change enter the tree differently, so the flag has to match the bytes: a
        // change carries data, a request asks for it.
        EXPECT_EQ(c.isRequest ? request(c.bytes) : change(c.bytes), c.result);
    }
}

TEST_F(ReceiveAddressMapTest, OperationMessagesReachTheModel) {
    auto& additional = *models->additional();
    // The answer is not looked at here, only the value 5 that reaches the assistant.
    change({0x0D, 0x00, 0x00, 0x05, 0xF7});
    EXPECT_EQ(assistant.getPartSetControl(), 5);
    // The first data byte is the switch and the second the part: 0x01 0x04 turns mute on for the
    // part at index 4.
    EXPECT_EQ(change({0x64, 0x00, 0x00, 0x01, 0x04, 0xF7}), ReceiveResult_Handled);
    // Starts at 0, so the 1 expected below has to come from the model.
    unsigned char mute = 0;
    additional.multi.part(4)->param8.get(mute, 0, false);
    EXPECT_EQ(mute, 1);
    // The mute message above is refused in the voice state, so it has to be sent before this
    // switch.
    assistant.setState(StateTyp_GeneralVoice);
    // The data byte 2 is stored unchanged as the quick setup number, and the message is handled in
    // the voice state.
    EXPECT_EQ(change({0x70, 0x02, 0x00, 0x02, 0xF7}), ReceiveResult_Handled);
    unsigned char setup = 0;
    additional.utility.param8.get(setup, ADD::Utility_QuickSetup, false);
    EXPECT_EQ(setup, 2);
}

} // namespace
} // namespace cma_test
