/*
 * Plays the user and the instrument in turn: it edits a model value, collects the messages that
 * the updaters send, takes the edit back and feeds the same bytes to the receiving side, which
 * must restore the value. A table of blocks, each with its state, voice type and address table,
 * drives one templated round trip for byte and word parameters. The recording bridge links the
 * steps, so old messages must be cleared before an edit is recorded. Edits are taken back inside
 * the from-instrument group, which keeps them apart from user edits. Names go through a shorter
 * loop of the same kind.
 */
#include "cma/receive/ReceiveResult.h"
#include "cma/send/addresses/ArpeggioSysExTables.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/addresses/SystemSysExTables.h"
#include "cma/send/addresses/VoiceUpdaterTables.h"
#include "cma/tests/support/ReceiveMapFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using Param8 = ModelParams<unsigned char>;
using Param16 = ModelParams<unsigned short>;
using Block = std::variant<Param8*, Param16*>;
using AddressTable = std::span<const unsigned char* const>;

constexpr unsigned int V = StateTyp_GeneralVoice;
constexpr unsigned int M = StateTyp_GeneralMulti;
constexpr unsigned char Normal = 0;
constexpr unsigned char Drum = 1;

// The instances the cases edit: the edited voice in the multi state (part set control), a multi
// and arpeggio part, an element, a drum key, a scale, a quick setup and an audio-input part.
constexpr unsigned int kEditedPart = 5;
// None of the instances is 0, and this part differs from the edited one. A handler that always
// took the first instance, or confused the addressed part with the edited part, would therefore
// miss the block under test.
constexpr unsigned int kPart = 9;
constexpr unsigned int kElement = 3;
constexpr unsigned int kDrumKey = 72;
constexpr unsigned int kScale = 7;
constexpr unsigned int kSetup = 2;
constexpr unsigned int kAudioPart = 1;

// One block edited in a state: its address table in that state is the one its updater sends
// with, the block is found from the model set and the edited voice's part.
struct RoundTrip {
    const char* what;
    unsigned int state;
    unsigned char voiceType;
    // The table outlives each fixture, so it holds a lookup to run on the model set of the current
    // test instead of a pointer into one. Blocks outside the edited voice ignore voicePart.
    Block (*block)(CoreModelServer& models, unsigned int voicePart);
    // A view of the sender's table, indexed by row. An entry points to address bytes with the high
    // byte first, and a null entry marks a row without an address.
    AddressTable addresses;
    // The one row to take, or all that the sample takes (-1).
    int onlyRow = -1;
};

