/*
 * Checks the conversion of older effect blocks, from type lookup through parameter moves down to
 * single equaliser values. Block holds one older block and lets EffectConverter rewrite it in
 * place, so a test reads its results from the same object it filled. Most tests start from
 * numbered(), whose distinct values tell where a parameter came from, and initialOf() supplies the
 * expected defaults from the node's specification. The parameter accessors work on a shared target
 * that is set before use and cleared afterwards, and the last test covers them with and without
 * it.
 */
#include "appcs/effects/EffectConverter.h"
#include "appcs/effects/EffectParamMethods.h"
#include "appcs/effects/EqValueConversion.h"
#include "appcs/tests/support/OlderRecords.h"
#include "cma/effects/BlockNode.h"
#include "cma/effects/ChorusNode.h"
#include "cma/effects/MasterEffectNode.h"
#include "cma/effects/ReverbNode.h"
#include "contsrv/content/ContSrvResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;
using CMA_vst_rack_qx::BlockNode;

// An effect block of an older record: type bytes, then sixteen parameters (1-based here).
struct Block {
    // Two type bytes plus sixteen two-byte parameters.
    Record record{34};
    explicit Block(std::uint8_t msb, std::uint8_t lsb) { record.byte(0, msb).byte(1, lsb); }
    Block& p(unsigned int n, unsigned int value) {
        record.pair(2 + 2 * (n - 1), value);
        return *this;
    }
    unsigned int p(unsigned int n) const {
        // The first byte counts 128s: 300 is stored as 2 and 44. Here n runs from 1 to 16; 0 would
        // read the type bytes.
        return record.bytes()[2 + 2 * (n - 1)] * 128u + record.bytes()[3 + 2 * (n - 1)];
    }
    template <typename Node> unsigned int convert(Node& node) {
        std::uint8_t* b = record.data();
        // The converter receives pointers into the record itself, so type and parameters are
        // overwritten and the older values are gone after the call.
        return EffectConverter::convert(b, b + 1, b + 2, node);
    }
    unsigned int msb() const { return record.bytes()[0]; }
    unsigned int lsb() const { return record.bytes()[1]; }
};

// Sixteen distinct old values: parameter n holds 100 + n.
Block numbered(std::uint8_t msb, std::uint8_t lsb) {
    Block b(msb, lsb);
    for (unsigned int n = 1; n <= 16; ++n) {
        b.p(n, 100 + n);
    }
    return b;
}

// The new type's initial value of parameter n, as the block's specification gives it.
template <typename Node>
unsigned int initialOf(Node& node, unsigned int msb, unsigned int lsb, unsigned int n) {
    // Parameter 1 has index 5 in the specification, hence 4 + n.
    return node.getSpec().initial(4 + n, static_cast<unsigned char>(msb),
                                  static_cast<unsigned char>(lsb), 0);
}

TEST(EffectConverterTest, TypesAreLookedUpAndUnknownOnesLeftAlone) {
    BlockNode node(nullptr, "block");
    Block hall = numbered(1, 8);
    EXPECT_EQ(hall.convert(node), ContSrvResult_Success);
    EXPECT_EQ(hall.msb(), 1u);
    EXPECT_EQ(hall.lsb(), 0u);
    for (unsigned int n = 1; n <= 16; ++n) {
        EXPECT_EQ(hall.p(n), 100 + n) << n;
    }
    for (auto [msb, lsb] : {std::pair<std::uint8_t, std::uint8_t>{0, 0}, {1, 3}, {16, 0}}) {
        // A refused type leaves the block as it was, so a caller can still read the older type and
        // values after the error.
        Block unknown = numbered(msb, lsb);
        EXPECT_EQ(unknown.convert(node), ContSrvResult_BadArgument);
        EXPECT_EQ(unknown.msb(), msb);
        EXPECT_EQ(unknown.p(1), 101u);
    }
    std::uint8_t byte = 0;
    EXPECT_EQ(EffectConverter::convert(&byte, nullptr, &byte, node), ContSrvResult_BadArgument);
}

// What a conversion method does with the sixteen parameters: which old parameter each moved one
// takes, which take the new type's initial value, which become 0, and which a rule of their own
// converts (checked apart). The others keep their values.
struct Method {
    std::uint8_t msb, lsb, newMsb, newLsb;
    // Pairs of new parameter and the old one it takes, in that order: {3, 2} means that new 3
    // holds old 2, which is 102.
    std::vector<std::pair<unsigned int, unsigned int>> moved;
    std::vector<unsigned int> initial;
    std::vector<unsigned int> zeroed = {};
    std::vector<unsigned int> converted = {};
};

