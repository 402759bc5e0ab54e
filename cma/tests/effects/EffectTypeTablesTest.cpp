/*
 * Checks the constant tables that describe the effect types, categories, presets and parameter
 * texts of five effect block families. kFamilies reduces each family's tables to plain pointers
 * and counts, so the same loops can walk them all. One test compares names, banks and categories
 * with stored digests, one checks rules that hold for each entry and preset, and one pins selected
 * entries and the sharing of tables between families. The last two check the display texts, first
 * counts, ends and distinctness, then single values in between. The tests only read the tables, so
 * they can run in any order.
 */
#include "cma/effects/EffectTypeTables.h"
#include "cma/effects/EffectDataAssignTables.h"
#include "cma/effects/EffectFamilySpecs.h"
#include "cma/specs/ValueNameStrings.h"
#include "cma/tests/support/TableDigest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;

namespace {

// One effect block family's tables, seen without its template arguments.
struct Family {
    // Used in failure messages only; no lookup goes by the family name.
    const char* name;
    const EffectTypeSpecEntry* types;
    // Points to rows of two bytes, bank MSB then bank LSB, with one row per type at the same index
    // as in types.
    const unsigned char (*banks)[2];
    unsigned int typeCount;
    const EffectCategoryEntry* categories;
    unsigned int categoryCount;
    // Number of parameter slots in each type, and so the length of each preset's value array that
    // the tests read: 32 for insertionL, 16 for the others.
    unsigned int params;
};

// The order matters: the digests are matched to the rows by index, and TellingEntries picks
// reverb, chorus, insertion and master as 0, 1, 2 and 4. The pointers carry no length, so each
// count has to agree with its table or the loops would read past the end.
const Family kFamilies[] = {
    {"reverb", reverbParameterSpecTable, reverbTypeTable, 10, reverbCategoryTable, 2, 16},
    {"chorus", chorusParameterSpecTable, chorusTypeTable, 23, chorusCategoryTable, 7, 16},
    {"insertion", insertionParameterSpecTable, insertionTypeTable, 54, insertionCategoryTable, 13,
     16},
    {"insertionL", insertionLParameterSpecTable, insertionLTypeTable, 2, insertionLCategoryTable, 2,
     32},
    {"master", masterParameterSpecTable, masterTypeTable, 9, masterCategoryTable, 5, 16},
};

// Finds the first type whose name matches exactly, blanks included. An unknown name fails the test
// but does not stop it.
const EffectTypeSpecEntry& typeNamed(const Family& f, const char* name) {
    for (unsigned int t = 0; t < f.typeCount; ++t)
        if (std::strcmp(f.types[t].name, name) == 0)
            return f.types[t];
    ADD_FAILURE() << f.name << " has no type " << name;
    // Type 0 is returned so that the caller still gets a valid reference after the failure has
    // been recorded.
    return f.types[0];
}

// The slot of a type's parameter by name, or -1.
int slotNamed(const EffectTypeSpecEntry& type, unsigned int params, const char* name) {
    // The comparison is exact, so a trailing blank in a table's name counts. Empty slots are all
    // named "---", and a search for that name would give the first of them.
    for (unsigned int s = 0; s < params; ++s)
        if (std::strcmp(type.parameters[s].name, name) == 0)
            return static_cast<int>(s);
    return -1;
}

// Every family's types (name, bank MSB and LSB, category, preset names) and categories (names
// and first type) against the documented type tables, as a digest of each family.
TEST(EffectTypeTablesTest, TypesCategoriesAndPresetsAreTheDocumentedOnes) {
    // One digest for each row of kFamilies, in the same order. The loop below runs by the size of
    // kFamilies, so a family added there needs its digest here.
    const std::uint64_t documented[] = {0x8E8A3D65A9EAAA84ull, 0x899C6CDBDCC3B264ull,
                                        0xF55B949CBFFAE8EBull, 0x41E6296468CDAC31ull,
                                        0x9F11D473E085A0E9ull};
    for (std::size_t i = 0; i < std::size(kFamilies); ++i) {
        const Family& f = kFamilies[i];
        krqx::test::TableDigest digest;
        for (unsigned int t = 0; t < f.typeCount; ++t) {
            unsigned int category = 0;
            // The last category that starts at or before the type wins, which relies on ascending
            // first types. With first types 0 and 1, type 4 passes both comparisons and ends in
            // category 1.
            for (unsigned int c = 0; c < f.categoryCount; ++c) {
                if (f.categories[c].firstType <= t)
                    category = c;
            }
            // Values are fed in a fixed order: name, bank pair, category, preset count, preset
            // names, and after all types the categories. The stored digests belong to this order,
            // so changing it means computing them anew.
            digest.text(f.types[t].name).byte(f.banks[t][0]).byte(f.banks[t][1]);
            digest.number(category).number(f.types[t].presetCount);
            for (unsigned int p = 0; p < f.types[t].presetCount; ++p)
                digest.text(f.types[t].presets[p].name);
        }
        for (unsigned int c = 0; c < f.categoryCount; ++c) {
            digest.text(f.categories[c].name).text(f.categories[c].shortName);
            digest.number(f.categories[c].firstType);
        }
        // A digest tells only that something differs, so the family name is added to show where to
        // look.
        EXPECT_EQ(digest.value(), documented[i]) << f.name;
    }
}

TEST(EffectTypeTablesTest, EveryEntryAndPresetIsConsistent) {
    unsigned int presets = 0;
    // Collects addresses, not contents, so two arrays with equal values still count as two.
    std::set<const unsigned short*> valueArrays;
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        // Starting at type 0 gives every type a category, and strictly rising first types mean
        // that no category before the last is empty. The category search in the digest test needs
        // both.
        EXPECT_EQ(f.categories[0].firstType, 0u);
        for (unsigned int c = 1; c < f.categoryCount; ++c)
            EXPECT_LT(f.categories[c - 1].firstType, f.categories[c].firstType);
        for (unsigned int t = 0; t < f.typeCount; ++t) {
            const EffectTypeSpecEntry& type = f.types[t];
            SCOPED_TRACE(type.name);
            // Stops the whole test on failure, while most checks here only record it: a type has
            // to offer at least preset 0, the one loaded when the type is chosen.
            ASSERT_GE(type.presetCount, 1u);
            presets += type.presetCount;
            for (unsigned int s = 0; s < f.params; ++s) {
                const EffectParamSpecEntry& e = type.parameters[s];
                SCOPED_TRACE(e.name);
                // The entry's own initial stays 0 even where 0 is below the minimum; starting
                // values come from the presets.
                EXPECT_EQ(e.initial, 0);
                // A sum of 0 marks an empty slot. It must look the same everywhere: the name
                // "---", no range and the shared placeholder texts.
                if (e.sum == 0) {
                    EXPECT_STREQ(e.name, "---");
                    EXPECT_EQ(e.maximum + e.minimum + e.center, 0);
                    // Compares addresses, so the slot must point to the shared table itself and
                    // not to a copy with the same texts.
                    EXPECT_EQ(e.names.texts, IsntEffectiveStrings);
                    continue;
                }
                // The range includes both ends: the reverb's LPF Cutoff runs from 34 to 60 and has
                // 60 - 34 + 1 = 27 values.
                EXPECT_EQ(e.sum, e.maximum - e.minimum + 1u);
                // 16383 is the largest number that fits in 14 bits.
                EXPECT_LE(e.maximum, 16383);
                EXPECT_TRUE(e.minimum <= e.center && e.center <= e.maximum);
                // Indexed by value; a table may end before the range does (its values beyond
                // show their number), but never before the range begins.
                if (e.names.exists()) {
                    // With a minimum of 34 the count must be at least 35, so that the text at
                    // index 34 exists.
                    EXPECT_GT(e.names.count, e.minimum);
                }
                EXPECT_TRUE(e.display == EffectDisplay_Names || e.display == EffectDisplay_TimeMs);
            }
            for (unsigned int p = 0; p < type.presetCount; ++p) {
                valueArrays.insert(type.presets[p].values);
                for (unsigned int s = 0; s < f.params; ++s) {
                    const EffectParamSpecEntry& e = type.parameters[s];
                    const unsigned short v = type.presets[p].values[s];
                    // A preset must hold 0 in an empty slot and a value within the range in a used
                    // one. The message counts slots from 1, while s counts from 0.
                    EXPECT_TRUE(e.sum == 0 ? v == 0 : e.minimum <= v && v <= e.maximum)
                        << type.presets[p].name << " slot " << s + 1;
                }
            }
        }
    }
    // The totals cover all five families. 529 presets use 507 distinct arrays, so 22 presets point
    // to an array that another preset already uses.
    EXPECT_EQ(presets, 529u);
    EXPECT_EQ(valueArrays.size(), 507u);
}

