#pragma once

#include <QPoint>
#include <QRect>

// The axes of an equaliser curve: frequency indexes 0..254 spread over the graph area's columns,
// gain steps around the band's default spread over its rows. A graph area without columns (or
// wider than the response maths can compute) or without rows, and a gain axis without extent,
// are not usable: the curve then draws its background only and ignores drags.
class EqCurveAxes {
public:
    static constexpr int kFirstIndex = 0;
    static constexpr int kLastIndex = 254;
    static constexpr int kMaxPoints = 571;

    EqCurveAxes(const QRect& graphArea, int gainMin, int gainMax, int realgainMin, int realgainMax);

    bool usable() const;
    // Points of the response: one per column of the graph area.
    int count() const { return area_.width(); }
    int centre() const { return centre_; }

    int FreqMemToXPos(int index) const;
    int XPosToFreqMem(int x) const;
    // The frequency index a drag reaches with the event's own x and the grab offset's x.
    int dragFreqIndex(int eventX, int grabX) const;
    int GainMemToYPos(int value, int gainDefault) const;
    // The gain a drag reaches: within the axis, then within the drag range around the default.
    int YPosToGainMem(int y, int gainDefault) const;
    // Q while dragging with Option: one step per two pixels up from the press, within the band's
    // range.
    int valueFromPoint(const QPoint& p, int qAtPress, int centreOffsetAtPress, int qMin,
                       int qMax) const;

private:
    QRect area_;
    int gainMin_, gainMax_, realgainMin_, realgainMax_;
    int centre_;
    float perIndex_;
};

// The cell of a drag cursor image for a drag state (0 frequency, 1 gain, 2 Q, 3 frequency and
// gain) from the band's values and limits: an end reached shows its own cell.
struct EqBandLimits {
    int freq, gain, q, freqMin, freqMax, gainMin, gainMax, qMin, qMax;
};
int eqCursorCell(const EqBandLimits& band, int dragState);
