#include "cma/model/ModelLeafLimit.h"
#include "cma/model/ModelLeafStr.h"
#include "cma/model/ModelParams.h"
#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ParamSpecTableInterface.h"
#include "cma/specs/ValueNameStrings.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/modelsrv/ModelLeaf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

using namespace CMA_vst_rack_qx;
using cma_test::RecordingUpdater;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

// Normal and drum rows of one block: the drum voice has no "Key On Assign" ("--", no values)
// and names its last output differently.
const ParamSpecEntry<unsigned char> kNormal[] = {
    {"Output Select", 26, 25, 0, 0, 0, OutputSelectStrings},
    {"Key On Assign", 2, 1, 0, 0, 0, KeyOnAssignStrings},
    {"Level", 128, 127, 0, 0, 100, nullptr},
};
const ParamSpecEntry<unsigned char> kDrum[] = {
    {"Output Select", 26, 25, 0, 0, 25, DrumOutputSelectStrings},
    {"--", 0, 0, 0, 0, 0, nullptr},
    {"Level", 128, 120, 8, 0, 90, nullptr},
};
const ParamSpecEntry<unsigned char>* const kTable[] = {kNormal, kDrum};

// A block whose first parameter switches the type of the rest, like the effect blocks.
const ParamSpecEntry<unsigned short> kTyped[] = {
    {"Type", 4, 3, 0, 0, 0, nullptr},
    {"Param 1", 128, 127, 0, 0, 11, nullptr},
    {"Param 2", 128, 127, 0, 0, 22, nullptr},
};
class TypedSpec : public ParamSpecInterface<unsigned short> {
public:
    TypedSpec() : ParamSpecInterface(kTyped) {}
    bool isChangeTypeTriggerParameter(unsigned int index) override { return index == 0; }
    bool changeType(unsigned short& value, unsigned int, Block*) override {
        const bool changed = value != type;
        type = value;
        return changed;
    }
    unsigned int changeTypeParameterSum() override { return 1; }
    unsigned short type = 0;
};

class Root : public cma_test::LocalRoot {
public:
    explicit Root(EvtSrv_vst_rack_qx::EventPortManager* m) : LocalRoot(m) {
        start();
        voiceType.set(0, false);
        common.initilalize(this, 0, common.getElementSum() - 1);
        typed.initilalize(this, 0, typed.getElementSum() - 1);
        char emptyText[21] = {};
        name.setToServer(emptyText, ModelPartIndex_All, this, true);
        editFlag.set(0, true);
    }

    ModelSrv_vst_rack_qx::ModelLeaf<unsigned char> voiceType{this, "type"};
    ParamSpecTableInterface<unsigned char> tableSpec{kTable, 3};
    ModelParams<unsigned char> common{this, "param8", &tableSpec};
    TypedSpec typedSpec;
    ModelParams<unsigned short> typed{this, "param16", &typedSpec};
    ModelLeafStr<21> name{this, "name"};
    ModelSrv_vst_rack_qx::ModelLeafLimit<unsigned char, 0, 1> editFlag{this, "editFlag"};
};

class TypedBlocksTest : public ::testing::Test {
protected:
    EvtSrv_vst_rack_qx::EventPortManager manager;
    Root root{&manager};
};

struct TypeCase {
    const char* what;
    unsigned char typeValue;
    unsigned int index;
    unsigned char in;
    unsigned char clamped;
    unsigned char up;
    unsigned char down;
    const char* name;
    const char* enter;
    std::optional<unsigned char> parsed;
    bool enabled;
};

TEST_F(TypedBlocksTest, TypeLeafChoosesNormalOrDrumRows) {
    root.tableSpec.initTypeBase(&root.voiceType);
    const TypeCase cases[] = {
        {"normal output", 0, 0, 25, 25, 25, 24, "L&R", "asL&R", 1, true},
        {"drum output", 1, 0, 25, 25, 25, 24, "drum", "drum", 25, true},
        {"normal assign", 0, 1, 1, 1, 1, 0, "multi", "single", 0, true},
        {"drum has no assign", 1, 1, 1, 0, 1, 0, "", "multi", std::nullopt, false},
        {"normal level", 0, 2, 5, 5, 6, 4, "", "5", std::nullopt, true},
        {"drum level range", 1, 2, 5, 8, 6, 5, "", "5", std::nullopt, true},
        {"type beyond the table is normal", 5, 2, 125, 125, 126, 124, "", "", std::nullopt, true},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        root.voiceType.set(c.typeValue, false);
        EXPECT_EQ(root.tableSpec.getTypeIndx(), c.typeValue < 2 ? c.typeValue : 0u);
        unsigned char v = c.in;
        EXPECT_TRUE(root.tableSpec.correct(root.common, c.index, v));
        EXPECT_EQ(v, c.clamped);
        v = c.in;
        root.tableSpec.increase(root.common, c.index, v);
        EXPECT_EQ(v, c.up);
        v = c.in;
        root.tableSpec.decrease(root.common, c.index, v);
        EXPECT_EQ(v, c.down);
        EXPECT_STREQ(root.tableSpec.nameFromValue(c.index, 255, 0, c.in), c.name);
        unsigned char parsed = 77;
        EXPECT_EQ(root.tableSpec.valueFromName(c.index, 255, 0, c.enter, &parsed),
                  c.parsed.has_value());
        EXPECT_EQ(parsed, c.parsed.value_or(77));
        EXPECT_EQ(root.tableSpec.isEnableUpdate(c.index), c.enabled);
    }
    EXPECT_EQ(root.tableSpec.typeSum(), 2u);
    EXPECT_EQ(root.tableSpec.currentType(), 0u);
}

