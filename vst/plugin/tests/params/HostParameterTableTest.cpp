// The host sees the parameters in the table's order, and projects keep them by id: an entry
// out of place or a wrong id loses a musician's automation.
#include "vst/plugin/params/HostParameterTable.h"
#include "vst/plugin/params/HostUnits.h"

#include "platform/vst3/base/VstString.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using HostParameterTable::entries;

TEST(HostParameterTableTest, OrderIdsAndUnitsAsTheHostSeesThem) {
    const auto& table = entries();
    // Index 193 holds the last assignable function and index 194 the edit flag, which makes 195
    // entries.
    ASSERT_EQ(table.size(), 195u);
    // Only the head of the table is compared by position; together with the checks at its end this
    // catches an entry inserted, dropped or moved at either end.
    const char* firstTitles[] = {"Assignable Knob 1", "Assignable Knob 2", "Volume 1", "Pan 1",
                                 "Cutoff 1"};
    for (std::size_t i = 0; i < std::size(firstTitles); ++i)
        EXPECT_EQ(table[i].title, firstTitles[i]);
    EXPECT_EQ(table[193].title, "Assignable Function 16-2");

    struct Case {
        const char* title;
        Steinberg::Vst::ParamID id;
        Steinberg::Vst::UnitID unit;
        int observerMode;
    };
    // The ids are decimal fields: 47012015 is 47, 012 and 015, the last being the part counted
    // from 0, so Volume 16 ends in 015. A part's unit is that index plus 2, here 17, because unit
    // 1 is the common one.
    const Case cases[] = {
        {"Assignable Knob 1", 37027000, 1, 2},
        {"Volume 16", 47012015, 17, 0},
        {"Pan 1", 47013000, 2, 2},
        {"Reverb Send 3", 47015002, 4, 0},
        {"Assignable Function 16-2", 14002015, 17, 0},
    };
    for (const Case& c : cases) {
        // The lookup goes by id alone, as a project does; the title then proves that the id leads
        // to the intended entry.
        const auto* entry = HostParameterTable::find(c.id);
        ASSERT_NE(entry, nullptr) << c.title;
        EXPECT_EQ(entry->title, c.title);
        EXPECT_EQ(entry->unitId, c.unit) << c.title;
        EXPECT_EQ(entry->observerMode, c.observerMode) << c.title;
        EXPECT_TRUE(entry->automatable) << c.title;
    }

    // The edit flag closes the table. It belongs to no unit, hence -1, and it is the entry a host
    // may not automate.
    const auto& last = table.back();
    EXPECT_EQ(last.id, HostParameterTable::kEditFlagId);
    EXPECT_EQ(last.unitId, -1);
    EXPECT_FALSE(last.automatable);
    EXPECT_EQ(last.callback, HostParameterTable::Callback::EditFlag);
    EXPECT_EQ(last.steps, HostParameterTable::Steps::FromBridge);

    // A set keeps one copy of equal ids, so any duplicate makes it smaller than the table.
    std::set<Steinberg::Vst::ParamID> ids;
    for (const auto& entry : table)
        ids.insert(entry.id);
    EXPECT_EQ(ids.size(), table.size()) << "two parameters share an id";
}

TEST(HostParameterTableTest, IdRuleAndItsVoiceForm) {
    // The first number counts millions, the second thousands, and the index is added: 47, 12, 3
    // gives 47012003. With a last argument of 1 the index 3 gives way to 16, one past the last
    // part's 15. With 2 and index 0 the plain rule holds again.
    EXPECT_EQ(HostParameterTable::getVSTParamID(47, 12, 3, 0), 47012003u);
    EXPECT_EQ(HostParameterTable::getVSTParamID(47, 12, 3, 1), 47012016u);
    EXPECT_EQ(HostParameterTable::getVSTParamID(215, 5, 0, 2), 215005000u);
    EXPECT_EQ(HostParameterTable::find(12345), nullptr);
}

TEST(HostParameterTableTest, UnitsAreNamedAndCheckTheirIndex) {
    struct Case {
        int index;
        Steinberg::Vst::UnitID id;
        const char16_t* name;
    };
    const Case cases[] = {
        {0, 1, u"Common"}, {1, 2, u"Part1 / Voice"}, {2, 3, u"Part2"}, {16, 17, u"Part16"}};
    for (const Case& c : cases) {
        Steinberg::Vst::UnitInfo info{};
        ASSERT_EQ(HostUnits::getUnitInfo(c.index, info), Steinberg::kResultOk);
        EXPECT_EQ(info.id, c.id);
        EXPECT_EQ(info.parentUnitId, Steinberg::Vst::kRootUnitId);
        // Each unit names a program list with its own id, so the two numbers must stay equal if
        // units are renumbered.
        EXPECT_EQ(info.programListId, c.id);
        EXPECT_EQ(Steinberg::fieldText(info.name, 128), c.name);
    }
    // Index 16 is the last unit, so 17 is the first one past the end; -1 checks the lower bound.
    for (int bad : {-1, 17, 1000}) {
        Steinberg::Vst::UnitInfo info{};
        // A recognisable id is put in first, so that a write to the record before the index check
        // would show.
        info.id = 99;
        EXPECT_EQ(HostUnits::getUnitInfo(bad, info), Steinberg::kInvalidArgument) << bad;
        EXPECT_EQ(info.id, 99) << "a refused index filled the record";
    }
}

} // namespace
