/*
 * Checks the tables that map a parameter value, used as an array index, to its display text. Three
 * lists drive the tests through the TABLE macro, which supplies each table's name, address and
 * real length. kTables compares chosen entries as readable text, kListedTables compares a digest
 * over a whole table, and a short local list looks for repeated texts. Two further tests check
 * that the EQ frequencies rise and that two ADD tables equal their namesakes. The tests share only
 * constant data and can run in any order.
 */
#include "cma/specs/ValueNameStrings.h"
#include "cma/tests/support/TableDigest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

using namespace CMA_vst_rack_qx;

namespace {

struct Entry {
    // Index into the table, which is the raw parameter value. For example, index 17 of
    // ProgramNumberWithUnitStrings reads "018(B02)": 17 + 1 is 018, 17 / 16 is 1 for bank B, and
    // 17 % 16 + 1 is 02.
    unsigned int index;
    // Compared character by character, so padding counts. In NoteStrings, index 24 is "C  0" with
    // two spaces and index 25 is "C# 0" with one, because the sharp sign takes the place of a
    // space.
    const char* text;
};

// One table with its length and a few sample entries. The first three members are filled by TABLE
// and must keep this order.
struct TableCase {
    const char* name;
    const char* const* table;
    unsigned int count;
    // Written by hand, whereas count is measured from the array. A table that gains or loses an
    // entry therefore fails even when its sampled texts still match.
    unsigned int expectedCount;
    // The arrays behind these lists live as long as the kTables object they initialise, so the
    // tests can read them at run time. A TableCase assigned from a temporary list would not have
    // that guarantee.
    std::initializer_list<Entry> entries;
};

// Expands to three initialisers: the table's name as text, the table itself and its length.
// TableCase, ListedCase and Series all begin with members in that order. std::size needs the array
// type, so a table declared as a plain pointer does not compile here. A qualified name keeps its
// prefix, so ADD::MonitorPartStrings and MonitorPartStrings stay distinct in failure messages.
#define TABLE(t) #t, t, static_cast < unsigned int>(std::size(t))

// Samples sit at the ends of a table and where its pattern changes. EqGainStrings steps by 24 / 64
// = 0.375 dB from index 64, so index 65 is "+0.38dB" and index 96 is "+12.00dB". Yet 97, 117 and
// 121 read 12.33, 19.83 and 21.33, where even steps give 12.375, 19.875 and 21.375.
// LevelKeyFollowStrings steps by 3.125, so index 126 is 62 * 3.125 = 193.75, shown as "+194%", but
// index 127 is "+200%" rather than 197. Replacing such a table with a formula would break these
// entries.
const TableCase kTables[] = {
    {TABLE(Value64Strings), 129, {{0, "-64"}, {63, "-1"}, {64, "+0"}, {128, "+64"}}},
    {TABLE(Value128Strings), 257, {{0, "-128"}, {128, "+0"}, {256, "+128"}}},
    {TABLE(ValuePlus1Strings), 128, {{0, "1"}, {127, "128"}}},
    {TABLE(PercentStrings), 201, {{0, "0%"}, {200, "200%"}}},
    {TABLE(PercentOffset128Strings), 256, {{0, "-128%"}, {128, "+0%"}, {255, "+127%"}}},
    {TABLE(PercentOffset100Strings), 201, {{0, "-100%"}, {100, "+0%"}, {200, "+100%"}}},
    {TABLE(ValueDivision10Strings), 256, {{0, "0.0"}, {7, "0.7"}, {255, "25.5"}}},
    {TABLE(ValueTopOffStrings), 128, {{0, "off"}, {1, "1"}, {127, "127"}}},
    {TABLE(NoteStrings),
     132,
     {{0, "C -2"}, {1, "C#-2"}, {24, "C  0"}, {25, "C# 0"}, {131, "B  8"}}},
    {TABLE(KeyStrings), 73, {{0, "C 0"}, {1, "C#0"}, {72, "C 6"}}},
    {TABLE(ProgramNumberStrings), 300, {{0, "001"}, {299, "300"}}},
    {TABLE(ProgramNumberWithUnitStrings),
     128,
     {{0, "001(A01)"}, {17, "018(B02)"}, {127, "128(H16)"}}},
    {TABLE(ChannelStriongs), 18, {{15, "16"}, {16, "omni"}, {17, "off"}}},
    {TABLE(ReceiveChannelStriongs), 17, {{0, "1"}, {15, "16"}, {16, "off"}}},
    {TABLE(DeviceNumberStrings), 18, {{15, "16"}, {16, "all"}, {17, "off"}}},
    {TABLE(PanValueStrings), 129, {{0, "L64"}, {63, "L1"}, {64, "C"}, {65, "R1"}, {128, "R64"}}},
    {TABLE(MEqGainStrings), 129, {{0, "-64dB"}, {64, "+0dB"}, {128, "+64dB"}}},
    {TABLE(MEqFrequencyStrings),
     62,
     {{0, "Thru"}, {1, "22Hz"}, {34, "1.0kHz"}, {60, "Thru"}, {61, ""}}},
    {TABLE(EqGainStrings),
     129,
     {{0, "-24.00dB"},
      {1, "-23.63dB"},
      {63, "-0.38dB"},
      {64, "+0.00dB"},
      {65, "+0.38dB"},
      {96, "+12.00dB"},
      {97, "+12.33dB"},
      {117, "+19.83dB"},
      {121, "+21.33dB"},
      {128, "+24.00dB"}}},
    {TABLE(EqFrequencyStrings),
     256,
     {{0, "14.1Hz"},
      {11, "20.0Hz"},
      {72, "101.1Hz"},
      {83, "139.7Hz"},
      {127, "437.0Hz"},
      {156, "987.0Hz"},
      {157, "1.02kHz"},
      {182, "2.00kHz"},
      {240, "9.87kHz"},
      {241, "10.1kHz"},
      {255, "14.0kHz"}}},
    {TABLE(EqQStrings), 32, {{0, "0.7"}, {31, "10.3"}}},
    {TABLE(DetuneStrings), 256, {{0, "-12.8Hz"}, {128, "+0.0Hz"}, {255, "+12.7Hz"}}},
    {TABLE(OutputSelectStrings), 26, {{0, "L&R"}, {10, "asR"}, {24, "m14"}, {25, "L&R"}}},
    {TABLE(DrumOutputSelectStrings), 26, {{25, "drum"}}},
    {TABLE(AudioOutputSelectStrings), 26, {{25, "ins L"}}},
    {TABLE(MicroTuningScaleStrings), 21, {{12, "Arabic 3"}, {13, "User1"}, {20, "User8"}}},
    {TABLE(SemitonesWithUnitStrings), 129, {{40, "-24semi"}, {64, "+0semi"}}},
    {TABLE(SemitonesStrings),
     129,
     {{0, "-64semi"}, {40, "-24semi"}, {64, "+0semi"}, {128, "+64semi"}}},
    {TABLE(ControllerSetDstForNormalStrings), 70, {{0, "off"}, {33, "volume"}, {69, "Mono/Poly"}}},
    {TABLE(ControllerSetDstForDrumStrings),
     36,
     {{16, "insA-prm16"}, {17, "insB-prm1"}, {35, "chorus send"}}},
    {TABLE(LfoTempoSpeedStrings), 25, {{4, "--"}, {5, "16th"}, {24, "4th x 64"}}},
    {TABLE(KeyOnDelayTempoString),
     22,
     {{4, "--"}, {5, "Tempo 1"}, {11, "Tempo 7"}, {21, "Tempo 17"}}},
    {TABLE(LfoHoldTimeStrings), 128, {{126, "126"}, {127, "hold"}}},
    {TABLE(LfoBoxDestinationStrings), 38, {{0, "insA-prm1"}, {32, "A mod"}, {37, "LFO spd"}}},
    {TABLE(LevelKeyFollowStrings),
     128,
     {{0, "-200%"},
      {1, "-197%"},
      {2, "-194%"},
      {63, "-3%"},
      {64, "+0%"},
      {65, "+3%"},
      {126, "+194%"},
      {127, "+200%"}}},
    {TABLE(CentsWithUnitStrings), 129, {{0, "-64cent"}, {128, "+64cent"}}},
    {TABLE(PitchKeyFollowStrings),
     128,
     {{0, "-200%"},
      {10, "-190%"},
      {11, "-185%"},
      {64, "+0%"},
      {118, "+190%"},
      {119, "+192%"},
      {127, "+200%"}}},
    {TABLE(OctaveShiftWithUnitStrings), 129, {{0, "-64oct"}, {64, "+0oct"}}},
    {TABLE(SequencerCountStrings), 9, {{0, "off"}, {8, "8meas"}}},
    {TABLE(SequencerDumpIntervalTimeStrings), 10, {{0, "0"}, {9, "900ms"}}},
    {TABLE(SequencerMidiSyncStrings), 3, {{0, "internal"}, {2, "auto"}}},
    {TABLE(ArpQuantizeValueStrings), 8, {{0, "  off"}, {2, "%' 80"}, {7, "# 480"}}},
    {TABLE(ArpMidiOutChannelStrings), 17, {{16, "rcv ch"}}},
    {TABLE(IsntEffectiveStrings), 128, {{0, "----"}, {127, "----"}}},
    {TABLE(AuditionPhraseNumberStrings), 300, {{0, "000"}, {299, "299"}}},
    {TABLE(DrumKeyAegDecay2TimeStrings), 128, {{0, "0"}, {127, "hold"}}},
    {TABLE(InsertionConnectTypeStrings), 4, {{1, "ins A \\ B"}, {3, "ins L"}}},
    {TABLE(MonitorPartStrings), 17, {{0, "part1"}, {16, "A/D part"}}},
    {TABLE(ADD::MonitorPartStrings), 17, {{0, "part1"}, {16, "A/D part"}}},
    {TABLE(ADD::MonitorTypeStrings), 3, {{2, "LED Wah"}}},
    {TABLE(SaModeStringsShort), 8, {{2, "key off"}, {7, "AF 2 on"}}},
    {TABLE(FilterTypeStringsShort), 19, {{13, "D LPF"}, {18, "thru"}}},
};

TEST(ValueNameStringsTest, TablesHaveTheirSizeAndTexts) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.name);
        // A wrong length is reported without stopping, so the sampled texts are still compared and
        // show where the table shifted.
        EXPECT_EQ(c.count, c.expectedCount);
        for (const Entry& e : c.entries) {
            // Must come before the lookup below, since an index past the end would read outside
            // the table. A failed ASSERT leaves the whole test, so the tables after this one are
            // not checked in that run.
            ASSERT_LT(e.index, c.count);
            EXPECT_STREQ(c.table[e.index], e.text) << "entry " << e.index;
        }
        // Covers the entries that have no sample. An array declared with more elements than
        // initialisers is filled up with null pointers, and this loop finds them. An empty text is
        // allowed: MEqFrequencyStrings has one at index 61.
        for (unsigned int i = 0; i < c.count; ++i)
            ASSERT_NE(c.table[i], nullptr) << "entry " << i;
    }
}