TEST(EffectTypeTablesTest, TellingEntries) {
    // Names of the times that use the full range. Plain "Delay Time" is left out because its
    // maximum depends on the type; three such types are checked further down.
    const char* const times[] = {"Delay Time L",    "Delay Time R",    "Delay Time C",
                                 "Delay Time L>R",  "Delay Time R>L",  "Feedback Time",
                                 "Feedback Time 1", "Feedback Time 2", "Feedback Time L",
                                 "Feedback Time R"};
    unsigned int timeEntries = 0;
    for (const Family& f : kFamilies)
        for (unsigned int t = 0; t < f.typeCount; ++t)
            for (const char* name : times) {
                const int s = slotNamed(f.types[t], f.params, name);
                // Most effect types lack some of these names, so a missing one is skipped and not
                // reported.
                if (s < 0)
                    continue;
                const EffectParamSpecEntry& e = f.types[t].parameters[s];
                ++timeEntries;
                EXPECT_EQ(e.minimum, 1) << f.types[t].name << " " << name;
                EXPECT_EQ(e.maximum, 16383) << f.types[t].name << " " << name;
                EXPECT_EQ(e.display, EffectDisplay_TimeMs) << f.types[t].name << " " << name;
            }
    // Since missing names are skipped, renamed parameters could leave the loop with nothing to
    // check; this lower bound makes that fail.
    EXPECT_GT(timeEntries, 20u);

    const Family& reverb = kFamilies[0];
    const Family& chorus = kFamilies[1];
    const Family& insertion = kFamilies[2];
    const Family& master = kFamilies[4];
    const struct {
        const char* type;
        unsigned short maximum;
    } delayTimes[] = {{"Control Delay", 14860}, {"Auto Synth", 3700}, {"Tech Modulation", 7400}};
    for (const auto& d : delayTimes) {
        const EffectTypeSpecEntry& type = typeNamed(insertion, d.type);
        const int s = slotNamed(type, 16, "Delay Time");
        // Stops here when the name is missing, because s is used as an index next and -1 would
        // read before the array.
        ASSERT_GE(s, 0) << d.type;
        EXPECT_EQ(type.parameters[s].maximum, d.maximum);
        EXPECT_EQ(type.parameters[s].display, EffectDisplay_TimeMs);
    }

    // Starts at 1 because reverb type 0 is "No Effect" and has no such parameter. In every other
    // reverb type LPF Cutoff is slot 5, index 4.
    for (unsigned int t = 1; t < reverb.typeCount; ++t) {
        const EffectParamSpecEntry& lpf = reverb.types[t].parameters[4];
        EXPECT_STREQ(lpf.name, "LPF Cutoff");
        EXPECT_EQ(lpf.sum, 27u);
        EXPECT_EQ(lpf.minimum, 34);
        // The centre equals the minimum here. Values 34 to 60 select the texts from "1.0kHz" to
        // "20.0kHz", the last of the table's 61 entries.
        EXPECT_EQ(lpf.center, 34);
        EXPECT_EQ(lpf.maximum, 60);
        EXPECT_EQ(lpf.names.texts, effectDataAssignTable3);
        EXPECT_EQ(slotNamed(reverb.types[t], 16, "Dry/Wet Balance"), -1);
    }
    EXPECT_STREQ(effectDataAssignTable3[0], "20Hz");
    EXPECT_STREQ(effectDataAssignTable3[34], "1.0kHz");
    // Both types name the parameter alike but show it with different tables of 70 texts: table 25
    // ends at 18.0s and table 26 at 10.0s. A value such as 69 therefore means a different time in
    // each.
    const EffectParamSpecEntry& hallTime = typeNamed(reverb, "ORB-7 Hall").parameters[0];
    const EffectParamSpecEntry& roomTime = typeNamed(reverb, "ORB-7 Room").parameters[0];
    // The trailing blank is part of the name in the table, and a lookup without it would not
    // match; "Emphasis " below is the same.
    EXPECT_STREQ(hallTime.name, "Reverb Time ");
    EXPECT_EQ(hallTime.names.texts, effectDataAssignTable25);
    EXPECT_EQ(roomTime.names.texts, effectDataAssignTable26);
    EXPECT_EQ(roomTime.maximum, 69);
    EXPECT_STREQ(typeNamed(insertion, "Lo-Fi").parameters[7].name, "Emphasis ");

    // The "Basic" preset of "ORB-7 Hall".
    const unsigned short basic[16] = {32, 10, 43, 13, 49, 29, 8, 7, 55};
    const EffectTypeSpecEntry& hall = typeNamed(reverb, "ORB-7 Hall");
    EXPECT_STREQ(hall.presets[0].name, "Basic");
    EXPECT_EQ(std::vector<unsigned short>(hall.presets[0].values, hall.presets[0].values + 16),
              std::vector<unsigned short>(basic, basic + 16));

    // Reverb TQF types take longer delays than the chorus and insertion types of the name.
    for (const char* name : {"TQF Hall", "TQF Room", "TQF Stage"})
        for (const char* param : {"Initial Delay", "Reverb Delay"}) {
            const EffectTypeSpecEntry& r = typeNamed(reverb, name);
            const EffectTypeSpecEntry& c = typeNamed(chorus, name);
            const EffectTypeSpecEntry& i = typeNamed(insertion, name);
            EXPECT_EQ(r.parameters[slotNamed(r, 16, param)].maximum, 127) << name << param;
            EXPECT_EQ(c.parameters[slotNamed(c, 16, param)].maximum, 63) << name << param;
            EXPECT_EQ(i.parameters[slotNamed(i, 16, param)].maximum, 63) << name << param;
        }
    // Reverb types 2, 3 and 5 to 8 share their entries.
    for (unsigned int t : {3u, 5u, 6u, 7u, 8u})
        for (unsigned int s = 0; s < 16; ++s) {
            const EffectParamSpecEntry& a = reverb.types[2].parameters[s];
            const EffectParamSpecEntry& b = reverb.types[t].parameters[s];
            EXPECT_STREQ(a.name, b.name);
            EXPECT_EQ(a.sum, b.sum);
            EXPECT_EQ(a.names.texts, b.names.texts);
        }

    // Chorus types are the insertion types without "Dry/Wet Balance" (and the flanger's
    // "Mix"); master types use the insertion types' entries.
    for (unsigned int t = 1; t < chorus.typeCount; ++t) {
        const EffectTypeSpecEntry& c = chorus.types[t];
        // The partner is found by name because the two families number their types differently. A
        // chorus type without an insertion type of the same name fails inside typeNamed.
        const EffectTypeSpecEntry& i = typeNamed(insertion, c.name);
        for (unsigned int s = 0; s < 16; ++s) {
            // Index 9 (slot 10) must be empty in every chorus type from 1 on, and index 6 (slot 7)
            // in "ZLM Flanger" as well. The other slots keep their position, so they can be
            // compared index by index.
            const bool dropped = s == 9 || (s == 6 && std::strcmp(c.name, "ZLM Flanger") == 0);
            EXPECT_STREQ(c.parameters[s].name, dropped ? "---" : i.parameters[s].name)
                << c.name << " slot " << s + 1;
        }
    }
    // Compares addresses: a master type points to the insertion type's own entry array, so
    // changing a range or name there changes both families.
    for (unsigned int t = 0; t < master.typeCount; ++t)
        EXPECT_EQ(master.types[t].parameters,
                  typeNamed(insertion, master.types[t].name).parameters);
    // These five also share the insertion type's preset list, so an edit to those presets reaches
    // both families.
    for (unsigned int t : {0u, 4u, 5u, 7u, 8u})
        EXPECT_EQ(master.types[t].presets, typeNamed(insertion, master.types[t].name).presets);
    // Master type 2 must have a preset list apart from that of the insertion compressor.
    EXPECT_NE(master.types[2].presets, typeNamed(insertion, "ZLM Compressor 418").presets);
}

