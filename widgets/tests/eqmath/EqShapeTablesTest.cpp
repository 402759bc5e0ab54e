/*
 * Checks the equalizer shape tables against sampled values, and their structure by pointer and
 * header comparisons. Both tests read a shape through one helper, which turns a table index into a
 * position behind the two-number header. The first test walks a list of rows, each pairing a shape
 * with its expected header and samples; the second covers shared and null entries, how the
 * parallel band-pass shapes change with q, and the power table.
 */
#include "widgets/eqmath/EqShapeTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

struct Row {
    const char* name;
    const std::int16_t* shape;
    int second;
    // The list does not own its pairs: their array lives as long as the Row initialized in place,
    // so a Row copied out of its scope would dangle.
    std::initializer_list<std::pair<int, int>> values;
};

// A stored value by table index, for either kind of shape.
int at(const std::int16_t* shape, int index) {
    // A zero in shape[0] means storage starts at index shape[1]; otherwise it starts at 0. With a
    // first index of 38, index 240 reads shape[2 + 240 - 38], which is shape[204]. Nothing checks
    // the range, so callers must pass a stored index.
    const int first = shape[0] == 0 ? shape[1] : 0;
    return shape[2 + index - first];
}

TEST(EqShapeTablesTest, TheShapesMatchTheirCheckedRowsWithinOneUnit) {
    const Row rows[] = {
        {"peq_tbl_0_0", peq_table[0], 38, {{240, 512}, {216, 502}, {192, 455}, {120, 52}, {38, 1}}},
        {"peq_tbl_0_31", peq_table[31], 0, {{240, 16384}, {0, 327}}},
        {"peq_tbl_31_11",
         peq_table[31 * 32 + 11],
         91,
         {{240, 6144}, {239, 6061}, {228, 2514}, {216, 937}, {192, 185}}},
        {"peq_tbl_61_0",
         peq_table[61 * 32],
         222,
         {{240, 512}, {239, 133}, {238, 41}, {237, 19}, {236, 11}, {235, 7}}},
        {"peq_tbl_61_31",
         peq_table[61 * 32 + 31],
         86,
         {{240, 16384}, {239, 13205}, {238, 10573}, {237, 8881}}},
        {"hpf1_tbl",
         hpf_table[0],
         386,
         {{0, -30719}, {120, -15362}, {216, -3570}, {240, -1541}, {264, -498}, {385, -1}}},
        {"hpf2_tbl_0", hpf_table[89], 466, {{0, -32768}, {240, -10240}, {465, -1}}},
        {"hpf2_tbl_44", hpf_table[89 + 44], 392, {{0, -32768}, {240, 992}, {252, 1252}, {391, 1}}},
        {"hpf2_tbl_88",
         hpf_table[89 + 88],
         398,
         {{0, -32768}, {240, 12330}, {252, 3076}, {397, 1}}},
        {"notch_tbl_0", notch_table[0], 34, {{240, -32768}, {239, -22935}, {192, -4675}, {34, -1}}},
        {"notch_tbl_112", notch_table[112], 230, {{240, -32768}, {239, -163}, {230, -1}}},
        {"bpf_parallel_tbl_0",
         bpf_parallel_table[0],
         0,
         {{240, 512}, {192, 488}, {120, 194}, {0, 7}}},
        {"bpf_parallel_tbl_88",
         bpf_parallel_table[88],
         108,
         {{240, 512}, {239, 406}, {228, 62}, {108, 1}}},
        {"low_shelving_tbl_0",
         low_shelving_table[0],
         350,
         {{0, 256}, {216, 207}, {240, 132}, {264, 54}, {349, 1}}},
        {"low_shelving_tbl_35",
         low_shelving_table[35],
         458,
         {{0, 9216}, {240, 7710}, {264, 5782}, {457, 1}}},
        {"low_shelving2_tbl_69",
         low_shelving2_table[69],
         468,
         {{0, 17920}, {240, 14916}, {264, 11084}, {467, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A null shape ends the whole test here, before the header is read, so later rows go
        // unchecked.
        ASSERT_NE(row.shape, nullptr);
        EXPECT_EQ(row.shape[1], row.second);
        for (const auto& [index, value] : row.values)
            EXPECT_NEAR(at(row.shape, index), value, 1) << "index " << index;
    }
}

TEST(EqShapeTablesTest, SharedAndEmptyEntriesAndTheParallelShapesExtents) {
    // These compare pointers, so equal contents stored twice would fail.
    EXPECT_EQ(hpf_table[0], hpf_table[88]);
    EXPECT_EQ(hpf_table[89 + 44], hpf_table[89 + 45]);
    EXPECT_EQ(notch_table[112], notch_table[113 - 1]);
    EXPECT_EQ(notch_table[113], nullptr);
    EXPECT_EQ(bpf_parallel_table[89], nullptr);
    // The parallel band-pass shapes: 512 at the centre, symmetric by storage, narrower as q grows.
    EXPECT_EQ(bpf_parallel_table[0][1], 0);
    EXPECT_EQ(bpf_parallel_table[88][1], 108);
    // Starting below zero lets the first shape, which begins at index 0, pass the ordering check.
    int previousFirst = -1;
    for (int q = 0; q <= 88; q += 2) {
        const std::int16_t* shape = bpf_parallel_table[q];
        EXPECT_EQ(at(shape, 240), 512) << q;
        EXPECT_GE(shape[1], previousFirst) << q;
        EXPECT_LE(at(shape, 200), at(bpf_parallel_table[0], 200)) << q;
        previousFirst = shape[1];
    }
    // Each step of 150 multiplies the expected value by 2 to the power 0.25.
    for (int i = 0; i < kPowDBtoLinCount; i += 150)
        EXPECT_FLOAT_EQ(fPowDBtoLinForParallel[i], static_cast<float>(std::pow(2.0, i / 600.0)))
            << i;
    EXPECT_FLOAT_EQ(fPowDBtoLinForParallel[1800], 8.0f);
}

} // namespace