// Block and address table must belong together, because a row number found in the table is used as
// the index into the block. One block may appear with several tables: the multi's reverb has one
// for the multi state and, in the voice state, one for each voice type.
const RoundTrip kRoundTrips[] = {
    // The multi's own blocks.
    {"multi common", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->common.param8; },
     sysExMultiCommonParam8Table},
    {"multi reverb", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->reverb.getParam8(); },
     sysExMultiEffectReverbParam8Table},
    {"multi reverb effect", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->reverb.getParam16(); },
     sysExMultiEffectReverbParam16Table},
    {"multi chorus", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->chorus.getParam8(); },
     sysExMultiEffectChorusParam8Table},
    {"multi chorus effect", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->chorus.getParam16(); },
     sysExMultiEffectChorusParam16Table},
    {"multi master EQ", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->masterEq.getParam8(); },
     sysExMultiMasterEqParam8Table},
    {"multi master effect switch", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->masterEffect.getParam8(); },
     sysExMultiMasterEffectParam8Table},
    {"multi master effect", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block {
         // Like the other lambdas of the table it captures nothing and names Block as its return
         // type; both are needed for it to become the plain function pointer of the row, whichever
         // width the block has.
         return &m.multi()->masterEffect.getParam16();
     },
     sysExMultiMasterEffectParam16Table},
    {"multi part", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->part(kPart)->param8; },
     sysExMultiPartParam8Table},
    // A bank select waits for the program number; the program number comes back on its own.
    {"multi part voice", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->part(kPart)->voice; },
     sysExMultiPartVoiceTable, 2},
    {"multi part EQ", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->part(kPart)->eq.param8; },
     sysExMultiPartEqParam8Table},
    {"multi audio-input part", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block {
         return &m.multi()->audioInputPart(kAudioPart)->param8;
     },
     sysExMultiAudioPartParam8Table},
    {"multi arpeggio common", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->common().param8; },
     sysExMultiArpCommonParam8Table},
    {"multi arpeggio tempo", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->common().param16; },
     sysExMultiArpCommonParam16Table},
    {"multi arpeggio part", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->part(kPart)->param8; },
     sysExMultiArpPartParam8Table},
    {"multi arpeggio part slots", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->part(kPart)->param16; },
     sysExMultiArpPartParam16Table},

    // The edited voice's blocks, in both states.
    {"normal voice common", V, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->common.param8; },
     sysExNormalVoiceCommonParam8Table},
    {"normal voice common, multi", M, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->common.param8; },
     sysExNormalVoiceCommonParam8Table},
    {"drum voice common", V, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->common.param8; },
     sysExDrumVoiceCommonParam8Table},
    {"drum voice common, multi", M, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->common.param8; },
     sysExDrumVoiceCommonParam8Table},
    {"normal voice insertion connection", V, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->insertion.param8; },
     sysExNormalVoiceInsParam8Table},
    {"drum voice insertion connection, multi", M, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->insertion.param8; },
     sysExDrumVoiceInsParam8Table},
    {"normal voice insertion A", V, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block {
         // Insertion block 0 goes with the A tables and block 1 with the B tables.
         return &m.voice(p)->insertion.blocks[0].getParam16();
     },
     sysExNormalVoiceInsAParam16Table},
    {"drum voice insertion B, multi", M, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block {
         return &m.voice(p)->insertion.blocks[1].getParam16();
     },
     sysExDrumVoiceInsBParam16Table},
    {"normal voice insertion B, multi", M, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block {
         return &m.voice(p)->insertion.blocks[1].getParam16();
     },
     sysExNormalVoiceInsBParam16Table},
    {"drum voice insertion A", V, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block {
         return &m.voice(p)->insertion.blocks[0].getParam16();
     },
     sysExDrumVoiceInsAParam16Table},
    {"normal voice audition", V, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->audition.param8; },
     sysExNormalVoiceAuditionParam8Table},
    {"normal voice audition phrase", V, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->audition.param16; },
     sysExNormalVoiceAuditionParam16Table},
    {"drum voice audition, multi", M, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->audition.param8; },
     sysExDrumVoiceAuditionParam8Table},
    {"drum voice audition phrase", M, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block { return &m.voice(p)->audition.param16; },
     sysExDrumVoiceAuditionParam16Table},
    {"normal voice element", V, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block {
         return &m.voice(p)->element(kElement)->param8;
     },
     sysExNormalVoiceElementParam8Table},
    {"normal voice element, multi", M, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block {
         return &m.voice(p)->element(kElement)->param8;
     },
     sysExNormalVoiceElementParam8Table},
    {"normal voice element wave", M, Normal,
     [](CoreModelServer& m, unsigned int p) -> Block {
         return &m.voice(p)->element(kElement)->param16;
     },
     sysExNormalVoiceElementParam16Table},
    {"drum key", V, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block {
         // A drum voice is reached through the same element call as a normal one, with the drum
         // key as index.
         return &m.voice(p)->element(kDrumKey)->param8;
     },
     sysExDrumVoiceElementParam8Table},
    {"drum key wave, multi", M, Drum,
     [](CoreModelServer& m, unsigned int p) -> Block {
         return &m.voice(p)->element(kDrumKey)->param16;
     },
     sysExDrumVoiceElementParam16Table},

    // What the voice state keeps in the multi's first part and the arpeggio's first part.
    {"normal voice reverb", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->reverb.getParam8(); },
     sysExNormalVoiceEffectReverbParam8Table},
    {"drum voice reverb", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->reverb.getParam8(); },
     sysExDrumVoiceEffectReverbParam8Table},
    {"normal voice reverb effect", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->reverb.getParam16(); },
     sysExNormalVoiceEffectReverbParam16Table},
    {"drum voice reverb effect", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->reverb.getParam16(); },
     sysExDrumVoiceEffectReverbParam16Table},
    {"drum voice chorus", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->chorus.getParam8(); },
     sysExDrumVoiceEffectChorusParam8Table},
    {"normal voice chorus", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->chorus.getParam8(); },
     sysExNormalVoiceEffectChorusParam8Table},
    {"drum voice chorus effect", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->chorus.getParam16(); },
     sysExDrumVoiceEffectChorusParam16Table},
    {"normal voice chorus effect", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->chorus.getParam16(); },
     sysExNormalVoiceEffectChorusParam16Table},
    {"normal voice EQ", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->part(0)->eq.param8; },
     sysExNormalVoicePartEqParam8Table},
    {"drum voice EQ", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.multi()->part(0)->eq.param8; },
     sysExDrumVoicePartEqParam8Table},
    {"normal voice arpeggio select", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->common().param8; },
     sysExNormalVoiceArpCommonParam8Table},
    {"drum voice arpeggio select", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->common().param8; },
     sysExDrumVoiceArpCommonParam8Table},
    {"normal voice arpeggio tempo", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->common().param16; },
     sysExNormalVoiceArpCommonParam16Table},
    {"drum voice arpeggio tempo", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->common().param16; },
     sysExDrumVoiceArpCommonParam16Table},
    {"drum voice arpeggio part", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->part(0)->param8; },
     sysExDrumVoiceArpPartParam8Table},
    {"normal voice arpeggio part", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->part(0)->param8; },
     sysExNormalVoiceArpPartParam8Table},
    {"drum voice arpeggio slots", V, Drum,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->part(0)->param16; },
     sysExDrumVoiceArpPartParam16Table},
    {"normal voice arpeggio slots", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.arpeggio()->part(0)->param16; },
     sysExNormalVoiceArpPartParam16Table},

    // The system settings, in both states.
    {"system", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.system()->system().param8; },
     sysExSystemParam8Table},
    {"system, multi", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.system()->system().param8; },
     sysExSystemParam8Table},
    {"master tune", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.system()->system().param16; },
     sysExSystemParam16Table},
    {"system audio-input part", V, Normal,
     [](CoreModelServer& m,
        unsigned int) -> Block { return &m.system()->audioInputPart(kAudioPart)->param8; },
     sysExVoiceAudioPartParam8Table},
    {"system master EQ", V, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.system()->master().eq.getParam8(); },
     sysExVoiceMasterEqParam8Table},
    {"system master effect switch", V, Normal,
     [](CoreModelServer& m,
        unsigned int) -> Block { return &m.system()->master().effect.getParam8(); },
     sysExVoiceMasterEffectParam8Table},
    {"system master effect", V, Normal,
     [](CoreModelServer& m,
        unsigned int) -> Block { return &m.system()->master().effect.getParam16(); },
     sysExVoiceMasterEffectParam16Table},
    {"micro tuning", M, Normal,
     [](CoreModelServer& m,
        unsigned int) -> Block { return &m.system()->microTuning(kScale)->param8; },
     sysExSystemMicroTuningParam8Table},
    {"quick setup", V, Normal,
     [](CoreModelServer& m,
        unsigned int) -> Block { return &m.system()->quickSetup(kSetup)->param8; },
     sysExSystemQuickSetupParam8Table},
    {"sequencer setup", M, Normal,
     [](CoreModelServer& m, unsigned int) -> Block { return &m.system()->sequencer().param8; },
     sysExSystemSeqSetupParam8Table},
};

