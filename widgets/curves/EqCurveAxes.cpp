/*
 * Converts between pixel positions and the frequency and gain values of a curve. The constructor
 * fixes the centre row and the pixels per frequency index, and the conversions build on these,
 * truncating fractions towards zero. Those that divide by an extent check usable first and
 * otherwise return the first index or the default gain.
 */
#include "widgets/curves/EqCurveAxes.h"

#include <algorithm>

EqCurveAxes::EqCurveAxes(const QRect& graphArea, int gainMin, int gainMax, int realgainMin,
                         int realgainMax)
    : area_(graphArea), gainMin_(gainMin), gainMax_(gainMax), realgainMin_(realgainMin),
      realgainMax_(realgainMax),
      centre_(graphArea.top() + (graphArea.bottom() + 1 - graphArea.top()) / 2),
      perIndex_(static_cast<float>(graphArea.width()) /
                static_cast<float>(kLastIndex - kFirstIndex + 1)) {}

bool EqCurveAxes::usable() const {
    return count() > 0 && count() <= kMaxPoints && area_.bottom() > area_.top() &&
           gainMax_ != gainMin_;
}

// At width 510 an index takes 2 pixels, so index 100 lies 200 pixels right of the left edge and
// index 254 lies 508.
int EqCurveAxes::FreqMemToXPos(int index) const {
    const int last = static_cast<int>(kLastIndex * perIndex_);
    const int first = static_cast<int>(kFirstIndex * perIndex_);
    return area_.left() +
           std::min(last, std::max(first, static_cast<int>((index - kFirstIndex) * perIndex_)));
}

int EqCurveAxes::XPosToFreqMem(int x) const {
    if (!usable())
        return kFirstIndex;
    return std::clamp(static_cast<int>((x - area_.left() - 1) / perIndex_), kFirstIndex,
                      kLastIndex);
}

int EqCurveAxes::dragFreqIndex(int eventX, int grabX) const {
    if (!usable())
        return kFirstIndex;
    return std::clamp(static_cast<int>((eventX + 2 - grabX - area_.left()) / perIndex_),
                      kFirstIndex, kLastIndex);
}

int EqCurveAxes::GainMemToYPos(int value, int gainDefault) const {
    if (!usable())
        return centre_;
    // The gain limits are offsets from the default. With rows 0 to 100 and limits -20 to 20, k is
    // 2.5 and the centre 50, so value 74 with default 64 gives y 25.
    const float k =
        static_cast<float>(area_.bottom() - area_.top()) / static_cast<float>(gainMax_ - gainMin_);
    const int top = static_cast<int>(gainMax_ * k);
    const int bottom = static_cast<int>(gainMin_ * k);
    return centre_ - std::min(top, std::max(bottom, static_cast<int>((value - gainDefault) * k)));
}

int EqCurveAxes::YPosToGainMem(int y, int gainDefault) const {
    if (!usable())
        return gainDefault;
    int v =
        static_cast<int>(static_cast<float>(centre_ - y) * static_cast<float>(gainMax_ - gainMin_) /
                         static_cast<float>(area_.bottom() - area_.top()));
    // std::clamp needs the lower bound first, so min and max put limits given in reverse into
    // order.
    v = std::clamp(v, std::min(gainMin_, gainMax_), std::max(gainMin_, gainMax_));
    v = std::clamp(v, std::min(realgainMin_, realgainMax_), std::max(realgainMin_, realgainMax_));
    return v + gainDefault;
}

int EqCurveAxes::valueFromPoint(const QPoint& p, int qAtPress, int centreOffsetAtPress, int qMin,
                                int qMax) const {
    // Only movement since the press counts: an offset of 10 then and 20 now adds 5 to Q.
    const int q = qAtPress + (centre_ - p.y() - centreOffsetAtPress) / 2;
    return std::clamp(q, std::min(qMin, qMax), std::max(qMin, qMax));
}

int eqCursorCell(const EqBandLimits& b, int dragState) {
    const auto atEnds = [](int value, int min, int max) {
        return value == max ? 1 : value == min ? 2 : 0;
    };
    switch (dragState) {
    case 0:
        return atEnds(b.freq, b.freqMin, b.freqMax);
    case 1:
        return atEnds(b.gain, b.gainMin, b.gainMax);
    case 2:
        return atEnds(b.q, b.qMin, b.qMax);
    default:
        // Adds one bit for each direction still open: gain down 1, frequency up 2, frequency down
        // 4, gain up 8. Mid-range gives 15; gain at its maximum with frequency at its minimum
        // gives 3.
        return (b.gain != b.gainMin ? 1 : 0) + (b.freq != b.freqMax ? 2 : 0) +
               (b.freq != b.freqMin ? 4 : 0) + (b.gain != b.gainMax ? 8 : 0);
    }
}