// The tables whose every text is listed in the protocol's documentation, each with its entry
// count and the digest of those texts as listed there.
struct ListedCase {
    const char* name;
    const char* const* table;
    unsigned int count;
    unsigned int expectedCount;
    // Expected result of digestOfTexts over all the table's texts. A mismatch tells that the table
    // differs but not which entry does, so a deliberate change to a text needs a new value here.
    std::uint64_t digest;
};

// Some tables, such as ChannelStriongs, are in kTables as well, where a failure shows the
// differing text. The four ADD monitor tables carry the same lengths and digests as their
// namesakes without the prefix, so changing one of a pair means changing both, in the code and
// here.
const ListedCase kListedTables[] = {
    {TABLE(FalseTrueStrings), 2, 0xDBBD2DD7E64C5120ull},
    {TABLE(OffOnSwitchStrings), 2, 0x41C6C22E3AC109F5ull},
    {TABLE(ChannelStriongs), 18, 0xA5354581E0CEBA20ull},
    {TABLE(ReceiveChannelStriongs), 17, 0xD4B3D2D4FD8246F7ull},
    {TABLE(DeviceNumberStrings), 18, 0xC4FB1271C0159802ull},
    {TABLE(MEqFrequencyStrings), 62, 0x0FA675CAC1323D63ull},
    {TABLE(MEqShapeStrings), 2, 0x6566C94723CDEDBAull},
    {TABLE(EqQStrings), 32, 0xBE1F5C2F7EE5A6B6ull},
    {TABLE(KnobFunctionSelectStrings), 4, 0x33EB13E83929A05Full},
    {TABLE(AssignableSwitchModeStrings), 2, 0x4B5C1D389CFCE559ull},
    {TABLE(HoldResetSwitchStrings), 2, 0x733F85C2C54DAC35ull},
    {TABLE(KeyOnAssignStrings), 2, 0xDAD500526F44F804ull},
    {TABLE(MonoPolyModeStrings), 2, 0x6940C2D0A253BF10ull},
    {TABLE(OutputSelectStrings), 26, 0x3E379AF4A02E4170ull},
    {TABLE(DrumOutputSelectStrings), 26, 0x45DF919D9EABD72Cull},
    {TABLE(AudioInputModeStrings), 4, 0x33F6F24EA082AD81ull},
    {TABLE(AudioOutputSelectStrings), 26, 0xDD859394D5B1FFACull},
    {TABLE(MicroTuningScaleStrings), 21, 0x577B7C2C2A104F5Full},
    {TABLE(MicroTuningRootStrings), 12, 0xA9FE232C47E69BDDull},
    {TABLE(PortamentoModeStrings), 2, 0x7CCC6F7DAE6DEC49ull},
    {TABLE(PortamentoTimeModeStrings), 4, 0x4AEFB8EE3CBA652Dull},
    {TABLE(ControllerSetSourceStrings), 12, 0x3B0115A06A22DB87ull},
    {TABLE(ControllerSetDstForNormalStrings), 70, 0x7FB32077DD168A90ull},
    {TABLE(ControllerSetDstForDrumStrings), 36, 0x88956E135C0D928Aull},
    {TABLE(LfoPhaseStrings), 6, 0x574BEB8FCE01AC45ull},
    {TABLE(LfoWaveStrings), 13, 0xD1940603A0E6FACBull},
    {TABLE(LfoTempoSpeedStrings), 25, 0xA3A1A89901D824E6ull},
    {TABLE(LfoKeyOnResetStrings), 3, 0x697B23B6BBDA159Dull},
    {TABLE(LfoPlayModeStrings), 2, 0xFD96EE9355408BD3ull},
    {TABLE(LfoBoxDestinationStrings), 38, 0x69BA8D46E194CFE0ull},
    {TABLE(UserWaveTotalStepStrings), 7, 0x9B5BED93A0D8CA1Full},
    {TABLE(UserWaveSlopeStrings), 4, 0x617B138F6E90FC08ull},
    {TABLE(WaveSelectStrings), 3, 0x6831352A6E8D5623ull},
    {TABLE(SaModeStrings), 8, 0xB6AF7B37DC68F17Cull},
    {TABLE(SaModeStringsShort), 8, 0x96E6443B8D648D94ull},
    {TABLE(EgTimeVelocitySegmentStrings), 5, 0x54DB617CDDB03C1Dull},
    {TABLE(FilterTypeStrings), 19, 0x6535B8422F42B9B6ull},
    {TABLE(FilterTypeStringsShort), 19, 0xD06C8BAD499B070Full},
    {TABLE(EqTypeStrings), 6, 0x38AB5781EB56679Aull},
    {TABLE(ElementLfoWaveStrings), 3, 0xD1B6C1C129B75EEBull},
    {TABLE(FileServerScurityStrings), 2, 0x9E37F1FDD4F34623ull},
    {TABLE(OutputGainStrings), 2, 0xBF7BCE69DB57F90Dull},
    {TABLE(KeyboardVelocityCurveStrings), 5, 0x0885EE7BD9F4D858ull},
    {TABLE(MidiInOutStrings), 3, 0x92119001E0E2E268ull},
    {TABLE(PowerOnModeStrings), 4, 0x39D7ABA817019CF3ull},
    {TABLE(AdInputGainStrings), 2, 0x2408985E601397EEull},
    {TABLE(hBusAudioSetupStrings), 3, 0xA3325F6AF1FEDB94ull},
    {TABLE(SustainPedalSelectStrings), 3, 0xF7FB4BFD20E5D3ACull},
    {TABLE(SequencerClickModeStrings), 4, 0xB8C75C6A68DA7CFEull},
    {TABLE(SequencerClickBeatStrings), 5, 0x124C09228C19B329ull},
    {TABLE(SequencerCountStrings), 9, 0xA34D4188428BE776ull},
    {TABLE(SequencerPatternQuantizeStrings), 5, 0xA4041998CF719853ull},
    {TABLE(SequencerSongEventChaseStrings), 3, 0xAECDB6B5C5E527D3ull},
    {TABLE(SequencerDumpIntervalTimeStrings), 10, 0x8878941246A7C3B0ull},
    {TABLE(SequencerMidiSyncStrings), 3, 0xB8C0EA84E8C67462ull},
    {TABLE(SequencerControlStrings), 4, 0x3FA98B69A0E17DD1ull},
    {TABLE(DawTypeStrings), 4, 0x60AF3E417619CE39ull},
    {TABLE(BulkIntervalStrings), 4, 0x06285DCB8F25DF43ull},
    {TABLE(BulkReceiveSwitchStrings), 2, 0xBFCE1877C08671F7ull},
    {TABLE(ArpHoldStrings), 3, 0xC9C9F3A09212F794ull},
    {TABLE(ArpUnitMultiplyStrings), 7, 0xC2502A8E5A7CF6D1ull},
    {TABLE(ArpKeyModeStrings), 5, 0xD562295F409107F8ull},
    {TABLE(ArpVelModeStrings), 2, 0x531FF30C0E295A25ull},
    {TABLE(ArpChangeTimingStrings), 2, 0x2DDECC421AD0C6B4ull},
    {TABLE(ArpQuantizeValueStrings), 8, 0xC3E891E75FBB29C8ull},
    {TABLE(ArpTriggerModeStrings), 2, 0x4EC8310AEF155E1Aull},
    {TABLE(ArpMidiOutChannelStrings), 17, 0x45E12DF480109366ull},
    {TABLE(ModeChangeStrings), 4, 0xCF4A6D2352EDDE06ull},
    {TABLE(FunctionSelectForVoiceStrings), 7, 0x23F7D9BC6301F2D3ull},
    {TABLE(FunctionSelectForMultiStrings), 7, 0xF43AC8382093AF64ull},
    {TABLE(ClavierTypeStrings), 3, 0xF30634FBDA24D82Aull},
    {TABLE(ArpeggioSelectStrings), 5, 0x6E127150CFC0ACC3ull},
    {TABLE(AuditionSwFuncStrings), 2, 0x238B389A84464B7Cull},
    {TABLE(KnobDisplayTimeStrings), 8, 0x9BC7CB574DA247F0ull},
    {TABLE(ArpSelSwModeStrings), 2, 0x72261AAACDBBE9F4ull},
    {TABLE(ArpMidiOutSwitchStrings), 2, 0x55E2F4A6649494E1ull},
    {TABLE(IEEE1394FunctionStrings), 2, 0xC46014104725C99Eull},
    {TABLE(FavoriteFlagStrings), 4, 0x052BFAB2B1595B35ull},
    {TABLE(OnOffSwitchStrings), 2, 0x0D47621B5877BF4Full},
    {TABLE(ADD::MonitorEffectStrings), 4, 0x8358FFD31BFD8A12ull},
    {TABLE(ADD::MonitorBlockStrings), 2, 0xACB6188CD5C60C36ull},
    {TABLE(ADD::MonitorPartStrings), 17, 0x8A1FD38A249A07B9ull},
    {TABLE(ADD::MonitorTypeStrings), 3, 0xAC2FC13229F03D7Bull},
    {TABLE(InsertionConnectTypeStrings), 4, 0x1A63D33E24131142ull},
    {TABLE(MonitorEffectStrings), 4, 0x8358FFD31BFD8A12ull},
    {TABLE(MonitorBlockStrings), 2, 0xACB6188CD5C60C36ull},
    {TABLE(MonitorPartStrings), 17, 0x8A1FD38A249A07B9ull},
    {TABLE(MonitorTypeStrings), 3, 0xAC2FC13229F03D7Bull},
};

