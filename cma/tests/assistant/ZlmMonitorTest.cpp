#include "cma/tests/support/ReceivedMidiFixture.h"

#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/assistant/ZlmMonitorManagementTool.h"
#include "cma/effects/BlockNode.h"
#include "cma/effects/MasterEffectNode.h"
#include "cma/model/system/SystemModelMasterNode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using ADD::Monitor_Block;
using ADD::Monitor_Effect;
using ADD::Monitor_GrMeterAdjustment;
using ADD::Monitor_GrMeterOffset;
using ADD::Monitor_OutMeterAdjustment;
using ADD::Monitor_OutMeterOffset;
using ADD::Monitor_Part;
using ADD::Monitor_Switch;
using ADD::Monitor_Type;
using ADD::Monitor_Value1;
using ADD::Monitor_Value2;
using Tool = ZlmMonitorManagementTool;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;

// Effect "param16": the type, and the meter a compressor shows.
constexpr unsigned int kEffectType = 2;
constexpr unsigned int kMeterSelect = 10;
constexpr unsigned short kInsertionCompressor = 32;
constexpr unsigned short kMasterCompressor = 2;
constexpr unsigned char kPart = 3;
constexpr unsigned char kUnit = 2;

// A tone generator that answers the meter query with two readings, when it answers.
class MeterBridge : public krqx::test::RecordingSendMessageBridge {
public:
    bool queryTgCommand(std::uint32_t command, const unsigned char* request, unsigned char* reply,
                        std::size_t length) override {
        ++queries;
        requests.emplace_back(request, request + 4);
        if (!answering || command != Tool::tgMeterQuery || length != 4) {
            return SendMessageBridge::queryTgCommand(command, request, reply, length);
        }
        const unsigned short readings[2] = {first, second};
        for (unsigned int i = 0; i < 2; ++i) {
            reply[2 * i] = static_cast<unsigned char>(readings[i] >> 8);
            reply[2 * i + 1] = static_cast<unsigned char>(readings[i] & 0xFF);
        }
        return true;
    }

    bool answering = true;
    unsigned short first = 0;
    unsigned short second = 0;
    unsigned int queries = 0;
    std::vector<std::vector<unsigned char>> requests;
};

class ZlmMonitorTest : public ::testing::Test {
protected:
    ZlmMonitorTest() { models().insUnitTool()->use(kUnit, kPart); }
    ~ZlmMonitorTest() override { assistant.reset(); }

    CoreModel& models() { return *assistant->getCoreModel(); }
    ModelParams<unsigned char>& monitor() { return models().additional()->zlm.monitor(0)->param8; }
    unsigned char value(unsigned int index) { return valueOf(monitor(), index); }
    ModelParams<unsigned short>& insertionA(unsigned int part) {
        return models().voice(part)->insertion.blocks[0].getParam16();
    }
    ModelParams<unsigned short>& multiMaster() {
        return models().multi()->masterEffect.getParam16();
    }
    void compressor(ModelParams<unsigned short>& effect, unsigned short type,
                    unsigned short meter) {
        effect.set(type, kEffectType, false);
        effect.set(meter, kMeterSelect, false);
        ASSERT_EQ(valueOf(effect, kEffectType), type);
        ASSERT_EQ(valueOf(effect, kMeterSelect), meter);
    }
    // Watch (kind, part, block) for the meter type, then switch monitoring on: one measurement.
    void watch(unsigned char kind, unsigned char part, unsigned char type) {
        monitor().set(kind, Monitor_Effect, false);
        monitor().set(part, Monitor_Part, false);
        monitor().set(0, Monitor_Block, false);
        monitor().set(type, Monitor_Type, false);
        monitor().set(0, Monitor_Switch, false);
        monitor().set(1, Monitor_Switch, false);
    }

    InProcessPorts environment;
    std::unique_ptr<EvtSrv_vst_rack_qx::EventPortManager> manager =
        std::make_unique<EvtSrv_vst_rack_qx::EventPortManager>();
    MeterBridge bridge;
    std::unique_ptr<Assistant> assistant =
        std::make_unique<Assistant>(manager.get(), servedCoreModelSpec(true), &bridge);
};

