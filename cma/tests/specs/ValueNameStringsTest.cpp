#include "cma/specs/ValueNameStrings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

using namespace CMA_vst_rack_qx;

namespace {

struct Entry {
    unsigned int index;
    const char* text;
};

struct TableCase {
    const char* name;
    const char* const* table;
    unsigned int count;
    unsigned int expectedCount;
    std::initializer_list<Entry> entries;
};

#define TABLE(t) #t, t, static_cast < unsigned int>(std::size(t))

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
      {127, "437.0Hz"},
      {156, "987.0Hz"},
      {157, "1.02kHz"},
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
        EXPECT_EQ(c.count, c.expectedCount);
        for (const Entry& e : c.entries) {
            ASSERT_LT(e.index, c.count);
            EXPECT_STREQ(c.table[e.index], e.text) << "entry " << e.index;
        }
        for (unsigned int i = 0; i < c.count; ++i)
            ASSERT_NE(c.table[i], nullptr) << "entry " << i;
    }
}

// Entering a value by name must find exactly one value, so the numeric series may not repeat a
// text (the tables of placeholders and the two "Thru" ends are the intended exceptions).
TEST(ValueNameStringsTest, SeriesNameEveryValueOnce) {
    struct Series {
        const char* name;
        const char* const* table;
        unsigned int count;
    };
    const Series series[] = {
        {TABLE(Value64Strings)},         {TABLE(Value128Strings)},
        {TABLE(ValueDivision10Strings)}, {TABLE(NoteStrings)},
        {TABLE(EqGainStrings)},          {TABLE(EqFrequencyStrings)},
        {TABLE(DetuneStrings)},          {TABLE(LevelKeyFollowStrings)},
        {TABLE(PitchKeyFollowStrings)},  {TABLE(ProgramNumberWithUnitStrings)}};
    for (const Series& c : series) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen(c.table, c.table + c.count);
        EXPECT_EQ(seen.size(), c.count);
    }
}

TEST(ValueNameStringsTest, EqFrequenciesRise) {
    auto hertz = [](const char* text) {
        const double v = std::stod(text);
        return std::strstr(text, "kHz") ? v * 1000.0 : v;
    };
    for (unsigned int i = 1; i < std::size(EqFrequencyStrings); ++i)
        EXPECT_LT(hertz(EqFrequencyStrings[i - 1]), hertz(EqFrequencyStrings[i])) << i;
}

TEST(ValueNameStringsTest, AdditionalModelCopiesMatch) {
    for (unsigned int i = 0; i < std::size(MonitorEffectStrings); ++i)
        EXPECT_STREQ(ADD::MonitorEffectStrings[i], MonitorEffectStrings[i]);
    for (unsigned int i = 0; i < std::size(MonitorBlockStrings); ++i)
        EXPECT_STREQ(ADD::MonitorBlockStrings[i], MonitorBlockStrings[i]);
}

} // namespace