// A display table: its texts, its count and its two ends.
struct Display {
    // Taking the table by reference lets the compiler deduce N, so size is the real length of the
    // array while count is the length the row expects. A pointer parameter would lose that length.
    // The constructor is not explicit, which the braced rows below need.
    template <unsigned int N>
    Display(const char* const (&t)[N], unsigned int c, const char* f, const char* l)
        : texts(t), size(N), count(c), first(f), last(l) {}
    const char* const* texts;
    unsigned int size, count;
    const char* first;
    const char* last;
};

TEST(EffectTypeTablesTest, DisplayTablesHaveTheirCountsEndsAndDistinctTexts) {
    // Each row gives the expected count, first text and last text. For evenly stepped tables these
    // depend on each other: 129 texts from -64dB to +64dB make one per decibel, with 0dB at index
    // 64.
    const Display tables[] = {
        {effectDataAssignTable1, 128, "0.00Hz", "39.7Hz"},
        {effectDataAssignTable2, 128, "0.0ms", "50.0ms"},
        {effectDataAssignTable3, 61, "20Hz", "20.0kHz"},
        {effectDataAssignTable4, 70, "0.3s", "30.0s"},
        {effectDataAssignTable5, 128, "0.1ms", "200.0ms"},
        {effectDataAssignTable6, 128, "0.1", "20.0"},
        {effectDataAssignTable7, 128, "0.1ms", "400.0ms"},
        {effectDataAssignTable8, 30, "1ms", "200ms"},
        {effectDataAssignTable9, 24, "10ms", "3000ms"},
        {effectDataAssignTable10, 8, "1.0", "20.0"},
        {effectDataAssignTable11, 105, "0.5m", "30.2m"},
        {effectDataAssignTable13, 128, "44.1kHz", "344.5Hz"},
        {effectDataAssignTable14, 30, "32nd/3", "4thX16"},
        {effectDataAssignTable15, 56, "-@dB", "+18dB"},
        {effectDataAssignTable17, 128, "0.3ms", "227ms"},
        {effectDataAssignTable18, 128, "2.6ms", "2171ms"},
        {effectDataAssignTable19, 128, "0.5Hz", "5.00kHz"},
        {effectDataAssignTable20, 140, "0.09ms", "36.21ms"},
        {effectDataAssignTable21, 17, "-180", "180"},
        {effectDataAssignTable22, 236, "0.040Hz", "10.00Hz"},
        {effectDataAssignTable23, 253, "0.100Hz", "10.00Hz"},
        {effectDataAssignTable24, 255, "0.100Hz", "20.00Hz"},
        {effectDataAssignTable25, 70, "0.3s", "18.0s"},
        {effectDataAssignTable26, 70, "0.3s", "10.0s"},
        {effectDataAssignTable28, 201, "-@dB", "0.00dB"},
        {effectDataAssignTable29, 201, "0.022ms", "50.40ms"},
        {effectDataAssignTable30, 201, "10.88ms", "544.22ms"},
        {effectDataAssignTable31, 137, "16.0Hz", "40.0kHz"},
        {effectDataAssignTable32, 61, "0.50", "16.00"},
        {effectDataAssignTableERBalance, 129, "E64>R", "E<R64"},
        {effectDataAssignTableDWBalance, 129, "D64>W", "D<W64"},
        {effectDataAssignTableReflectionType, 6, "S-hall", "spring"},
        {effectDataAssignTableInputSelect, 3, "L", "L&R"},
        {effectDataAssignTableGain, 129, "-64dB", "+64dB"},
        {effectDataAssignTableTimeMs, 129, "-64ms", "+64ms"},
        {effectDataAssignTableControlDelayType, 2, "normal", "scratch"},
        {effectDataAssignTableStereoInputMode, 2, "mono", "stereo"},
        {effectDataAssignTableDetune, 129, "-64cent", "+64cent"},
        {effectDataAssignTableLfoWave, 3, "Triangle", "Random"},
        {effectDataAssignTableLfoPhaseReset, 3, "off", "SEQ Rst"},
        {effectDataAssignTableLfoPhaseDifference, 128, "-192deg", "+189deg"},
        {effectDataAssignTableDirection, 2, "up", "down"},
        {effectDataAssignTableStage, 6, "4", "16"},
        {effectDataAssignTablePanDirection, 6, "L<>R", "L/R"},
        {effectDataAssignTableRotorHornBalance, 129, "R64>H", "R<H64"},
        {effectDataAssignTableMicLRAngle, 128, "0deg", "381deg"},
        {effectDataAssignTableSpeedControl, 2, "slow", "fast"},
        {effectDataAssignTableDistortionDevice, 5, "tr", "fuzz"},
        {effectDataAssignTableSpeakerType, 6, "Flat", "Megaphone"},
        {effectDataAssignTableAmpType, 7, "off", "british"},
        {effectDataAssignTablePresence, 21, "-10", "+10"},
        {effectDataAssignTableCompress, 128, "-127dB", "0dB"},
        {effectDataAssignTableResonanceOffset, 128, "-32.0", "+31.5"},
        {effectDataAssignTableWahLfoWave, 2, "Sin", "Trp"},
        {effectDataAssignTableWahType, 4, "High", "Bass"},
        {effectDataAssignTableOverdrive, 128, "0.0dB", "+63.5dB"},
        {effectDataAssignTableOutput, 128, "-32.0dB", "+31.5dB"},
        {effectDataAssignTableLoFiOutputGain, 43, "-6dB", "+36dB"},
        {effectDataAssignTableFilterType, 6, "thru", "Low"},
        {effectDataAssignTableTecLfoWave, 2, "tri", "sine"},
        {effectDataAssignTableTecFilterType, 6, "LPF 12dB", "BEF"},
        {effectDataAssignTableResonance, 128, "-16", "+111"},
        {effectDataAssignTableModWaveType, 4, "TypeA", "TypeD"},
        {effectDataAssignTableAmWave, 4, "tri", "saw down"},
        {effectDataAssignTableAmInverseR, 2, "normal", "inverse"},
        {effectDataAssignTablePanType, 10, "A", "J"},
        {effectDataAssignTableVowel, 5, "a", "o"},
        {effectDataAssignTablePedalResponse, 3, "slow", "fast"},
        {effectDataAssignTableZlmCompRatio, 5, "2", "20"},
        {effectDataAssignTableZlmCompMeter, 2, "Out", "GR"},
        {effectDataAssignTableFBHiDampOfstR, 21, "-10.0", "10.0"},
        {effectDataAssignTableZlm733EqGain, 361, "-18.0dB", "+18.0dB"},
        {effectDataAssignTableVocoHPFCutoffFrequency, 61, "---", "---"},
    };
    for (const Display& d : tables) {
        // The first text identifies the table in messages, although some tables begin alike: 4, 25
        // and 26 all start with "0.3s".
        SCOPED_TRACE(d.first);
        EXPECT_EQ(d.size, d.count);
        EXPECT_STREQ(d.texts[0], d.first);
        // The index comes from the real array length, so it stays inside the table even when the
        // expected count is wrong.
        EXPECT_STREQ(d.texts[d.size - 1], d.last);
        // Texts are read back into values, so one table never shows two values alike.
        std::set<std::string> seen(d.texts, d.texts + d.size);
        // This table shows "---" at both ends, so its texts cannot all differ. For the others the
        // set, which compares contents, must keep every text.
        if (d.texts != effectDataAssignTableVocoHPFCutoffFrequency)
            EXPECT_EQ(seen.size(), d.size);
    }
    // The middle of 129 texts is index 64, and the level is the index minus 64.
    EXPECT_STREQ(effectDataAssignTableGain[64], "0dB");
    EXPECT_STREQ(effectDataAssignTableGain[65], "+1dB");
    // Steps are 0.1dB from -18.0dB, so index 180 is the zero point and 181 gives -18.0 + 18.1 =
    // +0.1.
    EXPECT_STREQ(effectDataAssignTableZlm733EqGain[181], "+0.1dB");
    // Steps are 3 degrees: index 1 gives -192 + 3 = -189, and index 127 gives -192 + 381 = +189.
    EXPECT_STREQ(effectDataAssignTableLfoPhaseDifference[1], "-189deg");
    EXPECT_STREQ(effectDataAssignTablePanType[4], "E");
    // Balance texts count down to the middle and up again: 64 - 63 = 1 gives "D1>W", 64 is even,
    // and 65 - 64 = 1 gives "D<W1".
    EXPECT_STREQ(effectDataAssignTableDWBalance[63], "D1>W");
    EXPECT_STREQ(effectDataAssignTableDWBalance[64], "D=W");
    EXPECT_STREQ(effectDataAssignTableDWBalance[65], "D<W1");
    EXPECT_STREQ(effectDataAssignTableERBalance[64], "E=R");
    // Same scheme near the lower end: 64 - 1 = 63.
    EXPECT_STREQ(effectDataAssignTableRotorHornBalance[1], "R63>H");
}