TEST(ZlmMonitorConversionTest, MeterAndLedStepsFollowTheirTables) {
    struct Meter {
        double raw, offset;
        unsigned char step;
    };
    const Meter meters[] = {
        {1.0, 3.0, 32},  // full scale with the level meter's offset: 3 dB, beyond the table
        {0.0, 3.0, 0},   // nothing
        {1.0, -22.0, 1}, // exactly the first entry: the first greater one is the next
        {1.0, -22.5, 0}, // below the table
        {1.0, 0.0, 20},  // 0 dB: the first entry above it is 0.3
        {0.5, 0.0, 13},  // -3.01 dB: the first entry above is -3
        {1.0, 2.95, 30},
    };
    for (const Meter& m : meters) {
        SCOPED_TRACE(testing::Message() << m.raw << " " << m.offset);
        double db = 0;
        EXPECT_EQ(Tool::convertMeter(m.raw, m.offset, &db), m.step);
        if (m.raw > 0) {
            EXPECT_NEAR(db, 20 * std::log10(std::sqrt(m.raw)) + m.offset, 1e-9);
        }
    }
    const std::pair<unsigned short, unsigned char> leds[] = {{0, 0},     {1, 1},     {4681, 1},
                                                             {4682, 2},  {9363, 3},  {28086, 6},
                                                             {28087, 7}, {30000, 7}, {65535, 7}};
    for (const auto& [raw, step] : leds) {
        EXPECT_EQ(Tool::convertLedWah(raw), step) << raw;
    }
}