TEST(ValueNameStringsTest, ListedTablesHoldExactlyTheListedTexts) {
    for (const ListedCase& c : kListedTables) {
        EXPECT_EQ(c.count, c.expectedCount) << c.name;
        // The digest runs over the measured length, not the expected one, so it stays inside the
        // array even when the length check above has failed.
        EXPECT_EQ(krqx::test::digestOfTexts(c.table, c.count), c.digest) << c.name;
    }
}

// Entering a value by name must find exactly one value, so the numeric series may not repeat a
// text (the tables of placeholders and the two "Thru" ends are the intended exceptions).
TEST(ValueNameStringsTest, SeriesNameEveryValueOnce) {
    // Holds just what TABLE expands to, as this test needs no expected values.
    struct Series {
        const char* name;
        const char* const* table;
        unsigned int count;
    };
    // MEqFrequencyStrings is left out because it holds "Thru" at both index 0 and index 60 and
    // would fail the check.
    const Series series[] = {
        {TABLE(Value64Strings)},         {TABLE(Value128Strings)},
        {TABLE(ValueDivision10Strings)}, {TABLE(NoteStrings)},
        {TABLE(EqGainStrings)},          {TABLE(EqFrequencyStrings)},
        {TABLE(DetuneStrings)},          {TABLE(LevelKeyFollowStrings)},
        {TABLE(PitchKeyFollowStrings)},  {TABLE(ProgramNumberWithUnitStrings)}};
    for (const Series& c : series) {
        SCOPED_TRACE(c.name);
        // The set is built from std::string, so the entries are compared by content. A set of
        // const char* would compare addresses and could miss two equal texts stored apart.
        std::set<std::string> seen(c.table, c.table + c.count);
        // Each repeat makes the set one smaller than the table: 129 entries with one text used
        // twice leave 128. The trace names the table but not the repeated text.
        EXPECT_EQ(seen.size(), c.count);
    }
}