// Between their ends the tables that the effect editors share name the values as those editors
// do: the frequency steps, the reverb times and initial delay of the reverb editors, the LFO
// speeds, the compressor's levels and times, the equaliser's frequencies and Qs.
TEST(EffectTypeTablesTest, TablesSharedWithTheEffectEditorsNameTheirValuesAsTheEditorsDo) {
    // Holds a bare pointer, so the table's length is lost and value has to stay below the count
    // given in the test above; table 24, for example, has 255 texts and is read at 252.
    struct Entry {
        const char* const* texts;
        unsigned int value;
        const char* text;
    };
    // Each element spells out Entry because the loop deduces the list's type from its elements.
    // The values lie where steps are uneven or similar tables part: table 5 goes from 0.1ms to
    // 1.7ms and 3.2ms, and value 126 reads 0.946Hz in table 22 but 1.030Hz in table 23. Checks of
    // the ends alone would miss a shifted text there.
    for (const Entry& e : {
             Entry{effectDataAssignTable3, 34, "1.0kHz"},
             Entry{effectDataAssignTable3, 54, "10.0kHz"},
             Entry{effectDataAssignTable3, 12, "80Hz"},
             Entry{effectDataAssignTable5, 1, "1.7ms"},
             Entry{effectDataAssignTable5, 2, "3.2ms"},
             Entry{effectDataAssignTable25, 47, "5.0s"},
             Entry{effectDataAssignTable25, 48, "5.5s"},
             Entry{effectDataAssignTable26, 68, "8.0s"},
             Entry{effectDataAssignTable22, 126, "0.946Hz"},
             Entry{effectDataAssignTable22, 233, "9.589Hz"},
             Entry{effectDataAssignTable23, 126, "1.030Hz"},
             Entry{effectDataAssignTable23, 200, "3.911Hz"},
             Entry{effectDataAssignTable24, 127, "1.430Hz"},
             Entry{effectDataAssignTable24, 252, "19.18Hz"},
             Entry{effectDataAssignTable28, 1, "-138.0dB"},
             Entry{effectDataAssignTable28, 4, "-101.9dB"},
             Entry{effectDataAssignTable28, 100, "-18.06dB"},
             Entry{effectDataAssignTable29, 83, "5.611ms"},
             Entry{effectDataAssignTable29, 105, "10.09ms"},
             Entry{effectDataAssignTable30, 1, "10.90ms"},
             Entry{effectDataAssignTable30, 83, "102.74ms"},
             Entry{effectDataAssignTable31, 12, "31.5Hz"},
             Entry{effectDataAssignTable31, 72, "1.00kHz"},
             Entry{effectDataAssignTable31, 120, "16.0kHz"},
             Entry{effectDataAssignTable32, 12, "1.00"},
             Entry{effectDataAssignTable32, 30, "2.83"},
         })
        EXPECT_STREQ(e.texts[e.value], e.text) << e.value;
}

} // namespace
