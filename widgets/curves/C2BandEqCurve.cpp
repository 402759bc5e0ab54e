/*
 * Draws and edits a two-band equaliser whose picture depends on a stored type number. At each
 * repaint the base class reads the band values and then calls isSetTypeParameter, which turns the
 * type into filter kinds and enabled flags before the response is calculated, so a change of type
 * needs no more than a repaint. The other overrides tell the base what to draw, how far band 0's
 * frequency may go and when the Q may be dragged.
 */
#include "widgets/curves/C2BandEqCurve.h"

#include "widgets/curves/EqQTables.h"

#include <QPainter>

namespace {
constexpr int kFlatType = 5;
// The fixed boosts of types 2, 3 and 4, in gain steps above the default.
constexpr int kBoostPerType = 16;
} // namespace

void C2BandEqCurve::readAddressList(const PluralNotifiers& parts) {
    readQFirstList(parts, -1);
}

void C2BandEqCurve::polish() {
    CEqCurve::polish();
    // The base call above makes the band records, so the types can be set only after it.
    if (bandData().bandCount() > 1) {
        bandData().band(0).type = kEqLowShelf;
        bandData().band(1).type = kEqHighShelf;
    }
    polishEx();
}

void C2BandEqCurve::setQ(uchar value, EQBand band) {
    if (band >= 0 && band < bandData().bandCount())
        bandData().band(band).q = channelEqQIndex(value);
}

void C2BandEqCurve::setLinesColor() {
    QList<QColor> on{{255, 0, 0}, {204, 0, 255}, {255, 255, 255}};
    QList<QColor> off{{120, 8, 10}, {107, 7, 137}};
    setOnColorList(on);
    setOffColorList(off);
}

void C2BandEqCurve::setTypeParameter(int value) {
    type = value;
    setDoubleBufferUpdate(true);
    repaint();
}

void C2BandEqCurve::setType(uchar value) {
    if (bandData().bandCount() < 2)
        return;
    SEqBand& low = bandData().band(0);
    SEqBand& high = bandData().band(1);
    // Both bands start out disabled: type 1 then leaves the high band off, and types above 1 leave
    // both off.
    low.enabled = high.enabled = 0;
    if (value == kPeakingType) {
        low.type = kEqPeaking;
        low.enabled = 1;
    } else if (value == kShelvingType) {
        low.type = kEqLowShelf;
        high.type = kEqHighShelf;
        low.enabled = high.enabled = 1;
    }
}

bool C2BandEqCurve::isSetTypeParameter() {
    setType(static_cast<uchar>(type & 0xFF));
    return true;
}

void C2BandEqCurve::setCustomMinMax(bool use, int minimum, int maximum) {
    customRange = use;
    customMin = use ? minimum : 0;
    customMax = use ? maximum : 0;
}

int C2BandEqCurve::getFreqMaxParameter(int band) const {
    return band == 0 && customRange ? customMax : CEqCurve::getFreqMaxParameter(band);
}

int C2BandEqCurve::getFreqMinParameter(int band) const {
    return band == 0 && customRange ? customMin : CEqCurve::getFreqMinParameter(band);
}

bool C2BandEqCurve::isDrawEqLine() const {
    const int t = type & 0xFF;
    return t == kShelvingType || t == kPeakingType || t == kFlatType;
}

bool C2BandEqCurve::isDrawHandle(int band) const {
    const int t = type & 0xFF;
    return t == kShelvingType || (t == kPeakingType && band == 0);
}

void C2BandEqCurve::drawBoostLine(QPainter& painter) {
    const int steps = (type & 0xFF) - 1;
    if (steps < 1 || steps > 3)
        return;
    // Type 3 gives two steps, so with a default gain of 64 the line lies at 64 + 32 = 96.
    const int value = getGainDefaultParameter(0) + kBoostPerType * steps;
    if (value < 1)
        return;
    painter.setPen(onColours.value(onColours.size() - 1, Qt::white));
    const int y = axes().GainMemToYPos(value, getGainDefaultParameter(0));
    painter.drawLine(graphArea.left() + 1, y, graphArea.left() + 1 + axes().count(), y);
}

// The base refuses a Q drag on the first and the last band, which here are both bands; this
// version opens it for band 0 while the type is peaking.
bool C2BandEqCurve::isQCursor() {
    if (qOpen())
        return true;
    setArrowCursor();
    return false;
}

bool C2BandEqCurve::isSetQParameter(const QPoint& p) {
    if (!qOpen())
        return false;
    writeQFromPoint(p);
    return true;
}

QList<IMemAPI::TSingleAddress*> C2BandEqCurve::getAddressList() {
    const int t = type & 0xFF;
    if (!addressesShown() || (t != kShelvingType && t != kPeakingType))
        return {};
    const int b = activeBand();
    // A shelf passes null for its Q, and addressesOf leaves that entry out.
    return addressesOf(
        {getFreqIndex(b), getGainIndex(b), t == kPeakingType ? getQIndex(b) : nullptr});
}