TEST(EffectConverterTest, ParameterMethodsMoveConvertAndResetParameters) {
    // A single node serves every row, as it provides the specification while the results are
    // written to the block.
    BlockNode node(nullptr, "block");
    const Method methods[] = {
        {5, 0, 3, 16, {{3, 2}, {4, 3}, {5, 4}}, {2}},
        {11, 1, 13, 64, {{3, 2}, {2, 3}, {6, 4}, {4, 5}}, {5, 7, 8}},
        {9, 0, 7, 32, {}, {12, 13, 14}, {15}},
        {9,
         48,
         7,
         32,
         {{1, 1}, {4, 3}, {5, 4}, {10, 10}, {11, 11}},
         {2, 3, 7, 8, 9, 12, 13, 14},
         {15}},
        {9,
         64,
         7,
         48,
         {{6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 10}},
         {2, 3, 4, 5, 11, 12, 13},
         {},
         {1}},
        {10,
         64,
         7,
         48,
         {{6, 1}, {7, 1}, {8, 1}, {9, 2}, {10, 10}, {13, 13}},
         {2, 3, 4, 5, 11, 12},
         {},
         {1}},
        {15, 1, 13, 0, {}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 14}, {}, {1, 2, 12, 13}},
        {6, 0, 4, 16, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    for (const Method& m : methods) {
        Block b = numbered(m.msb, m.lsb);
        ASSERT_EQ(b.convert(node), ContSrvResult_Success);
        EXPECT_EQ(b.msb(), m.newMsb);
        EXPECT_EQ(b.lsb(), m.newLsb);
        // Seventeen entries so that parameter numbers index it directly; entry 0 is not used.
        std::array<bool, 17> written{};
        const std::string what = std::to_string(m.msb) + "/" + std::to_string(m.lsb) + " ";
        // In the 11/1 row, parameters 2 and 3 trade places (103 and 102). That works only if the
        // old values are read before any of them is overwritten.
        for (const auto& [target, source] : m.moved) {
            written[target] = true;
            EXPECT_EQ(b.p(target), 100 + source) << what << target;
        }
        for (unsigned int target : m.initial) {
            written[target] = true;
            EXPECT_EQ(b.p(target), initialOf(node, m.newMsb, m.newLsb, target)) << what << target;
        }
        for (unsigned int target : m.zeroed) {
            written[target] = true;
            EXPECT_EQ(b.p(target), 0u) << what << target;
        }
        // Only marked here, so that the check for untouched parameters skips them; the level and
        // equaliser tests below verify their values.
        for (unsigned int target : m.converted) {
            written[target] = true;
        }
        // Whatever a row does not list has to keep its old value, so a method that writes one
        // parameter too many fails here.
        for (unsigned int n = 1; n <= 16; ++n) {
            if (!written[n]) {
                EXPECT_EQ(b.p(n), 100 + n) << what << n;
            }
        }
    }
}

TEST(EffectConverterTest, DistortionDelaysScaleTheirLevelToPercent) {
    BlockNode node(nullptr, "block");
    for (auto [msb, lsb, from] :
         {std::tuple<std::uint8_t, std::uint8_t, unsigned int>{9, 64, 6}, {10, 65, 4}}) {
        // Scaling is old * 100 / 127, rounded to the nearest: 63 gives 49.6 and so 50, and 1 gives
        // 0.8 and so 1. Truncation would yield 49 and 0.
        for (auto [old, percent] : {std::pair<unsigned int, unsigned int>{0, 0},
                                    {127, 100},
                                    {64, 50},
                                    {1, 1},
                                    {63, 50}}) {
            Block b = numbered(msb, lsb);
            b.p(from, old);
            ASSERT_EQ(b.convert(node), ContSrvResult_Success);
            EXPECT_EQ(b.p(1), percent) << old;
        }
    }
}

TEST(EffectConverterTest, EqualisersConvertFrequencyGainAndQ) {
    BlockNode node(nullptr, "block");
    Block three(15, 0);
    // The three bands are stored in a new order. Old 6 and 1 become frequency and gain in 1 and 2;
    // old 2, 3 and 4 become frequency, gain and Q in 7, 8 and 6; old 7 and 5 go to 12 and 13.
    three.p(1, 76).p(2, 34).p(3, 64).p(4, 10).p(5, 52).p(6, 0).p(7, 60);
    ASSERT_EQ(three.convert(node), ContSrvResult_Success);
    EXPECT_EQ(three.p(1), ConvertParam_EQ_Freq_vst_rack_qx(0));
    EXPECT_EQ(three.p(2), 300u);
    EXPECT_EQ(three.p(6), 12u);
    EXPECT_EQ(three.p(7), 72u);
    EXPECT_EQ(three.p(8), 180u);
    EXPECT_EQ(three.p(12), ConvertParam_EQ_Freq_vst_rack_qx(60));
    EXPECT_EQ(three.p(13), 60u);
    Block two(15, 1);
    // Two bands go to 1 and 2 and to 12 and 13. The second is out of range on purpose: frequency
    // 61 and gain 40 both end at 0.
    two.p(1, 34).p(2, 64).p(3, 61).p(4, 40);
    ASSERT_EQ(two.convert(node), ContSrvResult_Success);
    EXPECT_EQ(two.p(1), 72u);
    EXPECT_EQ(two.p(2), 180u);
    EXPECT_EQ(two.p(12), 0u);
    EXPECT_EQ(two.p(13), 0u);
}

TEST(EqValueConversionTest, FrequenciesGainsAndQsTakeTheNearestCurrentValue) {
    const struct {
        unsigned int older;
        std::uint16_t index;
    } frequencies[] = {{0, 4}, {34, 72}, {14, 32}, {21, 46}, {60, 124}, {61, 0}, {1000, 0}};
    for (const auto& f : frequencies) {
        EXPECT_EQ(ConvertParam_EQ_Freq_vst_rack_qx(f.older), f.index) << f.older;
    }
    // Gain is (older - 46) * 10, held at 0 below 46: 64 gives 180.
    EXPECT_EQ(ConvertParam_EQ_Gain_vst_rack_qx(64), 180);
    EXPECT_EQ(ConvertParam_EQ_Gain_vst_rack_qx(76), 300);
    EXPECT_EQ(ConvertParam_EQ_Gain_vst_rack_qx(46), 0);
    EXPECT_EQ(ConvertParam_EQ_Gain_vst_rack_qx(0), 0);
    // Past 16 bits (a damaged record) the gain holds at the largest value.
    EXPECT_EQ(ConvertParam_EQ_Gain_vst_rack_qx(6599), 65530);
    EXPECT_EQ(ConvertParam_EQ_Gain_vst_rack_qx(6600), 65535);
    EXPECT_EQ(ConvertParam_EQ_Gain_vst_rack_qx(10341), 65535);
    const struct {
        unsigned int tenths;
        std::uint16_t index;
    } qs[] = {{5, 0}, {10, 12}, {7, 6}, {0, 0}, {160, 60}, {200, 60}, {12, 15}};
    // Q comes in tenths and is held at both ends: 0 gives the same index as 5, and 200 the same as
    // 160.
    for (const auto& q : qs) {
        EXPECT_EQ(ConvertParam_EQ_Q_vst_rack_qx(q.tenths), q.index) << q.tenths;
    }
}

TEST(EffectParamAccessorsTest, WithoutATargetNothingIsReadOrWritten) {
    // The calls before set() have to be harmless: reading gives 0, and the 5 written must not turn
    // up in the second read.
    EXPECT_EQ(GetEffectParamValue_vst_rack_qx(0, 0, 1), 0u);
    SetEffectParamValue_vst_rack_qx(0, 0, 1, 5);
    CopyEffectParamTemplateNo1_vst_rack_qx(0, 0, 1);
    ConvEffectParam_Band3Eq_vst_rack_qx(0, 0);
    EXPECT_EQ(GetEffectParamValue_vst_rack_qx(0, 0, 1), 0u);
    // During a conversion, parameter numbers outside 1-16 are refused as well.
    std::array<std::uint8_t, 32> params{};
    const std::array<std::uint16_t, 16> templates{};
    EffectParamTarget::set(params.data(), templates.data());
    SetEffectParamValue_vst_rack_qx(0, 0, 0, 7);
    SetEffectParamValue_vst_rack_qx(0, 0, 17, 7);
    SetEffectParamValue_vst_rack_qx(0, 0, 16, 300);
    EXPECT_EQ(GetEffectParamValue_vst_rack_qx(0, 0, 17), 0u);
    EXPECT_EQ(GetEffectParamValue_vst_rack_qx(0, 0, 16), 300u);
    // The target points into the local arrays, so it is cleared before they go out of scope;
    // otherwise later accessor calls would reach dead memory.
    EffectParamTarget::clear();
    EXPECT_EQ(params[30], 2);
    EXPECT_EQ(params[31], 300 & 0x7F);
    // The first thirty bytes, parameters 1 to 15, are still zero, so the refused numbers 0 and 17
    // were not written to a neighbour either.
    EXPECT_EQ(std::count(params.begin(), params.end() - 2, 0), 30);
}

} // namespace
} // namespace AppcsTest