TEST_F(TypedBlocksTest, WithoutTypeLeafTheNormalRowsApply) {
    root.voiceType.set(1, false);
    EXPECT_EQ(root.tableSpec.getTypeIndx(), 0u);
    EXPECT_STREQ(root.tableSpec.parameterName(1, 255), "Key On Assign");
}

TEST_F(TypedBlocksTest, ParameterMissingForTheTypeIsStoredButNotForwarded) {
    root.tableSpec.initTypeBase(&root.voiceType);
    root.voiceType.set(1, false);
    RecordingUpdater<unsigned char> updater;
    root.common.subscribe(&updater, false, ModelPartIndex_All);
    root.common.set(1, 1, false);
    root.common.set(50, 2, false);
    ASSERT_EQ(updater.values.size(), 1u);
    EXPECT_EQ(updater.values[0].first, 2u);
    root.common.unsubscribe(nullptr, false);
}

TEST_F(TypedBlocksTest, TypeChangeResetsTheDependentParameters) {
    RecordingUpdater<unsigned short> updater;
    root.typed.subscribe(&updater, false, ModelPartIndex_All);
    root.typed.set(99, 1, false);
    root.typed.set(98, 2, false);
    updater.values.clear();

    root.typed.set(2, 0, false);
    unsigned short v = 0;
    root.typed.get(v, 1, false);
    EXPECT_EQ(v, 11);
    root.typed.get(v, 2, false);
    EXPECT_EQ(v, 22);
    EXPECT_EQ(updater.initializations, 1);
    ASSERT_EQ(updater.values.size(), 3u); // the type, then both parameters
    EXPECT_EQ(updater.values[0].first, 0u);

    root.typed.set(2, 0, true); // the same type again: nothing is reset
    EXPECT_EQ(updater.initializations, 1);
    root.typed.unsubscribe(nullptr, false);
}

TEST_F(TypedBlocksTest, NameLeafHonoursItsSwitches) {
    RecordingUpdater<char*> first, second;
    root.name.subscribe(&first, false, ModelPartIndex_All);
    root.name.subscribe(&second, false, ModelPartIndex_All);
    char text[21] = "Init Voice";
    auto stored = [&] {
        char out[21] = {};
        root.name.getFromServer(out, ModelPartIndex_All, &root, false);
        return std::string(out);
    };

    root.name.enableUpdate(false);
    EXPECT_EQ(root.name.deserialize(text, ModelPartIndex_All, &root, false), 21u);
    EXPECT_EQ(stored(), "");
    EXPECT_TRUE(first.texts.empty());

    root.name.enableUpdate(true);
    root.name.enableReflect(true);
    char unterminated[21];
    std::memset(unterminated, 'x', sizeof unterminated);
    EXPECT_EQ(root.name.deserialize(unterminated, ModelPartIndex_All, &root, false), 21u);
    ASSERT_EQ(first.texts.size(), 1u);
    EXPECT_EQ(first.texts[0], std::make_pair(0u, std::string(20, 'x')));
    EXPECT_TRUE(second.texts.empty());
    EXPECT_EQ(stored(), "");

    root.name.enableReflect(false);
    EXPECT_EQ(root.name.deserialize(text, ModelPartIndex_All, &root, false), 21u);
    EXPECT_EQ(stored(), "Init Voice");
    EXPECT_EQ(second.texts.size(), 1u);
    root.name.unsubscribe(nullptr, false);
}

TEST_F(TypedBlocksTest, LimitLeafStoresAFlag) {
    auto flag = [&] {
        unsigned char v = 9;
        root.editFlag.get(v, false);
        return v;
    };
    root.editFlag.set(5, false);
    EXPECT_EQ(flag(), 1);
    root.editFlag.inc(false);
    EXPECT_EQ(flag(), 1);
    root.editFlag.set(0, false);
    EXPECT_EQ(flag(), 0);
    root.editFlag.dec(false);
    EXPECT_EQ(flag(), 0);
    root.editFlag.inc(false);
    EXPECT_EQ(flag(), 1);
    unsigned char limit = 7;
    EXPECT_EQ(root.editFlag.maximum(limit), 1u);
    EXPECT_EQ(limit, 1);
    EXPECT_EQ(root.editFlag.minimum(limit), 1u);
    EXPECT_EQ(limit, 0);

    ModelSrv_vst_rack_qx::ModelLeafLimit<unsigned char, 0, 1> strict(&root, "strict", 1);
    // A leaf added after the start has no image; the refusal comes before any store.
    EXPECT_EQ(strict.set(2, false), 24u);
}

} // namespace
