/*
 * Builds a small dispatch tree from the receiving classes, feeds it raw message bytes and checks
 * which probe leaf is reached and which result comes back. The fixture fills one holder with
 * nodes; a test then picks the state, part and voice types on the shared assistant, sends bytes
 * through change or request and reads the probe records. Counts in those records add up over the
 * calls of a test until it clears them. The last test does without the fixture and counts
 * deletions to pin down who owns the nodes.
 */
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceTypeLookup.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighDrumVoice.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighNormalVoice.h"
#include "cma/receive/SysExHighVoice.h"
#include "cma/receive/SysExLowBase.h"
#include "cma/receive/SysExMidBase.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/tests/support/ReceiveProbes.h"
#include "cma/tests/support/VoiceModelSetFixture.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace cma_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using StmcSrv_vst_rack_qx::StateTyp_GeneralDemo;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

// The probes of the test tree, by what they stand for.
enum Probe {
    // Slot 0 of the record array belongs to no handler, so a case that expects no call can name
    // it.
    NoProbe,
    ModeChange,     // 0A, top level
    ReverbType,     // 36 01 00, two data bytes
    InsertionParts, // 36 00 4D, four data bytes
    PartVolume,     // 37 pp 0E, one node under the sixteen parts
    NormalPan,      // 40 00 1F
    DrumPan,        // 46 00 1F
    Mute,           // 64 00 00
    VoiceChange,    // 65 00 00
    Store,          // 70 00 00, refuses the content
    ProbeCount
};

// A small tree of the real shape: dispatchers with their state tests, nodes by mid byte, probe
// leaves with the data lengths of their addresses.
class ReceiveDispatchTreeTest : public VoiceSetTransmissionTest {
protected:
    ReceiveDispatchTreeTest() {
        // Hangs directly under its high byte with no mid or low node, so 0A is handled whatever
        // follows it.
        holder.add(0x0A, new ProbeOperation(&probes[ModeChange]));

        auto* multiCommon = new SysExHighMulti;
        auto* common = new SysExMidBase;
        // The second argument is the number of data bytes the leaf takes. With three address
        // bytes, four data bytes and the end byte, a message for 36 00 4D is eight bytes long.
        common->add(0x4D, new ProbeLeaf(54, 4, &probes[InsertionParts]));
        multiCommon->add(0x00, common);
        auto* reverb = new SysExMidBase;
        reverb->add(0x00, new ProbeLeaf(1, 2, &probes[ReverbType]));
        multiCommon->add(0x01, reverb);
        holder.add(0x36, multiCommon);

        auto* multiPart = new SysExHighMulti;
        auto* part = new SysExMidBase;
        part->add(0x0E, new ProbeLeaf(13, 1, &probes[PartVolume]));
        // One node stands under sixteen keys, so 37 05 0E and 37 0F 0E reach the same leaf, which
        // can tell the parts apart only by the address. Mid byte 10 gets no node, which the part
        // 17 case relies on.
        for (std::uint8_t mid = 0x00; mid <= 0x0F; ++mid) {
            multiPart->add(mid, part);
        }
        holder.add(0x37, multiPart);

        // 40 and 46 carry the same mid and low bytes and differ in the type of their high node, so
        // the voice type alone decides which of them accepts a message.
        holder.add(0x40, highWith(new SysExHighNormalVoice, 0x00, 0x1F,
                                  new ProbeLeaf(5, 1, &probes[NormalPan])));
        holder.add(0x46, highWith(new SysExHighDrumVoice, 0x00, 0x1F,
                                  new ProbeLeaf(5, 1, &probes[DrumPan])));
        holder.add(0x64,
                   highWith(new SysExHighMulti, 0x00, 0x00, new ProbeOperation(&probes[Mute])));
        holder.add(0x65, highWith(new SysExHighVoice, 0x00, 0x00,
                                  new ProbeOperation(&probes[VoiceChange])));
        // The probe's own answer has to come out of the dispatcher unchanged, and the call still
        // counts although the content is refused.
        holder.add(0x70,
                   highWith(new SysExHigh, 0x00, 0x00,
                            new ProbeOperation(&probes[Store], ReceiveResult_RefusedContent)));
    }

