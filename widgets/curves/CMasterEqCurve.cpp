/*
 * Turns the flat notifier list into a band table and settles for each band whether its Q is open.
 * Dragging, the cursor and the address list all ask qOpen about the active band, so they agree.
 * Shape values become a filter type and Q values a table index before they are stored in the band
 * records.
 */
#include "widgets/curves/CMasterEqCurve.h"

#include "widgets/curves/EqQTables.h"

namespace {

constexpr int kPartsPerBand = 4;
constexpr int kLowBand = 0;
constexpr int kHighBand = 4;

} // namespace

void CMasterEqCurve::readAddressList(const PluralNotifiers& parts) {
    // A part with an empty address is treated as absent, so later code has only null to test for.
    const auto part = [&](int k) -> CSimpleNotifier_vst_rack_qx* {
        CSimpleNotifier_vst_rack_qx* n = parts.at(k);
        return n && !n->namedAddress().isEmpty() ? n : nullptr;
    };
    // A band counts once its shape part is there: a trailing incomplete group is dropped.
    for (int b = 0; (b + 1) * kPartsPerBand <= parts.count(); ++b) {
        const int first = b * kPartsPerBand;
        // The list holds gain before frequency, but a table entry takes frequency first. With 11
        // parts, bands 0 and 1 are read and the last three parts are not.
        bandTable.append({part(first + 1), part(first), part(first + 2), part(first + 3)});
        for (int k = first; k < first + kPartsPerBand; ++k)
            if (CSimpleNotifier_vst_rack_qx* n = part(k))
                listed.append(n);
    }
}

CSimpleNotifier_vst_rack_qx* CMasterEqCurve::getShaIndex(int band) const {
    if ((band != kLowBand && band != kHighBand) || !validBand(band) || band >= bandTable.size())
        return nullptr;
    return bandTable[band].shape;
}

void CMasterEqCurve::setShape(uchar shape, EQBand band) {
    if (shape > 1 || band < 0 || band >= bandData().bandCount())
        return;
    if (band == kLowBand)
        bandData().band(band).type = shape ? kEqPeaking : kEqLowShelf;
    else if (band == kHighBand)
        bandData().band(band).type = shape ? kEqPeaking : kEqHighShelf;
}

void CMasterEqCurve::polish() {
    CEqCurve::polish();
    polishEx();
}

void CMasterEqCurve::setQ(uchar value, EQBand band) {
    if (band >= 0 && band < bandData().bandCount())
        bandData().band(band).q = masterEqQIndex(value);
}

void CMasterEqCurve::setLinesColor() {
    QList<QColor> on{{255, 0, 0},   {255, 255, 0}, {0, 255, 0},
                     {0, 255, 255}, {204, 0, 255}, {255, 255, 255}};
    QList<QColor> off{{120, 8, 10}, {107, 110, 10}, {5, 110, 11}, {5, 110, 113}, {107, 7, 137}};
    setOnColorList(on);
    setOffColorList(off);
}

bool CMasterEqCurve::isSetShaParameter(int band) {
    if (band >= bandData().bandCount() || (band != 0 && band != bandCount - 1))
        return false;
    const int shape = getShaParameter(band);
    // A shape above 1 leaves the type as it was, yet the band still counts as handled.
    if (shape > 1)
        return true;
    // With a single band, band 0 is first and last at once; it then takes the low shelf.
    const bool high = band == bandCount - 1 && band != 0;
    bandData().band(band).type = shape ? kEqPeaking : high ? kEqHighShelf : kEqLowShelf;
    return true;
}

bool CMasterEqCurve::qOpen(int band) const {
    if (!isOuterBand(band))
        return validBand(band);
    return (band == kLowBand || band == kHighBand) && getShaIndex(band) &&
           getShaParameter(band) != 0;
}

bool CMasterEqCurve::isQCursor() {
    if (qOpen(activeBand()))
        return true;
    // The arrow is set here as a side effect, so a caller that gets false has no cursor left to
    // choose.
    setArrowCursor();
    return false;
}

bool CMasterEqCurve::isSetQParameter(const QPoint& p) {
    if (!qOpen(activeBand()))
        return false;
    writeQFromPoint(p);
    return true;
}

QList<IMemAPI::TSingleAddress*> CMasterEqCurve::getAddressList() {
    if (!addressesShown())
        return {};
    const int b = activeBand();
    // A closed Q goes in as null, after frequency and gain.
    return addressesOf({getFreqIndex(b), getGainIndex(b), qOpen(b) ? getQIndex(b) : nullptr});
}