// The readings the tone generator answers become meter steps by the monitor's type, adjustment
// and, on the master effect, offset.
TEST_F(ZlmMonitorTest, ReadingsBecomeMeterStepsOfTheWatchedEffect) {
    struct Case {
        const char* name;
        unsigned char kind; // 0 insertion of kPart, 1 master effect
        unsigned short type, meter;
        unsigned char meterType;
        unsigned char adjustment, offset;
        unsigned short first, second;
        unsigned char step1, step2;
    };
    const Case cases[] = {
        {"level, full scale", 0, kInsertionCompressor, 0, Tool::MeterType_Level, 1, 0, 32767, 0, 32,
         0},
        // 3276 x 10 is about full scale (-0.001 dB + 3); 327 x 10 is -10 dB + 3.
        {"level, adjusted tenfold", 0, kInsertionCompressor, 0, Tool::MeterType_Level, 10, 0, 3276,
         327, 30, 8},
        // Full scale shows 2.23 dB.
        {"gain reduction", 0, kInsertionCompressor, 1, Tool::MeterType_GainReduction, 1, 0, 13684,
         1, 27, 0},
        {"wah LED", 0, 40, 0, Tool::MeterType_LedWah, 1, 0, 4682, 28087, 2, 7},
        // -10 dB + 3 + 6.
        {"master level with its offset", 1, kMasterCompressor, 0, Tool::MeterType_Level, 1, 6, 3276,
         0, 17, 0},
        // -10 dB + 2.23 + 2.
        {"master gain reduction with its offset", 1, kMasterCompressor, 1,
         Tool::MeterType_GainReduction, 1, 2, 1368, 0, 10, 0},
        {"master wah LED", 1, 7, 0, Tool::MeterType_LedWah, 1, 0, 9363, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        compressor(c.kind == 0 ? insertionA(kPart) : multiMaster(), c.type, c.meter);
        const bool gr = c.meterType == Tool::MeterType_GainReduction;
        monitor().set(c.adjustment, gr ? Monitor_GrMeterAdjustment : Monitor_OutMeterAdjustment,
                      false);
        monitor().set(c.offset, gr ? Monitor_GrMeterOffset : Monitor_OutMeterOffset, false);
        bridge.first = c.first;
        bridge.second = c.second;
        bridge.requests.clear();
        watch(c.kind, kPart, c.meterType);
        EXPECT_EQ(value(Monitor_Switch), 1);
        EXPECT_EQ(value(Monitor_Value1), c.step1);
        EXPECT_EQ(value(Monitor_Value2), c.step2);
        const std::vector<unsigned char> request = c.kind == 0
                                                       ? std::vector<unsigned char>{0, kUnit, 0, 1}
                                                       : std::vector<unsigned char>{1, 0, 0, 1};
        EXPECT_EQ(bridge.requests, std::vector<std::vector<unsigned char>>{request});
    }
}

// With no tone generator behind the bridge no reading comes back: the meter shows nothing, and
// the request's own bytes are never shown as a level.
TEST_F(ZlmMonitorTest, NoAnswerShowsNoLevel) {
    compressor(insertionA(kPart), 40, 0);
    bridge.first = 28087;
    bridge.second = 28087;
    watch(0, kPart, Tool::MeterType_LedWah);
    EXPECT_EQ(value(Monitor_Value1), 7);

    bridge.answering = false;
    bridge.tg.clear();
    monitor().set(0, Monitor_Switch, false);
    monitor().set(1, Monitor_Switch, false);
    EXPECT_EQ(value(Monitor_Value1), 0);
    EXPECT_EQ(value(Monitor_Value2), 0);
    // The request still reached the bridge.
    ASSERT_EQ(bridge.tg.size(), 1u);
    EXPECT_EQ(bridge.tg[0].command, Tool::tgMeterQuery);
    EXPECT_EQ(bridge.tg[0].data, (std::vector<unsigned char>{0, kUnit, 0, 1}));
}

// A part without an insertion unit, or an effect without the watched meter, shows 0; a new
// target switches monitoring off.
TEST_F(ZlmMonitorTest, ATargetWithoutTheMeterShowsNothing) {
    compressor(insertionA(kPart), kInsertionCompressor, 0);
    bridge.first = 32767;
    watch(0, kPart, Tool::MeterType_Level);
    EXPECT_EQ(value(Monitor_Value1), 32);

    for (unsigned char part : {4, 200}) {
        monitor().set(part, Monitor_Part, false);
        EXPECT_EQ(value(Monitor_Switch), 0);
        monitor().set(1, Monitor_Switch, false);
        EXPECT_EQ(value(Monitor_Value1), 0);
    }

    watch(0, kPart, Tool::MeterType_GainReduction);
    EXPECT_EQ(value(Monitor_Value1), 0);
    const unsigned int queries = bridge.queries;
    // Asking for a meter the effect does not have switches monitoring off.
    monitor().set(1, Monitor_Switch, false);
    monitor().set(Tool::MeterType_LedWah, Monitor_Type, false);
    EXPECT_EQ(value(Monitor_Switch), 0);
    EXPECT_EQ(bridge.queries, queries);
}

TEST_F(ZlmMonitorTest, TheCycleMeasuresOnEvery51stStepWhileMonitoring) {
    compressor(insertionA(kPart), kInsertionCompressor, 0);
    monitor().set(1, Monitor_OutMeterAdjustment, false);
    for (int i = 0; i < 60; ++i) {
        assistant->cycleZlmMonitoring();
    }
    EXPECT_EQ(bridge.queries, 0u);

    bridge.first = 32767;
    watch(0, kPart, Tool::MeterType_Level);
    EXPECT_EQ(bridge.queries, 1u);
    bridge.first = 0;
    for (int i = 0; i < 50; ++i) {
        assistant->cycleZlmMonitoring();
    }
    EXPECT_EQ(bridge.queries, 1u);
    EXPECT_EQ(value(Monitor_Value1), 32);
    assistant->cycleZlmMonitoring();
    EXPECT_EQ(bridge.queries, 2u);
    EXPECT_EQ(value(Monitor_Value1), 0);

    // The second monitor keeps to its own block.
    EXPECT_EQ(valueOf(models().additional()->zlm.monitor(1)->param8, Monitor_Switch), 0);
    monitor().set(0, Monitor_Switch, false);
    for (int i = 0; i < 60; ++i) {
        assistant->cycleZlmMonitoring();
    }
    EXPECT_EQ(bridge.queries, 2u);
}

// In the voice state the master effect is the system's.
TEST_F(ZlmMonitorTest, TheVoiceStateWatchesTheSystemsMasterEffect) {
    compressor(multiMaster(), 7, 0);
    compressor(models().system()->master().effect.getParam16(), kMasterCompressor, 1);
    assistant->getGeneralStateTool()->changeState(StateTyp_GeneralVoice);
    bridge.first = 13684;
    watch(1, 0, Tool::MeterType_GainReduction);
    EXPECT_EQ(value(Monitor_Value1), 27);
}

} // namespace
} // namespace cma_test