    // Puts the leaf under a new mid node and that under high, one level for each address byte.
    // Returns high so that the call can stand inside holder.add.
    static MIDIBase* highWith(SysExHighBase* high, std::uint8_t mid, std::uint8_t low,
                              MIDIBase* leaf) {
        auto* node = new SysExMidBase;
        node->add(low, leaf);
        high->add(mid, node);
        return high;
    }

    // The bytes from the address on, in a block of exactly their size so that the sanitizer
    // sees any read past them.
    int change(const Bytes& bytes) {
        Bytes exact(bytes);
        exact.shrink_to_fit();
        return holder.receivedParameterChange(&assistant, exact.data(), exact.size());
    }
    // For a leaf, a request has its end byte straight after the three address bytes; a byte
    // between them makes it fail.
    int request(const Bytes& bytes) {
        Bytes exact(bytes);
        exact.shrink_to_fit();
        return holder.receivedRequest(&assistant, exact.data(), exact.size());
    }

    // The assistant belongs to the base fixture, so it exists before the holder asks it for the
    // state tool. The tree starts empty, which leaves an address such as 11 00 00 without a
    // handler.
    SystemExclusiveHolder holder{assistant.getGeneralStateTool(), SystemExclusiveHolder::emptyTree};
    // The probe nodes keep pointers into this array, so tests clear it in place.
    std::array<ProbeRecord, ProbeCount> probes{};
};

struct RouteCase {
    const char* what;
    unsigned int state;
    bool isRequest;
    Bytes bytes; // from the address to the end byte
    // 1 where a probe took the message, 15 where no leaf fits the address, length or end byte, 25
    // where the state forbids it, 24 for the answer of the Store probe.
    int result;
    Probe reached;
};

