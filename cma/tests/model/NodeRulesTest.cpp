#include "cma/model/ExceptionalParam8Base.h"
#include "cma/model/ModelNodeArgsArray.h"
#include "cma/specs/ParamSpecInterface.h"
#include "cma/tests/support/ParamBlockFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

const ParamSpecEntry<unsigned char> kZone[] = {
    {"Note Limit Low", 128, 127, 0, 0, 0, nullptr},
    {"Note Limit High", 128, 127, 0, 0, 127, nullptr},
    {"Receive Channel", 16, 15, 0, 0, 0, nullptr},
};

std::vector<std::string>* g_destroyed = nullptr;

// A zone node whose block keeps its high limit at or above its low limit while the rules are
// on, and whose receive channel starts at the node's own position.
class ZoneNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    class ExceptionalParam8 : public ExceptionalParam8Base {
    public:
        using ExceptionalParam8Base::ExceptionalParam8Base;
        bool correctMemoryChild(void* value, unsigned int index) override {
            auto& v = *static_cast<unsigned char*>(value);
            if (isCorrectType() && index == 1 && v < valueOf(0))
                v = valueOf(0);
            return ExceptionalParam8Base::correctMemoryChild(value, index);
        }
        unsigned char initial() override {
            if (getCurrentIndex() == 2)
                return static_cast<unsigned char>(ownerId() & 0x0F);
            return ExceptionalParam8Base::initial();
        }
    };

    ZoneNode(ModelPart* parent, const char* name, unsigned int tag)
        : ModelNode(parent, name), tag(tag) {}
    ~ZoneNode() override {
        if (g_destroyed)
            g_destroyed->push_back(std::to_string(getId()));
    }

    // Initial values, with the rules off while related values are written.
    void initialize() {
        param8.changeCorrectType(false);
        for (unsigned int i = 0; i < param8.getElementSum(); ++i) {
            param8.setCurrentIndex(i);
            param8.set(param8.initial(), i, true);
        }
        param8.changeCorrectType(true);
    }

    unsigned int tag;
    ParamSpecInterface<unsigned char> spec{kZone};
    ExceptionalParam8 param8{this, "param8", &spec};
};

class Root : public cma_test::LocalRoot {
public:
    explicit Root(EvtSrv_vst_rack_qx::EventPortManager* m) : LocalRoot(m) {
        start();
        for (unsigned int i = 0; i < zones.getCount(); ++i)
            zones.at(i)->initialize();
    }
    ModelNodeArgsArray<ZoneNode> zones{this, "zones", 3, 7u};
};

class NodeRulesTest : public ::testing::Test {
protected:
    unsigned char value(unsigned int zone, unsigned int index) {
        unsigned char v = 0;
        root.zones.at(zone)->param8.get(v, index, false);
        return v;
    }
    EvtSrv_vst_rack_qx::EventPortManager manager;
    Root root{&manager};
};

TEST_F(NodeRulesTest, ChildrenAreBuiltWithTheirArgumentsInOrder) {
    EXPECT_EQ(root.zones.getCount(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(root.zones.at(i)->getId(), i);
        EXPECT_EQ(root.zones.at(i)->tag, 7u);
        EXPECT_STREQ(root.zones.at(i)->getName(), "");
    }
    EXPECT_EQ(root.zones.at(3), nullptr);
    EXPECT_EQ(root.zones.getMemorySize(ModelPartIndex_All), 12u); // three 3-byte blocks, padded
}

TEST_F(NodeRulesTest, InitialValuesDependOnTheNodesPosition) {
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(value(i, 2), i);
        EXPECT_EQ(value(i, 1), 127);
    }
}

TEST_F(NodeRulesTest, CrossParameterRuleAppliesOnlyWhileSwitchedOn) {
    auto& block = root.zones.at(1)->param8;
    block.set(60, 0, false);
    block.set(40, 1, false);
    EXPECT_EQ(value(1, 1), 60);
    block.changeCorrectType(false);
    block.set(40, 1, false);
    EXPECT_EQ(value(1, 1), 40);
    block.changeCorrectType(true);
    block.set(200, 1, false); // the parameter spec's clamp still follows the rule
    EXPECT_EQ(value(1, 1), 127);
}

TEST(NodeArgsArrayTest, ChildrenGoFirstToLast) {
    std::vector<std::string> destroyed;
    g_destroyed = &destroyed;
    { ModelNodeArgsArray<ZoneNode> zones(nullptr, "zones", 3, 1u); }
    g_destroyed = nullptr;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"0", "1", "2"}));
}

} // namespace
