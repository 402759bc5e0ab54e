// The updaters' address and data-size tables pick, per parameter index, the constant a change
// goes out with. Sending and receiving share them, so a wrong pick is invisible to round trips:
// each large table is checked here against rows copied from the documented tables.
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/addresses/VoiceUpdaterTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

namespace CMA_vst_rack_qx {
namespace {

// An address as "hh mm ll", "-" for none.
std::string hex(const unsigned char* address) {
    if (address == nullptr)
        return "-";
    char text[9];
    std::snprintf(text, sizeof text, "%02X %02X %02X", address[0], address[1], address[2]);
    return text;
}

struct Row {
    unsigned int index;
    const char* normal; // the multi address for multi tables
    const char* drum;   // unused for multi tables
    unsigned int bytes;
};

struct Table {
    const char* name;
    std::span<const unsigned char* const> normal;
    std::span<const unsigned char* const> drum; // empty for multi tables
    std::span<const unsigned char> bytes;
    std::size_t count;
    std::initializer_list<Row> rows;
};

TEST(UpdaterTablesDocumentedRows, LargeTablesHoldTheDocumentedAddressesAndSizes) {
    const Table tables[] = {
        {"multi part",
         sysExMultiPartParam8Table,
         {},
         sysExSpecMultiPartParam8Table,
         55,
         {{0, "-", "", 0},
          {1, "37 00 04", "", 1},
          {13, "37 00 11", "", 2},
          {17, "37 00 17", "", 1},
          {23, "37 00 1F", "", 1},
          {28, "37 00 20", "", 1},
          {30, "37 00 21", "", 1},
          {41, "37 00 22", "", 1},
          {44, "37 00 25", "", 1},
          {53, "37 00 2F", "", 1},
          {54, "36 00 4D", "", 4}}},
        {"voice common",
         sysExNormalVoiceCommonParam8Table,
         sysExDrumVoiceCommonParam8Table,
         sysExSpecVoiceCommonParam8Table,
         93,
         {{6, "40 00 20", "-", 1},
          {21, "-", "-", 0},
          {22, "-", "-", 0},
          {29, "40 00 46", "46 00 43", 1},
          {37, "-", "46 00 47", 1},
          {40, "40 06 01", "46 08 01", 2},
          {56, "40 06 1C", "46 08 1C", 1},
          {71, "40 06 2D", "-", 1},
          {92, "40 06 44", "-", 1}}},
        {"voice element",
         sysExNormalVoiceElementParam8Table,
         sysExDrumVoiceElementParam8Table,
         sysExSpecVoiceElementParam8Table,
         136,
         {{3, "41 00 05", "47 00 03", 1},
          {25, "41 00 19", "-", 2},
          {44, "41 00 2C", "47 00 19", 1},
          {57, "41 00 3D", "-", 2},
          {75, "41 00 56", "-", 2},
          {84, "42 00 01", "47 00 20", 2},
          {120, "42 00 34", "47 00 29", 2},
          {123, "42 00 39", "47 00 2E", 1},
          {135, "42 00 45", "-", 1}}},
    };
    for (const Table& t : tables) {
        EXPECT_EQ(t.normal.size(), t.count) << t.name;
        EXPECT_EQ(t.bytes.size(), t.count) << t.name;
        if (!t.drum.empty())
            EXPECT_EQ(t.drum.size(), t.count) << t.name;
        for (const Row& r : t.rows) {
            ASSERT_LT(r.index, t.count) << t.name;
            EXPECT_EQ(hex(t.normal[r.index]), r.normal) << t.name << " " << r.index;
            if (!t.drum.empty())
                EXPECT_EQ(hex(t.drum[r.index]), r.drum) << t.name << " " << r.index;
            EXPECT_EQ(t.bytes[r.index], r.bytes) << t.name << " " << r.index;
        }
    }
}

} // namespace
} // namespace CMA_vst_rack_qx
