/*
 * Checks the arpeggio and wave parameter tables as data, then the texts they show. The first test
 * runs a shared row check over the 8- and 16-bit tables and a separate one over the 32-bit table,
 * whose value count follows another rule. The second reads the names through the spec interface,
 * as the tables are used at run time.
 */
#include "cma/model/arpeggio/ArpeggioParamSpecs.h"
#include "cma/model/wave/WaveParamSpecs.h"
#include "cma/specs/ParamSpecInterface.h"

#include <gtest/gtest.h>

#include <string>

using namespace CMA_vst_rack_qx;

namespace {

// Every 8- and 16-bit row counts its own range, starts inside it, and has a name for every
// value it can take (names are indexed by value).
template <typename T, unsigned int N>
void expectConsistentRows(const char* table, const ParamSpecEntry<T> (&rows)[N]) {
    // N comes from the array itself, so a row added to a table is checked without a change here.
    for (unsigned int i = 0; i < N; ++i) {
        const ParamSpecEntry<T>& r = rows[i];
        SCOPED_TRACE(std::string(table) + " row " + std::to_string(i) + " " + r.name);
        EXPECT_LE(r.minimum, r.maximum);
        // Computed as unsigned int, so a full 8-bit range of 0 to 255 counts 256 rather than
        // wrapping to 0.
        EXPECT_EQ(r.sum, static_cast<unsigned int>(r.maximum) - r.minimum + 1);
        EXPECT_GE(r.initial, r.minimum);
        EXPECT_LE(r.initial, r.maximum);
        // Names are looked up by value, not by distance from the minimum. A range of 28 to 228
        // therefore needs at least 229 names, though it has only 201 values.
        if (r.names.exists())
            EXPECT_GT(r.names.count, static_cast<unsigned int>(r.maximum));
    }
}

TEST(ArpeggioWaveSpecRowsTest, RowsAreConsistent) {
    expectConsistentRows("arpeggioCommonParam8Spec", arpeggioCommonParam8Spec);
    expectConsistentRows("arpeggioCommonParam16Spec", arpeggioCommonParam16Spec);
    expectConsistentRows("arpeggioPartParam8Spec", arpeggioPartParam8Spec);
    expectConsistentRows("normalArpeggioPartParam16Spec", normalArpeggioPartParam16Spec);
    expectConsistentRows("drumArpeggioPartParam16Spec", drumArpeggioPartParam16Spec);
    expectConsistentRows("arpeggioCommonFlagParam8Spec", arpeggioCommonFlagParam8Spec);
    expectConsistentRows("arpeggioPartFlagParam8Spec", arpeggioPartFlagParam8Spec);
    expectConsistentRows("waveCommonParam16Spec", waveCommonParam16Spec);
    expectConsistentRows("waveKeybankParam8Spec", waveKeybankParam8Spec);
    expectConsistentRows("waveKeybankParam16Spec", waveKeybankParam16Spec);
    // The full 32-bit range has one value more than an unsigned int can hold, and maximum -
    // minimum + 1 would wrap to 0. The rows carry 4294967295 as their count instead, so they
    // cannot go through the shared check.
    for (const auto& r : waveKeybankParam32Spec) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.sum, 4294967295u);
        EXPECT_EQ(r.minimum, 0u);
        EXPECT_EQ(r.maximum, 4294967295u);
        EXPECT_EQ(r.initial, 0u);
        EXPECT_FALSE(r.names.exists());
    }
}

// The texts a parameter shows at the ends of its range and at its centre.
TEST(ArpeggioWaveSpecRowsTest, ArpeggioValuesShowTheirNames) {
    ParamSpecInterface<unsigned char> common(arpeggioCommonParam8Spec);
    ParamSpecInterface<unsigned char> part(arpeggioPartParam8Spec);
    ParamSpecInterface<unsigned char> partFlag(arpeggioPartFlagParam8Spec);
    struct Case {
        ParamSpecInterface<unsigned char>* spec;
        unsigned int index;
        unsigned char value;
        const char* name;
    };
    // Signed texts count from a centre: with centre 128 the value 28 shows -100 and 228 shows
    // +100, with centre 64 the value 61 shows -3 and 127 shows +63. The comparison is exact, so
    // the leading blanks in "  off" and the double blank in "&  60" count.
    const Case cases[] = {
        {&common, 1, 0, "  off"},  {&common, 1, 7, "# 480"},  {&common, 2, 28, "-100"},
        {&common, 2, 228, "+100"}, {&common, 5, 8, "-120"},   {&common, 5, 248, "+120"},
        {&common, 6, 4, "ARP5"},   {&part, 2, 0, "1"},        {&part, 2, 16, "rcv ch"},
        {&part, 4, 0, "sync-off"}, {&part, 5, 6, "200%"},     {&part, 10, 4, "thru+direct"},
        {&part, 13, 1, "&  60"},   {&part, 15, 200, "200%"},  {&part, 17, 128, "+0"},
        {&part, 18, 61, "-3"},     {&part, 18, 67, "+3"},     {&part, 19, 54, "-10"},
        {&part, 19, 74, "+10"},    {&part, 20, 0, "off"},     {&part, 20, 127, "127"},
        {&part, 22, 1, "toggle"},  {&part, 25, 0, "-64"},     {&part, 25, 127, "+63"},
        {&part, 26, 28, "-100%"},  {&part, 35, 228, "+100%"}, {&partFlag, 1, 2, "on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec->parameterName(c.index, 255)) + " " +
                     std::to_string(c.value));
        EXPECT_STREQ(c.spec->nameFromValue(c.index, 255, 0, c.value), c.name);
    }
    EXPECT_FALSE(part.isNeedConvertName(8)); // velocity limits are plain numbers
}

} // namespace