// The parameter change bytes from the address on of every message the bridge got.
std::vector<std::vector<std::uint8_t>>
parameterChanges(const krqx::test::RecordingSendMessageBridge& bridge) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& sent : bridge.sent) {
        const auto& m = sent.message;
        // Five header bytes, three address bytes, at least one data byte and the end byte make
        // ten, so anything shorter is no parameter change, and a request with its nine bytes is
        // passed over. Of the third byte only the upper half is compared: 10 to 1F all match.
        if (m.size() > 9 && m[0] == 0xF0 && m[1] == 0x43 && (m[2] & 0xF0) == 0x10 && m[3] == 0x7F &&
            m[4] == 0x03) {
            // Drops the five header bytes. What is left runs from the high address byte to the end
            // byte, the form that change takes.
            out.emplace_back(m.begin() + 5, m.end());
        }
    }
    return out;
}

// Holds the steps of a round trip, written once for both parameter widths. The order matters:
// chooseEffectType gives an effect block something to edit, edit leaves its messages in the
// bridge, moveAway takes the edit out of the model, and only then does the replay prove anything.
class ReceiveRoundTripTest : public ReceiveMapTest {
protected:
    // The rows of a table that a sample takes: every row with an address under the table's own
    // high byte (a row sent elsewhere is another block's leaf), or of a long table the first, a
    // middle and the last of them.
    static std::vector<std::uint32_t> sampleRows(AddressTable table) {
        std::vector<std::uint32_t> rows;
        for (std::uint32_t row = 0; row < table.size(); ++row) {
            // The null test has to come first, as the high byte is read through the pointer. The
            // first row with an address sets the high byte for the rest: with 40, null, 40, 41 the
            // rows 0 and 2 are taken.
            if (table[row] != nullptr && (rows.empty() || table[row][0] == table[rows[0]][0])) {
                rows.push_back(row);
            }
        }
        // Up to 24 rows are all taken. Of 30, the entries 0, 15 and 29 remain; they are copied
        // into the list before the assignment replaces the old contents.
        if (rows.size() > 24) {
            rows = {rows.front(), rows[rows.size() / 2], rows.back()};
        }
        return rows;
    }