TEST_F(ReceiveDispatchTreeTest, RoutesByAddressUnderStateAndEndByteTests) {
    const unsigned int V = StateTyp_GeneralVoice, M = StateTyp_GeneralMulti,
                       D = StateTyp_GeneralDemo;
    // In the first case 36, 01 and 00 lead to a leaf that wants two data bytes, and F7 follows
    // them, so the result is 1. With one data byte less, F7 sits in the place of the second and
    // the result is 15.
    const RouteCase cases[] = {
        {"two data bytes", M, false, {0x36, 0x01, 0x00, 0x01, 0x02, 0xF7}, 1, ReverbType},
        {"too few data bytes", M, false, {0x36, 0x01, 0x00, 0x01, 0xF7}, 15, NoProbe},
        {"too many data bytes", M, false, {0x36, 0x01, 0x00, 0x01, 0x02, 0x03, 0xF7}, 15, NoProbe},
        {"cut before the end byte", M, false, {0x36, 0x01, 0x00, 0x01, 0x02}, 15, NoProbe},
        {"end byte inside the data", M, false, {0x36, 0x01, 0x00, 0xF7, 0x02, 0xF7}, 15, NoProbe},
        {"four data bytes",
         M,
         false,
         {0x36, 0x00, 0x4D, 0x00, 0x03, 0x7F, 0x7F, 0xF7},
         1,
         InsertionParts},
        {"four-byte leaf, one byte", M, false, {0x36, 0x00, 0x4D, 0x7F, 0xF7}, 15, NoProbe},
        {"unknown low", M, false, {0x36, 0x01, 0x05, 0x01, 0xF7}, 15, NoProbe},
        {"unknown mid", M, false, {0x36, 0x09, 0x00, 0x01, 0xF7}, 15, NoProbe},
        {"unknown high", M, false, {0x11, 0x00, 0x00, 0x01, 0xF7}, 15, NoProbe},
        {"address cut short", M, false, {0x36, 0x01}, 15, NoProbe},
        {"multi block in voice state", V, false, {0x36, 0x01, 0x00, 0x01, 0x02, 0xF7}, 25, NoProbe},
        {"part 6", M, false, {0x37, 0x05, 0x0E, 0x40, 0xF7}, 1, PartVolume},
        {"part 17", M, false, {0x37, 0x10, 0x0E, 0x40, 0xF7}, 15, NoProbe},
        {"mode change in demo", D, false, {0x0A, 0x00, 0x01, 0x05, 0xF7}, 1, ModeChange},
        {"mode change, any length",
         D,
         false,
         {0x0A, 0x00, 0x01, 0x05, 0x06, 0x07, 0x08, 0xF7},
         1,
         ModeChange},
        {"voice block in demo", D, false, {0x40, 0x00, 0x1F, 0x10, 0xF7}, 25, NoProbe},
        {"multi operation in voice", V, false, {0x64, 0x00, 0x00, 0x01, 0x02, 0xF7}, 25, NoProbe},
        {"multi operation in multi", M, false, {0x64, 0x00, 0x00, 0x01, 0x02, 0xF7}, 1, Mute},
        {"voice operation in multi", M, false, {0x65, 0x00, 0x00, 0x3F, 0xF7}, 25, NoProbe},
        {"voice operation in voice", V, false, {0x65, 0x00, 0x00, 0x3F, 0xF7}, 1, VoiceChange},
        {"handler's own answer", D, false, {0x70, 0x00, 0x00, 0x01, 0x08, 0x05, 0xF7}, 24, Store},
        {"request", M, true, {0x36, 0x01, 0x00, 0xF7}, 1, ReverbType},
        {"request with a stray byte", M, true, {0x36, 0x01, 0x00, 0x05, 0xF7}, 15, NoProbe},
        {"request without end byte", M, true, {0x36, 0x01, 0x00}, 15, NoProbe},
        {"request in the wrong state", V, true, {0x36, 0x01, 0x00, 0xF7}, 25, NoProbe},
        {"top-level request, stray byte", D, true, {0x0A, 0x00, 0x02, 0x33, 0xF7}, 1, ModeChange},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.what);
        probes = {};
        assistant.setState(c.state);
        EXPECT_EQ(c.isRequest ? request(c.bytes) : change(c.bytes), c.result);
        for (unsigned int p = NoProbe + 1; p < ProbeCount; ++p) {
            const unsigned int expected = p == static_cast<unsigned int>(c.reached) ? 1 : 0;
            // The next two checks look at both counters, so a change that was handled as a
            // request, or the reverse, fails too.
            EXPECT_EQ(c.isRequest ? probes[p].requests : probes[p].changes, expected) << p;
            EXPECT_EQ(c.isRequest ? probes[p].changes : probes[p].requests, 0u) << p;
        }
    }
}

