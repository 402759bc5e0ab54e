/*
 * Checks the address constants and tone generator codes that messages are built from. Some
 * addresses are compared one by one as hex text, then the constants listed for five blocks are
 * checked by count and digest. General rules follow: seven-bit bytes, distinct names and
 * addresses, and which codes are non-zero. The tests walk shared lists of names with their bytes,
 * so a new constant has to be entered there, with a new count and digest here, to be covered.
 */
#include "cma/send/addresses/SX.h"
#include "cma/send/addresses/TG.h"
#include "cma/send/addresses/TGInterfaceTables.h"
#include "cma/tests/support/AddressConstantNames.h"
#include "cma/tests/support/TableDigest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace CMA_vst_rack_qx {
namespace {

std::string hex(const unsigned char* b, int n) {
    std::string s;
    // Four chars hold exactly the longest piece: a space, two hex digits and the terminating zero.
    char part[4];
    for (int i = 0; i < n; ++i) {
        std::snprintf(part, sizeof part, i ? " %02X" : "%02X", b[i]);
        s += part;
    }
    return s;
}

TEST(AddressConstants, RulesOfTheBlocks) {
    struct Case {
        const unsigned char* address;
        const char* expected;
    };
    // The samples include both ends of a run: ER_PARAMETER_1 ends in 0x03 and ER_PARAMETER_16 in
    // 0x21, which is 30 further on for 15 steps, so two addresses per parameter.
    // AP_ARP_SF5_ASSIGN_TYPE ends in 30 4D in both NML and DRM, under 40 and 46.
    const Case cases[] = {
        {SX::MLT::MC_MULTI_NAME20, "36 00 13"},
        {SX::MLT::ER_TYPE, "36 01 00"},
        {SX::MLT::ER_PARAMETER_1, "36 01 03"},
        {SX::MLT::ER_PARAMETER_16, "36 01 21"},
        {SX::MLT::EM_MASTER_EFFECT_ON_OFF, "36 11 23"},
        {SX::MLT::MP_VOLUME, "37 00 0E"},
        {SX::MLT::MP_RECEIVE_SWITCH3, "37 00 22"},
        {SX::MLT::AP_ARP_OCTABE_RANGE, "38 00 1E"},
        {SX::MLT::MP_AUDIO_INPUT_PART_OUTPUT_SELECT, "39 00 07"},
        {SX::NML::ER_TYPE, "40 01 00"},
        {SX::NML::EB_PARAMETER_16, "40 04 21"},
        {SX::NML::EL_PARAMETER_32, "40 05 41"},
        {SX::NML::VC_CONTROLLER_SET6_DEPTH, "40 06 1C"},
        {SX::NML::VC_USER_WAVE_STEP_VALUE16, "40 06 43"},
        {SX::NML::AC_ARP_TEMPO, "40 30 01"},
        {SX::NML::AP_ARP_SWITCH, "40 30 0D"},
        {SX::NML::AP_ARP_LOOP, "40 30 13"},
        {SX::NML::AP_ARP_SF5_ASSIGN_TYPE, "40 30 4D"},
        {SX::NML::VE_LEVEL_SCALING_OFFSET_4, "41 00 3D"},
        {SX::NML::VE_FEG_LEVEL_VELOCITY_CURBE, "42 00 21"},
        {SX::DRM::VC_INS_EF_CHORUS_SEND_LEVEL, "46 00 48"},
        {SX::DRM::EL_TEMPLETE_NUMBER, "46 05 02"},
        {SX::DRM::VA_VELOCITY_SHIFT, "46 07 03"},
        {SX::DRM::AP_ARP_SF5_ASSIGN_TYPE, "46 30 4D"},
        {SX::DRM::VC_CONTROLLER_SET2_SOURCE, "46 08 05"},
        {SX::DRM::VE_EQ_2_GAIN, "47 00 2E"},
        {SX::SYS::SC_ASSIGNABLE_SWITCH_2_ASSIGN, "00 00 32"},
        {SX::SYS::MT_B, "00 00 16"},
        {SX::SYS::QS_NAME8, "00 00 07"},
        {SX::SYS::EA_PARAMETER_16, "00 03 21"},
        {SX::SYS::SS_MIDI_CLOCK_OUT, "00 05 0C"},
        {SX::SYS::ME_EQ_SHAPE5, "00 20 13"},
        {SX::SYS::EM_TEMPLETE_NUMBER, "00 21 02"},
        {SX::ADD::MP_PROGRAM_NUMBER, "65 00 02"},
        {SX::ADD::TEMPO_INT_EXT, "70 07 00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hex(c.address, 3), c.expected);
    }
    // The drum voice's controller block carries only the controller sets of the normal voice.
    for (const krqx::test::NamedConstant& c : krqx::test::AddressNames::DRM::kAll) {
        if (c.bytes[1] == 0x08) {
            // With a start position of 0, rfind can match only at the beginning, so this is a
            // prefix test.
            EXPECT_EQ(std::string(c.name).rfind("VC_CONTROLLER_SET", 0), 0u) << c.name;
        }
    }
}

// Sending and receiving share these constants, so a round trip cannot see a wrong one: every
// constant of every block is checked against the address table as the protocol's documentation
// lists it (its count, and a digest of each name with its three bytes, names in sorted order).
TEST(AddressConstants, EveryConstantIsTheDocumentedOne) {
    struct Block {
        const char* name;
        std::span<const krqx::test::NamedConstant> constants;
        std::size_t count;
        std::uint64_t digest;
    };
    // Adding, renaming or moving a constant needs new values here. The count separates a missing
    // or extra name from a changed one, which a differing digest alone does not tell.
    const Block blocks[] = {
        {"MLT", krqx::test::AddressNames::MLT::kAll, 241, 0x07801B3A0F0BFAE5ull},
        {"NML", krqx::test::AddressNames::NML::kAll, 400, 0x334E09753B5C60A5ull},
        {"DRM", krqx::test::AddressNames::DRM::kAll, 252, 0x047FC76043A870CCull},
        {"SYS", krqx::test::AddressNames::SYS::kAll, 162, 0x605DCED86A2D7320ull},
        {"ADD", krqx::test::AddressNames::ADD::kAll, 10, 0x7BC8C36DB770C083ull},
    };
    for (const Block& block : blocks) {
        EXPECT_EQ(block.constants.size(), block.count) << block.name;
        // The lists are const, so a copy is sorted. Ordering by name keeps the digest independent
        // of the order in which the lists are written.
        std::vector<krqx::test::NamedConstant> sorted(block.constants.begin(),
                                                      block.constants.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
        krqx::test::TableDigest digest;
        for (const krqx::test::NamedConstant& c : sorted) {
            digest.text(c.name).byte(c.bytes[0]).byte(c.bytes[1]).byte(c.bytes[2]);
        }
        EXPECT_EQ(digest.value(), block.digest) << block.name;
    }

    // The tone-generator codes by name, in their defining order.
    krqx::test::TableDigest names;
    // These names are not sorted, so a change of order shows in the digest too. The bytes are left
    // out here; ToneGeneratorCodes checks them.
    for (const krqx::test::NamedConstant& c : krqx::test::CodeNames::kAll) {
        names.text(c.name);
    }
    EXPECT_EQ(std::size(krqx::test::CodeNames::kAll), 493u);
    EXPECT_EQ(names.value(), 0x601BEFC9BA2E702Dull);
}

// Every address goes into a message as it is, so each byte must be a data byte; and within a
// block no two names may share one address in the same sub-block.
TEST(AddressConstants, SevenBitAndDistinctWithinEachSubBlock) {
    const std::span<const krqx::test::NamedConstant> blocks[] = {
        krqx::test::AddressNames::MLT::kAll, krqx::test::AddressNames::NML::kAll,
        krqx::test::AddressNames::DRM::kAll, krqx::test::AddressNames::SYS::kAll,
        krqx::test::AddressNames::ADD::kAll};
    for (const auto& block : blocks) {
        // Both sets start empty for each block, because a name may recur in another one: ER_TYPE
        // is 36 01 00 in MLT and 40 01 00 in NML.
        std::set<std::string> names;
        std::set<std::string> addresses;
        for (const krqx::test::NamedConstant& c : block) {
            EXPECT_TRUE(names.insert(c.name).second) << c.name;
            for (int i = 0; i < 3; ++i) {
                // 0x7F is the highest value allowed; with the top bit set, a byte would read as a
                // MIDI status byte inside the message.
                EXPECT_LT(c.bytes[i], 0x80) << c.name;
            }
            const std::string where = hex(c.bytes, 3);
            // The system's names, micro tunings and quick setups share 00 00 by design (the
            // system updater supplies the middle byte).
            if (c.bytes[0] != 0x00 || c.bytes[1] != 0x00) {
                EXPECT_TRUE(addresses.insert(where).second) << c.name << " at " << where;
            }
        }
    }
}

TEST(ToneGeneratorCodes, OnlyTheStoreCodesAreNonZero) {
    std::set<std::string> names;
    for (const krqx::test::NamedConstant& c : krqx::test::CodeNames::kAll) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        // This compares addresses, not contents: the other codes all hold the same four zero
        // bytes, so contents could not identify a code. The list has to point at the constants
        // themselves, not at copies.
        const bool store =
            c.bytes == TG::VS_NOMAL || c.bytes == TG::VS_DRUM || c.bytes == TG::WS_COMMAND;
        const unsigned char zero[4] = {};
        EXPECT_EQ(std::memcmp(c.bytes, zero, 4) != 0, store) << c.name;
    }
    EXPECT_EQ(hex(TG::VS_NOMAL, 4), "1F 00 00 00");
    EXPECT_EQ(hex(TG::VS_DRUM, 4), "2F 00 00 00");
    EXPECT_EQ(hex(TG::WS_COMMAND, 4), "7F 00 00 00");
    EXPECT_TRUE(names.count("WK_TUNE_COARSE_"));
    EXPECT_TRUE(names.count("EL_PARAMETER32"));
    EXPECT_TRUE(names.count("S_HBUS_MONITOR_SWITCH"));

    EXPECT_EQ(tgiVoiceStoreTable.command, 0x01000000u);
    EXPECT_EQ(tgiVoiceStoreTable.code(1), TG::VS_DRUM);
    // Index 2 has no code in this table, and the answer must be nullptr.
    EXPECT_EQ(tgiVoiceStoreTable.code(2), nullptr);
    EXPECT_EQ(tgiWaveformStoreTable.command, 0xF4013F06u);
}

} // namespace
} // namespace CMA_vst_rack_qx
