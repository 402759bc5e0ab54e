#pragma once

#include <cstdint>

#include "addons/effects/toolkit/dsp/FILTER.h"

// A level meter over a stream of samples: per audio block a smoothed RMS-like mean and the
// block's peak, with a held level that jumps up to a higher peak and falls toward a lower one
// by 8 % per block. The level is the held level after each block.
class MyVuMater {
public:
    static constexpr double kAttack = 1.0;
    static constexpr double kRelease = 0.08;
    static constexpr double kQ = 0.707106781;

    MyVuMater() : MyVuMater(2.0, 44100.0) {}
    explicit MyVuMater(double rate) : MyVuMater(2.0, rate) {}
    MyVuMater(double cutoff, double rate);
    MyVuMater(const MyVuMater&) = delete;
    MyVuMater& operator=(const MyVuMater&) = delete;

    // Both redesign the filters without clearing their memory.
    void setSampleRate(double rate);
    void setVUcutoff(double cutoff);
    // Starts a block of n samples; before its first setValue.
    void setSampleframes(std::int64_t n);
    // One sample of the block (the squared signal smoothed twice, or with setValueQ its
    // magnitude through the Q low-pass); the n-th ends the block.
    void setValue(double x) { feedBlock(x, false); }
    void setValueQ(double x) { feedBlock(x, true); }
    // The counted forms: the block length with every sample but the last, 0 with the last.
    void setValue(double x, std::int64_t n) { feedCounted(x, n, false); }
    void setValueQ(double x, std::int64_t n) { feedCounted(x, n, true); }
    // The held-level step with x as the peak; the level does not change.
    void peakDCF(double x);
    // The filters' memory and the held level; the level stays.
    void clearVu();
    void setVuDelay();

    double level() const { return level_; }
    double blockMean() const { return mean_; }
    double blockPeak() const { return peak_; }
    double heldLevel() const { return held_; }
    const FILTER& filter(int i) const { return i == 0 ? first_ : i == 1 ? second_ : qFilter_; }

private:
    void design();
    // Steps 1 and 2 of a sample: the running sum and the block peak.
    void feed(double x, bool q);
    void endBlock(double mean);
    void feedBlock(double x, bool q);
    void feedCounted(double x, std::int64_t n, bool q);

    double rate_;
    double mean_ = 0.0;
    double sum_ = 0.0;
    double cutoff_;
    std::int64_t openLength_ = 0;
    // The samples fed into the open block of the counted forms.
    std::int64_t openFed_ = 0;
    std::int64_t remaining_ = 0;
    std::int64_t length_ = 0;
    FILTER first_;
    FILTER second_;
    FILTER qFilter_;
    double level_ = 0.0;
    double peak_ = 0.0;
    double held_ = 0.0;
    double attack_ = kAttack;
    double release_ = kRelease;
};
