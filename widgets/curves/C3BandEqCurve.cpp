/*
 * Sets the base curve up for three bands: a Q-first address list, shelves on the outer bands, and
 * one colour per band plus white for the total. Drawing and dragging stay in the base, whose
 * outer-band test leaves Q drags to the middle band.
 */
#include "widgets/curves/C3BandEqCurve.h"

#include "widgets/curves/EqQTables.h"

namespace {
constexpr int kMidBand = 1;
} // namespace

void C3BandEqCurve::readAddressList(const PluralNotifiers& parts) {
    readQFirstList(parts, kMidBand);
}

void C3BandEqCurve::polish() {
    CEqCurve::polish();
    if (bandData().bandCount() > 2) {
        bandData().band(0).type = kEqLowShelf;
        bandData().band(2).type = kEqHighShelf;
    }
    polishEx();
}

void C3BandEqCurve::setQ(uchar value, EQBand band) {
    if (band >= 0 && band < bandData().bandCount())
        bandData().band(band).q = channelEqQIndex(value);
}

void C3BandEqCurve::setLinesColor() {
    QList<QColor> on{{255, 0, 0}, {0, 255, 0}, {204, 0, 255}, {255, 255, 255}};
    QList<QColor> off{{120, 8, 10}, {5, 110, 11}, {107, 7, 137}};
    setOnColorList(on);
    setOffColorList(off);
}

QList<IMemAPI::TSingleAddress*> C3BandEqCurve::getAddressList() {
    const int b = activeBand();
    if (!addressesShown() || !getFreqIndex(b) || !getGainIndex(b))
        return {};
    // The outer bands have a null Q, which addressesOf leaves out.
    return addressesOf({getFreqIndex(b), getGainIndex(b), getQIndex(b)});
}