TEST(ValueNameStringsTest, EqFrequenciesRise) {
    // Turns a table text into hertz. std::stod reads the leading number and stops at the unit, so
    // "987.0Hz" gives 987 and "1.02kHz" gives 1.02, then 1020. The search must be for "kHz", since
    // "Hz" occurs in both forms. A text without a leading number makes std::stod throw, which
    // fails the test.
    auto hertz = [](const char* text) {
        const double v = std::stod(text);
        return std::strstr(text, "kHz") ? v * 1000.0 : v;
    };
    // Starts at 1 because each entry is compared with the one before it. The comparison is strict,
    // so two neighbours rounded to the same text fail too. The change of unit between index 156
    // (987 Hz) and 157 (1020 Hz) is the place where comparing the bare numbers would go wrong.
    for (unsigned int i = 1; i < std::size(EqFrequencyStrings); ++i)
        EXPECT_LT(hertz(EqFrequencyStrings[i - 1]), hertz(EqFrequencyStrings[i])) << i;
}

TEST(ValueNameStringsTest, AdditionalModelCopiesMatch) {
    // The bound comes from the table without the prefix, so the ADD table must be at least as
    // long. kListedTables expects 4 entries for both.
    for (unsigned int i = 0; i < std::size(MonitorEffectStrings); ++i)
        EXPECT_STREQ(ADD::MonitorEffectStrings[i], MonitorEffectStrings[i]);
    // Same condition on the lengths, with 2 entries expected for both. The part and type tables
    // are not compared here; their pairs are tied by equal digests in kListedTables.
    for (unsigned int i = 0; i < std::size(MonitorBlockStrings); ++i)
        EXPECT_STREQ(ADD::MonitorBlockStrings[i], MonitorBlockStrings[i]);
}

} // namespace