    template <typename T> static T stored(ModelParams<T>& block, std::uint32_t row) {
        // Zeroed first, so that the result is defined even if get writes nothing.
        T value{};
        block.get(value, row, false);
        return value;
    }

    // Edits row as the user does to a value of its range other than the stored one, the highest
    // the model takes; false when it takes none (an effect parameter the current type lacks).
    template <typename T> bool edit(ModelParams<T>& block, std::uint32_t row, T current) {
        auto* spec = block.getSpec();
        // The decrement sits in the test, so the unsigned index runs from sum - 1 down to 0, and a
        // sum of 0 skips the loop. With four values and the last one stored, index 3 is skipped
        // and index 2 is tried first.
        for (unsigned int i = spec->sum(row); i-- > 0;) {
            const T candidate = spec->valueFromIndex(row, i);
            if (candidate == current) {
                continue;
            }
            // Cleared for each attempt, so that messages of a refused candidate do not mix with
            // those of the accepted one.
            bridge.clear();
            block.set(candidate, row, true);
            // Reading the value back decides, since set gives no sign here of whether the model
            // took the candidate.
            if (stored(block, row) == candidate) {
                return true;
            }
        }
        return false;
    }

    // Quietly gives row a value other than after, before if the model takes it (with the type's
    // bank MSB of before when row is an effect type's LSB).
    template <typename T>
    bool moveAway(ModelParams<T>& block, std::uint32_t row, T before, T after, T msbBefore) {
        auto* spec = block.getSpec();
        // The setup must be matched by the returns call below, so there is no return statement
        // between the two.
        assistant.groups().setup(GroupId_FromInstrument);
        // The old LSB belongs to the old MSB, so the MSB goes back first; under the bank the edit
        // left behind, the same LSB might not be taken.
        if (isEffect(block) && row == kEffectLsb) {
            block.set(msbBefore, kEffectMsb, true);
        }
        block.set(before, row, true);
        // Runs only if writing before left the row at after. It then tries the range from its
        // lowest value: with after at 7 and before refused, index 0 is written, and the loop ends
        // as soon as the row reads anything but 7.
        for (unsigned int i = 0; i < spec->sum(row) && stored(block, row) == after; ++i) {
            block.set(spec->valueFromIndex(row, i), row, true);
        }
        assistant.groups().returns();
        // A row that still held after would let the replay succeed without the receiver doing
        // anything.
        return stored(block, row) != after;
    }

    // Gives an effect block a type with parameters, quietly: the first type whose first
    // parameter has a range.
    void chooseEffectType(Param16& block) {
        auto* spec = block.getSpec();
        assistant.groups().setup(GroupId_FromInstrument);
        // The range of a parameter depends on the current type, so the sum is asked again after
        // each write. A sum of 0 or 1 leaves nothing to choose. The loop ends at once if the
        // present type will do, and after the last type even if none did.
        for (unsigned short type = 0;
             type < spec->typeSum() && spec->sum(kFirstEffectParameter) <= 1; ++type) {
            block.set(type, kEffectType, true);
        }
        assistant.groups().returns();
        bridge.clear();
    }
    // Rows of an effect block: 0 and 1 hold the two halves of the type's number, 2 takes the type
    // by its index, and the parameters of the effect begin at 5.
    static constexpr std::uint32_t kEffectMsb = 0;
    static constexpr std::uint32_t kEffectLsb = 1;
    static constexpr std::uint32_t kEffectType = 2;
    static constexpr std::uint32_t kFirstEffectParameter = 5;