TEST_F(ReceiveDispatchTreeTest, HandlersSeeTheMessageUpToItsEndByteOnly) {
    assistant.setState(StateTyp_GeneralMulti);
    ASSERT_EQ(change({0x37, 0x05, 0x0E, 0x40, 0xF7}), ReceiveResult_Handled);
    // The address record is four bytes long, one more than the address: here it ends with the
    // first data byte, for the request below with the end byte.
    EXPECT_EQ(probes[PartVolume].address, (std::array<std::uint8_t, 4>{0x37, 0x05, 0x0E, 0x40}));
    EXPECT_EQ(probes[PartVolume].data, (std::array<std::uint8_t, 4>{0x40, 0xF7, 0, 0}));

    ASSERT_EQ(request({0x36, 0x01, 0x00, 0xF7}), ReceiveResult_Handled);
    EXPECT_EQ(probes[ReverbType].address, (std::array<std::uint8_t, 4>{0x36, 0x01, 0x00, 0xF7}));

    // An operation reads more data bytes than a short message has: the first missing one is the
    // end byte, the rest read 0, also where bytes follow the end byte.
    ASSERT_EQ(change({0x0A, 0x00, 0x01, 0x05, 0xF7, 0x66, 0x77}), ReceiveResult_Handled);
    EXPECT_EQ(probes[ModeChange].data, (std::array<std::uint8_t, 4>{0x05, 0xF7, 0, 0}));
    // The message stops after its address, so no data or end byte is seen, yet the operation is
    // called because it has no length test.
    ASSERT_EQ(change({0x0A, 0x00, 0x01}), ReceiveResult_Handled);
    EXPECT_EQ(probes[ModeChange].data, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));

    // A long message is seen up to the view's size.
    Bytes longMessage{0x0A, 0x00, 0x01};
    // Three address bytes and 3997 times 11, with no end byte to stop at, so the end has to come
    // from the size.
    longMessage.resize(4000, 0x11);
    ASSERT_EQ(change(longMessage), ReceiveResult_Handled);
    EXPECT_EQ(probes[ModeChange].data, (std::array<std::uint8_t, 4>{0x11, 0x11, 0x11, 0x11}));
    // Null pointers are answered with a result instead of being followed, even when the size
    // claims eight bytes.
    EXPECT_EQ(holder.receivedParameterChange(nullptr, longMessage.data(), longMessage.size()),
              ReceiveResult_NoHandler);
    EXPECT_EQ(holder.receivedParameterChange(&assistant, nullptr, 8), ReceiveResult_NoHandler);
}

TEST_F(ReceiveDispatchTreeTest, VoiceBlocksFollowTheTypeOfTheAddressedPart) {
    setVoiceType(0, VoiceType_Normal);
    setVoiceType(3, VoiceType_Drum);
    const Bytes normal{0x40, 0x00, 0x1F, 0x10, 0xF7};
    const Bytes drum{0x46, 0x00, 0x1F, 0x10, 0xF7};

    // In the multi state the part set control chooses the voice.
    assistant.setState(StateTyp_GeneralMulti);
    // Part 3 holds a drum voice and part 0 a normal one, so moving the control swaps which of the
    // two messages is accepted.
    assistant.setPartSetControl(3);
    EXPECT_EQ(change(normal), ReceiveResult_RefusedState);
    EXPECT_EQ(change(drum), ReceiveResult_Handled);
    EXPECT_EQ(request(Bytes{0x40, 0x00, 0x1F, 0xF7}), ReceiveResult_RefusedState);
    assistant.setPartSetControl(0);
    EXPECT_EQ(change(normal), ReceiveResult_Handled);
    EXPECT_EQ(change(drum), ReceiveResult_RefusedState);

    // In the voice state part 0 is edited, whatever the part set control says.
    assistant.setPartSetControl(3);
    assistant.setState(StateTyp_GeneralVoice);
    EXPECT_EQ(change(normal), ReceiveResult_Handled);
    EXPECT_EQ(change(drum), ReceiveResult_RefusedState);
    // The normal pan was accepted once with the control at 0 and once in the voice state, the drum
    // pan once with the control at 3. Refused messages add nothing.
    EXPECT_EQ(probes[NormalPan].changes, 2u);
    EXPECT_EQ(probes[DrumPan].changes, 1u);

    // Without a model set there is no voice to accept a voice block.
    assistant.setCoreModel(nullptr);
    // The voice state accepted this message a moment ago, so the refusal comes from the lost model
    // set alone.
    EXPECT_EQ(change(normal), ReceiveResult_RefusedState);
    EXPECT_EQ(change(drum), ReceiveResult_RefusedState);
}

