// The level meter: block peaks, the held level's instant attack and slow release, the smoothed
// block mean, and its counted feeding form.
#include "addons/effects/toolkit/dsp/MyVuMater.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

void feedBlock(MyVuMater& meter, std::initializer_list<double> samples) {
    meter.setSampleframes(static_cast<std::int64_t>(samples.size()));
    for (double x : samples) {
        meter.setValue(x);
    }
}

TEST(LevelMeter, TheLevelJumpsToAHigherPeakAndFallsByTheReleaseFactor) {
    MyVuMater meter;
    meter.setSampleframes(4);
    meter.setValue(0.5);
    meter.setValue(-0.8);
    meter.setValue(0.2);
    EXPECT_EQ(meter.level(), 0.0) << "the level moves only at the block's end";
    meter.setValue(0.1);
    EXPECT_DOUBLE_EQ(meter.blockPeak(), 0.8);
    EXPECT_DOUBLE_EQ(meter.level(), 0.8);
    feedBlock(meter, {0.1, -0.4, 0.3, 0.0});
    EXPECT_DOUBLE_EQ(meter.level(), 0.8 + (0.4 - 0.8) * 0.08);
    // Samples past the block's end change nothing until the next block starts.
    meter.setValue(1.0);
    EXPECT_DOUBLE_EQ(meter.level(), 0.768);

    meter.clearVu();
    EXPECT_DOUBLE_EQ(meter.level(), 0.768) << "clearing keeps the shown level";
    EXPECT_EQ(meter.heldLevel(), 0.0);
    feedBlock(meter, {0.1, -0.2});
    EXPECT_DOUBLE_EQ(meter.level(), 0.2) << "the next block starts from a held level of 0";
}

TEST(LevelMeter, TheBlockMeanIsTheTwiceSmoothedRmsOfTheBlock) {
    MyVuMater meter;
    // The default smoothing filters: one pole at r = e^(-4π/44100).
    EXPECT_NEAR(meter.filter(0).firstOrderC1(), 0.99971509, 1e-8);
    EXPECT_NEAR(meter.filter(1).firstOrderC1(), 0.99971509, 1e-8);
    const double k = 1 - std::exp(-4 * 3.14159265358979323846 / 44100);
    double a = 0;
    double b = 0;
    double sum = 0;
    const double samples[] = {0.5, -0.5, 0.25, 1.0};
    for (double x : samples) {
        b = k * x * x + (1 - k) * b;
        a = k * b + (1 - k) * a;
        sum += std::sqrt(a);
    }
    feedBlock(meter, {0.5, -0.5, 0.25, 1.0});
    EXPECT_NEAR(meter.blockMean(), sum / 4, 1e-15);
}

TEST(LevelMeter, TheCountedFormDividesByTheSamplesFed) {
    MyVuMater counted;
    MyVuMater blocked;
    counted.setValue(0.5, 3);
    counted.setValue(-0.9, 3);
    counted.setValue(0.2, 0);
    feedBlock(blocked, {0.5, -0.9, 0.2});
    EXPECT_DOUBLE_EQ(counted.blockMean(), blocked.blockMean());
    EXPECT_DOUBLE_EQ(counted.level(), 0.9);

    // A block of one sample never names its length: its mean is still a number.
    MyVuMater single;
    single.setValue(0.6, 0);
    EXPECT_TRUE(std::isfinite(single.blockMean()));
    EXPECT_GT(single.blockMean(), 0.0);
    EXPECT_DOUBLE_EQ(single.level(), 0.6);
    // The Q path: the magnitude through the Q low-pass, the same held level.
    MyVuMater q;
    q.setValueQ(-0.3, 2);
    q.setValueQ(0.1, 0);
    EXPECT_DOUBLE_EQ(q.level(), 0.3);
    EXPECT_GT(q.blockMean(), 0.0);
}

TEST(LevelMeter, RateAndCutoffRedesignTheFiltersWithoutClearingThem) {
    MyVuMater meter;
    feedBlock(meter, {0.5, 0.5});
    const double memory = meter.filter(0).firstOrderY1();
    ASSERT_GT(memory, 0.0);
    meter.setSampleRate(48000);
    // A first-order Butterworth now: b0 = b1 = K / (1 + K).
    const double k = std::tan(3.14159265358979323846 * 2 / 48000);
    EXPECT_DOUBLE_EQ(meter.filter(0).firstOrderB1(), k / (1 + k));
    EXPECT_EQ(meter.filter(0).firstOrderY1(), memory);
    meter.setVUcutoff(10);
    EXPECT_EQ(meter.filter(1).order(), 1);
    EXPECT_EQ(meter.filter(2).order(), 2);
    meter.setVuDelay();
    EXPECT_EQ(meter.filter(2).sectionDelay(0)[0], 1.0);
    meter.peakDCF(0.9);
    EXPECT_DOUBLE_EQ(meter.heldLevel(), 0.9);
    EXPECT_EQ(meter.level(), 0.5) << "the level is the held level of the last block end";
}

} // namespace