    // Edits row as the user does, takes what the updaters send, puts the old value back
    // quietly, and hands the messages back as the instrument would: the edit must come back.
    // Then a request at the address is answered with the same message. False when the row
    // takes no other value.
    template <typename T>
    bool roundTrip(const RoundTrip& c, ModelParams<T>& block, std::uint32_t row) {
        SCOPED_TRACE(::testing::Message() << c.what << ", row " << row);
        const T before = stored(block, row);
        // Read for each block, although moveAway needs it only for the LSB row of an effect. In
        // other blocks it is just the value of row 0.
        const T msbBefore = stored(block, kEffectMsb);
        if (!edit(block, row, before)) {
            return false;
        }
        const T after = stored(block, row);
        // Copied out now, because the bridge is cleared again before the replay.
        const auto sent = parameterChanges(bridge);
        EXPECT_FALSE(sent.empty()) << "nothing sent";
        if (sent.empty()) {
            // True although the test has failed: the failure is recorded already, and false is
            // kept for rows that could not be edited.
            return true;
        }

        if (!moveAway(block, row, before, after, msbBefore)) {
            ADD_FAILURE() << "the edit cannot be undone";
            return true;
        }
        bridge.clear();
        // The order of sending is kept, because one edit can send several messages and a voice's
        // message relies on the part set control that comes ahead of it.
        for (const auto& message : sent) {
            EXPECT_EQ(change(message), ReceiveResult_Handled) << ::testing::PrintToString(message);
        }
        EXPECT_EQ(stored(block, row), after);
        // Only the part set control answers itself.
        for (const auto& echo : parameterChanges(bridge)) {
            EXPECT_EQ(echo[0], 0x0D) << "echoed " << ::testing::PrintToString(echo);
        }

        // The voice state and the multi's part 1 voice answer from the block itself.
        bridge.clear();
        // The last message is the one of the edited row; a part set control may stand before it.
        // Its three address bytes and an end byte make the request, so 40 00 1F 10 F7 turns into
        // 40 00 1F F7.
        std::vector<std::uint8_t> ask(sent.back().begin(), sent.back().begin() + 3);
        ask.push_back(0xF7);
        EXPECT_EQ(request(ask), ReceiveResult_Handled);
        // For a voice block edited in the multi state the request must be handled, but its answer
        // is not compared.
        if (c.state == V || voicePart(c) == 0 || !isVoiceBlock(c)) {
            const auto answer = parameterChanges(bridge);
            EXPECT_FALSE(answer.empty()) << "no answer";
            if (!answer.empty()) {
                EXPECT_EQ(answer.back(), sent.back());
            }
        }
        return true;
    }

    // An effect block: its spec knows types.
    template <typename T> static bool isEffect(ModelParams<T>& block) {
        return block.getSpec()->typeSum() > 1;
    }
    static bool isVoiceBlock(const RoundTrip& c) {
        // The first sampled row speaks for the table, as all sampled rows share its high byte. The
        // table needs at least one row with an address, since front must not be called on an empty
        // list.
        const std::uint8_t high = c.addresses[sampleRows(c.addresses).front()][0];
        return high >= 0x40 && high <= 0x47;
    }
    // Has to agree with the receiver, which takes part 0 in the voice state and follows the part
    // set control in the multi state.
    static unsigned int voicePart(const RoundTrip& c) { return c.state == V ? 0 : kEditedPart; }
};

TEST_F(ReceiveRoundTripTest, WhatTheUpdatersSendComesBackIntoTheSameValue) {
    for (const RoundTrip& c : kRoundTrips) {
        assistant.setState(c.state);
        // Gives each case the same start, whatever the replayed messages of the case before did to
        // the control.
        assistant.setPartSetControl(0);
        const unsigned int part = voicePart(c);
        setVoiceType(part, c.voiceType);
        // Points the control at a wrong part on purpose: at 0 for the edited part 5. A voice
        // message handed back alone would then go to part 0, so the case passes only if the
        // receiver also follows the part set control.
        if (c.state == M) {
            // The part set control comes with the voice's messages.
            assistant.setPartSetControl(static_cast<unsigned char>(part == 0 ? 1 : 0));
        }
        // Looked up after state and voice type are set, so that the pointer belongs to the voice
        // as it stands now.
        const Block block = c.block(*models, part);
        // Null for a block of bytes, which then skips the choice of an effect type.
        auto* const* effect = std::get_if<Param16*>(&block);
        unsigned int done = 0;
        const std::vector<std::uint32_t> rows =
            c.onlyRow < 0 ? sampleRows(c.addresses)
                          : std::vector<std::uint32_t>{static_cast<std::uint32_t>(c.onlyRow)};
        for (std::uint32_t row : rows) {
            // A type the model refuses may leave the block without parameters.
            if (effect != nullptr && isEffect(**effect)) {
                chooseEffectType(**effect);
            }
            // The visit picks the roundTrip for the width of the block. Each row that could be
            // edited adds 1.
            done += std::visit([&](auto* b) { return roundTrip(c, *b, row); }, block) ? 1 : 0;
        }
        // Single rows may have no other value to take, but a block without one edited row would
        // pass untested.
        EXPECT_GT(done, 0u) << c.what;
    }
}