TEST_F(ReceiveDispatchTreeTest, LeafHelpersDecodeAndPickThePart) {
    const std::uint8_t big[] = {0x03, 0x7F};
    const std::uint8_t small[] = {0x01, 0x7F};
    // Each byte gives seven bits: 3 * 128 + 127 = 511. The byte form of the same pair stops at
    // 255.
    EXPECT_EQ(SysExLowBase::convert16From2byte(big), 511);
    EXPECT_EQ(SysExLowBase::convert8From2byte(big), 255);
    EXPECT_EQ(SysExLowBase::convert8From2byte(small), 255);
    // 1 * 128 + 127 = 255 is the highest pair that fits a byte without being limited.
    EXPECT_EQ(SysExLowBase::convert16From2byte(small), 255);
    const std::uint8_t byteSized[] = {0x00, 0x7F};
    EXPECT_EQ(SysExLowBase::convert8From2byte(byteSized), 127);
    // 256 is the first value that does not fit a byte: limited, never wrapped to 0.
    const std::uint8_t justOver[] = {0x02, 0x00};
    EXPECT_EQ(SysExLowBase::convert16From2byte(justOver), 256);
    EXPECT_EQ(SysExLowBase::convert8From2byte(justOver), 255);
    // The second argument is a bit mask: 14 has the bits 10 and 04 set, so 04 gives true and 08
    // false.
    EXPECT_TRUE(SysExLowBase::convertSwitch(0x14, 0x04));
    EXPECT_FALSE(SysExLowBase::convertSwitch(0x14, 0x08));

    assistant.setState(StateTyp_GeneralMulti);
    assistant.setPartSetControl(5);
    EXPECT_EQ(SysExLowBase::getPartSetControl(&assistant), 5);
    EXPECT_EQ(SysExMidBase::getPartSetControl(&assistant), 5);
    assistant.setState(StateTyp_GeneralVoice);
    // The control still stands at 5; the state overrides it.
    EXPECT_EQ(SysExLowBase::getPartSetControl(&assistant), 0);
}

// Each leaf adds one to deletions as it goes, so the count shows an early, a double and a
// forgotten delete alike.
TEST(ReceiveTreeOwnership, EachChildIsDeletedOnceWhateverKeysItStandsUnder) {
    int deletions = 0;
    {
        SysExMidBase node;
        auto* shared = new ProbeLeaf(0, 1, nullptr, &deletions);
        auto* middle = new ProbeLeaf(1, 1, nullptr, &deletions);
        node.add(0x01, shared);
        node.add(0x02, middle);
        // A cleanup that compared only neighbouring keys would delete shared twice, as 02 stands
        // between 01 and 03.
        node.add(0x03, shared); // not next to its other key
        // The refused leaf is deleted inside add, so a caller must not use a pointer after adding
        // it under a taken key.
        node.add(0x02, new ProbeLeaf(2, 1, nullptr, &deletions));
        EXPECT_EQ(deletions, 1); // a newcomer under a taken key is not kept
        // Also refused under 02, but it must not be deleted here, because 01 and 03 still lead to
        // it.
        node.add(0x02, shared);  // held already: kept under its own keys
        node.add(0x04, nullptr);
        EXPECT_EQ(deletions, 1);
        // Neither the refused nodes nor the null child made an entry; 01, 02 and 03 remain.
        EXPECT_EQ(node.nextSize(), 3u);
        EXPECT_TRUE(node.isNext(0x03));
        EXPECT_FALSE(node.isNext(0x04));
        EXPECT_EQ(node.next(0x02), middle);
        EXPECT_EQ(node.next(0x09), nullptr);
    }
    // The refused leaf, middle and shared, each once.
    EXPECT_EQ(deletions, 3);

    deletions = 0;
    {
        SystemExclusiveHolder holder(nullptr, SystemExclusiveHolder::emptyTree);
        auto* parts = new SysExHighMulti;
        auto* part = new SysExMidBase;
        part->add(0x0E, new ProbeLeaf(13, 1, nullptr, &deletions));
        for (std::uint8_t mid = 0x00; mid <= 0x0F; ++mid) {
            parts->add(mid, part);
        }
        holder.add(0x37, parts);
        // The second node under 37 is refused, so the first keeps its place with the parts below
        // it.
        holder.add(0x37, new SysExHigh);
        EXPECT_EQ(holder.size(), 1u);
    }
    // The leaf goes through holder, high node and part node, and the sixteen keys of the part node
    // do not multiply that.
    EXPECT_EQ(deletions, 1);
}

} // namespace
} // namespace cma_test
