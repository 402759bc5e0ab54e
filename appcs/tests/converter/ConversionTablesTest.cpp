#include "appcs/converter/ContentConverter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using ContSrv_vst_rack_qx::ContentConverter_vst_rack_qx;

std::uint16_t category(unsigned int main, unsigned int sub) {
    return static_cast<std::uint16_t>(main | (sub << 8));
}

TEST(ConversionTablesTest, VoiceCategoriesMapByPairAndUnknownPairsBecomeNone) {
    const struct {
        unsigned int main, sub;
        std::uint16_t converted;
    } cases[] = {{1, 0, category(0, 5)},
                 {4, 3, category(15, 1)},
                 {9, 2, category(8, 0)},
                 {16, 2, category(14, 4)},
                 {16, 1, category(16, 0)},
                 {0, 0, 16},
                 {5, 4, 16},
                 {200, 0, 16}};
    for (const auto& c : cases) {
        EXPECT_EQ(ContentConverter_vst_rack_qx::getVoiceCategory(c.main, c.sub), c.converted)
            << c.main << "/" << c.sub;
    }
}

TEST(ConversionTablesTest, PerformanceCategoriesBeyondTheTableTakeTheFirst) {
    EXPECT_EQ(ContentConverter_vst_rack_qx::getPerformanceCategory(0), category(7, 0));
    EXPECT_EQ(ContentConverter_vst_rack_qx::getPerformanceCategory(2), category(5, 11));
    EXPECT_EQ(ContentConverter_vst_rack_qx::getPerformanceCategory(16), category(7, 0));
    EXPECT_EQ(ContentConverter_vst_rack_qx::getPerformanceCategory(17), category(7, 0));
}

TEST(ConversionTablesTest, ControllerDestinationsAndKnobFunctions) {
    const struct {
        std::uint8_t older, converted;
    } destinations[] = {{0, 0},   {1, 65},   {3, 67},  {4, 1},     {35, 32},
                        {36, 68}, {68, 100}, {69, 69}, {127, 127}, {128 + 4, 1}};
    for (const auto& d : destinations) {
        const std::uint8_t set[2] = {0, d.older};
        EXPECT_EQ(ContentConverter_vst_rack_qx::getControllerDestination(set), d.converted)
            << int{d.older};
    }
    const std::uint8_t knobs[] = {1, 0, 3, 2, 0, 3, 0, 0};
    for (unsigned int k = 0; k < sizeof knobs; ++k) {
        EXPECT_EQ(ContentConverter_vst_rack_qx::getVoiceKnobFunctionNumber(k), knobs[k]) << k;
    }
}

TEST(ConversionTablesTest, WaveAndArpeggioNumbers) {
    const struct {
        unsigned int bank, number;
        std::uint16_t wave;
    } waves[] = {{0, 0, 0},    {0, 1, 24}, {0, 500, 867}, {0, 1935, 24},
                 {0, 1936, 1}, {0, 6, 1},  {1, 4, 5},     {2, 1935, 1936}};
    for (const auto& w : waves) {
        const std::uint8_t pair[2] = {static_cast<std::uint8_t>(w.number >> 7),
                                      static_cast<std::uint8_t>(w.number & 0x7F)};
        EXPECT_EQ(ContentConverter_vst_rack_qx::getVoiceElementWaveNumber(w.bank, pair), w.wave)
            << w.bank << "/" << w.number;
    }
    const struct {
        std::uint8_t high, low;
        std::uint16_t type;
    } arpeggios[] = {{0, 0, 6126}, {0, 2, 6129},      {7, 104, 2932}, {13, 122, 6463},
                     {13, 123, 0}, {64, 3, 8192 + 3}, {65, 0, 8320},  {66, 0, 0}};
    for (const auto& a : arpeggios) {
        const std::uint8_t pair[2] = {a.high, a.low};
        EXPECT_EQ(ContentConverter_vst_rack_qx::getArpeggioTypeNumber(pair), a.type)
            << int{a.high} << "/" << int{a.low};
    }
}

} // namespace