template <unsigned int N> std::string textOf(ModelSrv_vst_rack_qx::ModelLeafString<N>& name) {
    // The buffer starts as zeros and strnlen looks at N - 1 places at most, so the last place
    // never counts: with N at 21, up to 20 characters come back.
    char text[N] = {};
    name.getFromServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, name.getRoot(), false);
    return std::string(text, strnlen(text, N - 1));
}

template <unsigned int N>
void setText(ModelSrv_vst_rack_qx::ModelLeafString<N>& name, const std::string& text) {
    // std::string::copy adds no terminator. The zeroed image supplies it, as at most N - 1
    // characters are copied and longer text is cut. An empty text writes zeros throughout, which
    // is how the test clears a name.
    char image[N] = {};
    text.copy(image, N - 1);
    name.setToServer(image, ModelSrv_vst_rack_qx::ModelPartIndex_All, name.getRoot(), true);
}

// Compares whole texts at the end, so one lost, repeated or misplaced character among the replayed
// messages is enough to fail.
TEST_F(ReceiveRoundTripTest, EditedNamesComeBackCharacterByCharacter) {
    // Sets the name found by nameOf (from the model set and the edited voice's part) as the user
    // does, clears it quietly and hands back what the updaters sent: back comes received.
    const auto roundTrip = [&](const char* what, unsigned int state, unsigned char voiceType,
                               auto nameOf, const std::string& text, const std::string& received) {
        SCOPED_TRACE(what);
        assistant.setState(state);
        const unsigned int part = state == V ? 0 : kEditedPart;
        setVoiceType(part, voiceType);
        // nameOf is a generic parameter because the length N is part of a name's type. The
        // reference stays on the same name through edit, clearing and replay.
        auto& name = *nameOf(*models, part);
        bridge.clear();
        setText(name, text);
        const auto sent = parameterChanges(bridge);
        EXPECT_FALSE(sent.empty());
        // The clearing is what gives the replay its meaning: without it the edited text would
        // still be there at the end. The messages in sent are a copy and are not touched by it.
        assistant.groups().setup(GroupId_FromInstrument);
        setText(name, "");
        assistant.groups().returns();
        // Moves the control off part 5, so a voice name of the multi state returns to its voice
        // only if its messages bring the control along. In the voice state part 0 is used anyway.
        assistant.setPartSetControl(0);
        for (const auto& message : sent) {
            EXPECT_EQ(change(message), ReceiveResult_Handled) << ::testing::PrintToString(message);
        }
        EXPECT_EQ(textOf(name), received);
    };
    // Both texts have 19 characters: the eleventh changes from a colon to a space, and those
    // behind it keep their places.
    roundTrip(
        "multi name", M, Normal,
        [](CoreModelServer& m, unsigned int) { return &m.multi()->common.name; },
        "Round Trip: 19 char", "Round Trip  19 char"); // ':' is kept as a space
    roundTrip(
        "normal voice name", V, Normal,
        [](CoreModelServer& m, unsigned int p) { return &m.voice(p)->common.name; },
        "Round Trip 20 chars!", "Round Trip 20 chars!");
    // After three characters the rest of the name must come back as zeros; trailing spaces would
    // fail the comparison.
    roundTrip(
        "drum voice name, multi", M, Drum,
        [](CoreModelServer& m, unsigned int p) { return &m.voice(p)->common.name; }, "Kit", "Kit");
    // The colon survives here, so its replacement above is particular to the multi name and not a
    // rule for received names in general.
    roundTrip(
        "scale name", V, Normal,
        [](CoreModelServer& m, unsigned int) { return &m.system()->microTuning(kScale)->name; },
        "Scale: 7", "Scale: 7");
    roundTrip(
        "quick setup name", M, Normal,
        [](CoreModelServer& m, unsigned int) { return &m.system()->quickSetup(kSetup)->name; },
        "Setup 3", "Setup 3");
}

} // namespace
} // namespace cma_test
