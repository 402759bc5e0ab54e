/*
 * Turns a stream of samples into a level that follows the peak of each block. Samples reach feed
 * through feedBlock, which counts down the length given to setSampleframes, or through
 * feedCounted, whose last call passes 0; both finish in endBlock. The two ways share sum_ and
 * peak_, so a block has to keep to one of them.
 */
#include "addons/effects/toolkit/dsp/MyVuMater.h"

#include <cmath>

MyVuMater::MyVuMater(double cutoff, double rate) : rate_(rate), cutoff_(cutoff) {
    first_.setDcfLPF(cutoff, rate);
    second_.setDcfLPF(cutoff, rate);
    qFilter_.setCoefLPFQfct(cutoff, kQ, rate);
}

// The constructor's exponential smoothers are replaced here by Butterworth designs of order 1,
// from the first change of rate or cutoff on.
void MyVuMater::design() {
    first_.setCoefLPF(1, cutoff_, rate_);
    second_.setCoefLPF(1, cutoff_, rate_);
    qFilter_.setCoefLPFQfct(cutoff_, kQ, rate_);
}

void MyVuMater::setSampleRate(double rate) {
    rate_ = rate;
    design();
}

void MyVuMater::setVUcutoff(double cutoff) {
    cutoff_ = cutoff;
    design();
}

void MyVuMater::setSampleframes(std::int64_t n) {
    length_ = n;
    remaining_ = n;
    sum_ = 0.0;
    peak_ = 0.0;
}

void MyVuMater::feed(double x, bool q) {
    if (q) {
        sum_ += qFilter_.cal(std::fabs(x));
    } else {
        sum_ += std::sqrt(first_.cal(second_.cal(x * x)));
    }
    peak_ = std::fmax(peak_, std::fabs(x));
}

void MyVuMater::peakDCF(double x) {
    attack_ = kAttack;
    release_ = kRelease;
    // An attack of 1 jumps straight to a higher x; from 1.0 toward 0.5 the release gives 1.0 -
    // 0.5·0.08 = 0.96.
    held_ += (x - held_) * (x > held_ ? attack_ : release_);
}

void MyVuMater::endBlock(double mean) {
    mean_ = mean;
    peakDCF(peak_);
    level_ = held_;
}

void MyVuMater::feedBlock(double x, bool q) {
    feed(x, q);
    // The count is not reloaded, so each block needs its own setSampleframes call.
    if (--remaining_ == 0) {
        endBlock(sum_ / static_cast<double>(length_));
    }
}

void MyVuMater::feedCounted(double x, std::int64_t n, bool q) {
    if (openFed_ == 0) {
        openLength_ = n;
        sum_ = 0.0;
        peak_ = 0.0;
    }
    feed(x, q);
    ++openFed_;
    if (n != 0) {
        return;
    }
    // The mean of the samples fed: a block of one sample never announced its length.
    endBlock(sum_ / static_cast<double>(openFed_));
    openLength_ = 0;
    openFed_ = 0;
}

void MyVuMater::clearVu() {
    first_.clearDelay();
    second_.clearDelay();
    qFilter_.clearDelay();
    held_ = 0.0;
}

void MyVuMater::setVuDelay() {
    first_.setDelay(1.0);
    second_.setDelay(1.0);
    qFilter_.setDelay(1.0);
}
