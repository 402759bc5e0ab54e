/*
 * Shows equaliser bands as curves with draggable handles and writes the drags back to the memory
 * API. Parameter memory is the source of truth: a drag only writes parameters, and each repaint
 * reads them all again into the band data before it calculates and draws. Change notices arrive in
 * process, which asks for one recalculation at a time. The mouse handlers share the active band,
 * the pressed flag and the drag mode, and they find a band through the handle rectangles that
 * drawing keeps up to date. A variant's polish must run the base polish first, then set its filter
 * types, then call polishEx.
 */
#include "widgets/curves/CEqCurve.h"

#include "memapi/TMemSilentHelper.h"
#include "memapi/TParamInfo.h"
#include "utilities/ModifierState.h"
#include "utilities/images/PixmapFunctions.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/PointerShift.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The stored gain that means no boost or cut; a stored 70 becomes (70 - 64) * 100 = 600 hundredths
// of a dB.
constexpr int kGainCentre = 64;
constexpr int kGainStepHundredths = 100;
// Response values are 1/512 dB; the gain axis counts whole dB.
constexpr int kResponsePerGainStep = 512;

} // namespace

CEqCurve::CEqCurve(QWidget* parent, const char* name) : TBufferedWidget<QWidget>(parent) {
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Hovering must find handles with no button held, which needs mouse tracking; click focus is
    // what later lets focusOutEvent drop the active band.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &CEqCurve::requestUpdateRecalc, this, &CEqCurve::forceUpdateRecalc);
}

CEqCurve::~CEqCurve() = default;

// Built anew from the form's properties on each call, so a changed graph area or gain range takes
// effect at once.
EqCurveAxes CEqCurve::axes() const {
    return EqCurveAxes(graphArea, gainMin, gainMax, realgainMin, realgainMax);
}

void CEqCurve::setNamedAddress(const QString& str) {
    // The proxy lets go of the earlier parameters first, while their notifiers still exist.
    TMemProxy_vst_rack_qx::setNamedAddress(str.section(QLatin1Char(';'), 0, 0));
    // Both lists hold bare pointers to the notifiers, so they are emptied before the set of
    // notifiers is replaced.
    bandTable.clear();
    listed.clear();
    notifiers.set(this, str, [] {});
    readAddressList(notifiers);
}

void CEqCurve::connectMemAPI() {
    if (!memAPIReady() || !memApi)
        return;
    TMemSilentHelper silence(silentCount, kChanged);
    notifiers.observe(*this, true);
}

void CEqCurve::disconnectMemAPI() {
    if (memAPIReady() && connected && memApi)
        notifiers.observe(*this, false);
}

void CEqCurve::polish() {
    // The graph area and the band count must be set by now, as they size the band records.
    eqData.init(axes().count(), bandCount);
    connectMemAPI();
}

void CEqCurve::polishEx() {
    scratch.init(axes().count(), 1);
    setLinesColor();
    // The handle image stacks two frames per handle, so an image 60 high for 3 handles has frames
    // of 60 / 6 = 10.
    const int h = nHandleImages > 0 ? handleImage.height() / (2 * nHandleImages) : 0;
    QList<QRect> rects;
    for (int k = 0; k < bandCount; ++k) {
        const QPoint at = handlePosition(k);
        // The corners are inclusive, so a frame of 10 gives a square of 14, from 7 before the
        // handle's point to 6 after it: two pixels of margin on each side.
        rects.append(QRect(QPoint(at.x() - h / 2 - 2, at.y() - h / 2 - 2),
                           QPoint(at.x() - h / 2 + h + 1, at.y() - h / 2 + h + 1)));
    }
    setRectArray(rects);
    // Pins the widget to the size it has at this moment.
    setFixedSize(size());
}

void CEqCurve::init(SEqData* data, int n) {
    if (data)
        EqBandData::fill(*data, axes().count(), n);
}

void CEqCurve::setEqData(SEqData* data) {
    eqData.adopt(data);
}

void CEqCurve::setTempEqData(SEqData* data) {
    scratch.adopt(data);
}

void CEqCurve::setSpotlight(int band) {
    if (band == spotlight)
        return;
    spotlight = band;
    setDoubleBufferUpdate(true);
    repaint();
}

void CEqCurve::setFreq(uchar index, EQBand band) {
    if (band >= 0 && band < eqData.bandCount())
        eqData.band(band).freq = index;
}

// The value is taken relative to 64, so 58 gives -600, a cut of 6 dB.
void CEqCurve::setGain(uchar value, EQBand band) {
    if (band >= 0 && band < eqData.bandCount())
        eqData.band(band).gain = (static_cast<int>(value) - kGainCentre) * kGainStepHundredths;
}

// Remembers the Q and the pointer's height at the press; writeQFromPoint measures the whole drag
// from these two and not from the previous move.
void CEqCurve::setValueBase(int q, int y) {
    qAtPress = q;
    centreOffsetAtPress = axes().centre() - y;
}

// Two checks are needed because the band count comes from the form and the table from the address
// list, and the list may describe fewer bands.
CSimpleNotifier_vst_rack_qx* CEqCurve::getGainIndex(int band) const {
    return validBand(band) && band < bandTable.size() ? bandTable[band].gain : nullptr;
}

CSimpleNotifier_vst_rack_qx* CEqCurve::getFreqIndex(int band) const {
    return validBand(band) && band < bandTable.size() ? bandTable[band].freq : nullptr;
}

CSimpleNotifier_vst_rack_qx* CEqCurve::getQIndex(int band) const {
    return validBand(band) && band < bandTable.size() ? bandTable[band].q : nullptr;
}

CSimpleNotifier_vst_rack_qx* CEqCurve::getShaIndex(int) const {
    return nullptr;
}

// Zero stands both for a stored zero and for a parameter that can't be read, so callers can't tell
// the two apart.
int CEqCurve::valueOf(const CSimpleNotifier_vst_rack_qx* n) const {
    if (!memAPIReady() || !PluralNotifiers::bound(n))
        return 0;
    return memApi->MAPI_getIndParam(n->element(), n->param(), n->channel(), false, nullptr);
}

int CEqCurve::getGainParameter(int band) const {
    return valueOf(getGainIndex(band));
}

int CEqCurve::getFreqParameter(int band) const {
    return valueOf(getFreqIndex(band));
}

int CEqCurve::getQParameter(int band) const {
    return valueOf(getQIndex(band));
}

int CEqCurve::getGainDefaultParameter(int band) const {
    const CSimpleNotifier_vst_rack_qx* n = getGainIndex(band);
    if (!memAPIReady() || !PluralNotifiers::bound(n))
        return 0;
    return memApi->MAPI_getIndParamDefault(n->element(), n->param(), n->channel(), false, nullptr);
}

namespace {
// An unbound parameter gets 0 for both limits, which makes its range 0 to 0.
int limitOf(const TMemProxy_vst_rack_qx& curve, const CSimpleNotifier_vst_rack_qx* n, bool max) {
    if (!curve.memAPIReady() || !PluralNotifiers::bound(n))
        return 0;
    IMemAPI& api = *curve.memApi;
    return max ? api.MAPI_getIndParamMax(n->element(), n->param(), n->channel(), nullptr)
               : api.MAPI_getIndParamMin(n->element(), n->param(), n->channel(), nullptr);
}
} // namespace

int CEqCurve::getGainMaxParameter(int band) const {
    return limitOf(*this, getGainIndex(band), true);
}

int CEqCurve::getGainMinParameter(int band) const {
    return limitOf(*this, getGainIndex(band), false);
}

int CEqCurve::getQMaxParameter(int band) const {
    return limitOf(*this, getQIndex(band), true);
}

int CEqCurve::getQMinParameter(int band) const {
    return limitOf(*this, getQIndex(band), false);
}

int CEqCurve::getFreqMaxParameter(int band) const {
    return limitOf(*this, getFreqIndex(band), true);
}

int CEqCurve::getFreqMinParameter(int band) const {
    return limitOf(*this, getFreqIndex(band), false);
}

// Every parameter write of this class ends here, whether it comes from a drag or a reset, so the
// check for a bound notifier sits in one place.
void CEqCurve::writeIfBound(CSimpleNotifier_vst_rack_qx* n, int value) {
    if (!memAPIReady() || !PluralNotifiers::bound(n))
        return;
    memApi->MAPI_setIndParam(n->element(), n->param(), n->channel(), value,
                             memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
}

void CEqCurve::setFreqParameter(int band, int value) {
    writeIfBound(getFreqIndex(band), value);
}

void CEqCurve::setGainParameter(int band, int value) {
    writeIfBound(getGainIndex(band), value);
}

void CEqCurve::setQParameter(int band, int value) {
    writeIfBound(getQIndex(band), value);
}

void CEqCurve::setDefaultParameter(CSimpleNotifier_vst_rack_qx* n) {
    if (!memAPIReady() || !PluralNotifiers::bound(n))
        return;
    writeIfBound(
        n, memApi->MAPI_getIndParamDefault(n->element(), n->param(), n->channel(), false, nullptr));
}

// Works on the active band alone and does nothing without one; process resets the whole list in
// that case.
void CEqCurve::setBandDefaultParameter() {
    if (!validBand(active))
        return;
    setDefaultParameter(getGainIndex(active));
    setDefaultParameter(getFreqIndex(active));
    setDefaultParameter(getQIndex(active));
    setDefaultParameter(getShaIndex(active));
}

void CEqCurve::getBandData(BAND_DATA& d, int band) const {
    d.freq = getFreqParameter(band);
    d.gain = getGainParameter(band);
    d.q = getQParameter(band);
    // The frequency limits come from virtual methods, so a variant's narrowed range also reaches
    // the choice of the cursor cell.
    d.freqMin = getFreqMinParameter(band);
    d.freqMax = getFreqMaxParameter(band);
    d.gainMin = getGainMinParameter(band);
    d.gainMax = getGainMaxParameter(band);
    d.qMin = getQMinParameter(band);
    d.qMax = getQMaxParameter(band);
}

QPoint CEqCurve::handlePosition(int band) const {
    const EqCurveAxes a = axes();
    // The ratio turns the stored frequency into an index on the axis and the fraction is cut off:
    // 41 at a ratio of 0.5 gives 20. The mouse drag divides by the same ratio to get back.
    const int index = static_cast<int>(getFreqParameter(band) * ratioValue);
    return QPoint(a.FreqMemToXPos(index),
                  a.GainMemToYPos(getGainParameter(band), getGainDefaultParameter(band)));
}

// The entries point into the notifiers, which keep owning them, so the list must not outlive the
// current address list.
QList<IMemAPI::TSingleAddress*>
CEqCurve::addressesOf(std::initializer_list<CSimpleNotifier_vst_rack_qx*> parts) {
    QList<IMemAPI::TSingleAddress*> list;
    for (CSimpleNotifier_vst_rack_qx* n : parts)
        if (n)
            list.append(&n->address);
    return list;
}

// Called for Q drags only. On refusal it has already set the arrow, so the caller has nothing left
// to do.
bool CEqCurve::isQCursor() {
    if (isOuterBand(active)) {
        setArrowCursor();
        return false;
    }
    return true;
}

void CEqCurve::writeQFromPoint(const QPoint& p) {
    setQParameter(active,
                  axes().valueFromPoint(p, qAtPress, centreOffsetAtPress, getQMinParameter(active),
                                        getQMaxParameter(active)));
}

bool CEqCurve::isSetQParameter(const QPoint& p) {
    if (isOuterBand(active))
        return false;
    writeQFromPoint(p);
    return true;
}

void CEqCurve::readQFirstList(const PluralNotifiers& parts, int qBand) {
    // Seven parts give three bands, as band 2 uses parts 5 and 6. With six parts band 2 lacks its
    // gain and is left out of the table, though part 5 still enters the copy list.
    CSimpleNotifier_vst_rack_qx* q = parts.at(0);
    // A band counts once its gain part is there.
    for (int b = 0; 2 * b + 2 < parts.count(); ++b)
        bandTable.append({parts.at(2 * b + 1), parts.at(2 * b + 2),
                          qBand < 0 || qBand == b ? q : nullptr, nullptr});
    // The copy list takes each part once in address order, so a Q shared by several bands is
    // written and reset once.
    for (int k = 0; k < parts.count(); ++k)
        listed.append(parts.at(k));
}

void CEqCurve::process(const quint8* data, int operation, quint32) {
    // The work goes on only when the helper returns true, which keeps the widget's state on the Qt
    // thread.
    if (!memApi || !memAPIReady() || !ControlBinding::onQtThreadOrPosted(*this))
        return;
    switch (operation) {
    case kCopy:
        // Unbound parts write no record, so the number of records follows the bound parts and not
        // the length of the list.
        if (data)
            for (CSimpleNotifier_vst_rack_qx* n : getSimpleList())
                if (PluralNotifiers::bound(n))
                    TParamInfoWriter(*n, valueOf(n), ControlBinding::streamOf(data));
        break;
    case kPaste:
        break;
    // With an active band only that band is reset; without one the reset covers every listed
    // parameter.
    case kReset:
        if (validBand(active))
            setBandDefaultParameter();
        else
            for (CSimpleNotifier_vst_rack_qx* n : getSimpleList())
                setDefaultParameter(n);
        break;
    default:
        // Any other operation counts as a change. While one request is pending, further ones are
        // dropped, so a burst of changes doesn't queue a recalculation for each.
        if (!recalcPending) {
            recalcPending = true;
            emit requestUpdateRecalc();
        }
        break;
    }
}

void CEqCurve::forceUpdateRecalc() {
    // Without this reset process would ignore all later changes and the curve would stop following
    // the parameters.
    recalcPending = false;
    setDoubleBufferUpdate(true);
    update();
}

void CEqCurve::repaintScreenPrimitive(QPainter& painter) {
    if (!memApi || !memAPIReady())
        return;
    // The band count may have been changed since the records were made, so the smaller number
    // bounds all loops over them.
    const int bands = std::min(bandCount, eqData.bandCount());
    for (int k = 0; k < bands; ++k) {
        const int index = static_cast<int>(getFreqParameter(k) * ratioValue);
        // Only the low eight bits are kept, so an index of 256 would wrap to 0.
        eqData.band(k).freq = static_cast<std::uint16_t>(index & 0xFF);
        setGain(static_cast<uchar>(getGainParameter(k) & 0xFF), k);
        setQ(static_cast<uchar>(getQParameter(k) & 0xFF), k);
        isSetShaParameter(k);
    }
    // Must follow the band values and precede the calculation, since a variant may switch filter
    // types and enabled flags here.
    isSetTypeParameter();
    if (!pixmap.isNull())
        painter.drawPixmap(0, 0, pixmap);
    const EqCurveAxes a = axes();
    if (!a.usable())
        return;
    // The graph area may have changed its width since polish, so both responses are fitted to the
    // present number of columns.
    eqData.resizeResponse(a.count());
    scratch.resizeResponse(a.count());
    // A pressed button without a hit handle leaves active at -1, so no band counts as dragged
    // then.
    const int dragged = pressed ? active : -1;
    if (isDrawEqLine()) {
        bool skipped = false;
        for (int k = 0; k < bands; ++k) {
            if (!isDrawHandle(k))
                continue;
            // The dragged band is held back and drawn after the others, so that its highlighted
            // curve lies over theirs; the total curve comes last and lies over all of them.
            if (k == dragged) {
                skipped = true;
                continue;
            }
            readyDrawEQLine(offColours, painter, k);
        }
        if (skipped)
            readyDrawEQLine(onColours, painter, dragged);
        Calc_EQGain(&eqData.response(), &eqData.block());
        // The last highlight colour belongs to the total curve; an empty list falls back to white.
        drawEQLine(*eqData.data(), onColours.value(onColours.size() - 1, Qt::white), painter);
    } else {
        drawBoostLine(painter);
    }

    int top = -1;
    // Going down from the highest band puts lower bands on top, which matches bandAt, where the
    // lowest band wins an overlap.
    for (int k = bands - 1; k >= 0; --k) {
        if (eqData.band(k).type == kEqThru)
            continue;
        // The dragged or spotlit handle is kept for last so that it is not covered. If these are
        // two different bands, the higher one is kept: with band 0 dragged and band 2 spotlit,
        // band 2 ends on top.
        if (top < 0 && (k == dragged || k == spotlight)) {
            top = k;
            continue;
        }
        const QPoint at = handlePosition(k);
        drawHandles(painter, k, at.x(), at.y());
    }
    if (top >= 0) {
        const QPoint at = handlePosition(top);
        drawHandles(painter, top, at.x(), at.y());
    }
}

void CEqCurve::readyDrawEQLine(const QList<QColor>& colours, QPainter& painter, int band) {
    if (band < 0 || band >= eqData.bandCount() || scratch.bandCount() < 1)
        return;
    // The band is copied into the one-band scratch, so its curve is calculated alone and the
    // shared band data stays untouched for the total.
    scratch.band(0) = eqData.band(band);
    scratch.band(0).group = 0;
    Calc_EQGain(&scratch.response(), &scratch.block());
    drawEQLine(*scratch.data(), colours.value(band, Qt::white), painter);
}

void CEqCurve::drawEQLine(const SEqData& data, const QColor& colour, QPainter& painter) {
    const EqCurveAxes a = axes();
    const int count = data.response ? data.response->count : 0;
    if (!a.usable() || count <= 0 || !data.response->values)
        return;
    painter.save();
    painter.setPen(colour);
    painter.setClipRect(graphArea, Qt::ReplaceClip);
    // Pixels per response unit: with 96 pixels for a range of 24 dB this is 96 / (24 * 512) =
    // 1/128, so a response of 3072, or 6 dB, lies 24 pixels above the centre.
    const float k = static_cast<float>(graphArea.bottom() - graphArea.top()) /
                    static_cast<float>((gainMax - gainMin) * kResponsePerGainStep);
    const int left = graphArea.left(), centre = a.centre();
    line.resize(count);
    // The first value belongs to the column right of the area's left edge, hence the start at 1.
    for (int j = 1; j <= count; ++j)
        line[j - 1] =
            QPoint(left + j,
                   centre - static_cast<int>(static_cast<float>(data.response->values[j - 1]) * k));
    // A polyline of a single point has no segment to draw, so that case draws the point itself.
    if (count == 1)
        painter.drawPoint(line[0]);
    else
        painter.drawPolyline(line);
    painter.restore();
}

void CEqCurve::drawHandles(QPainter& painter, int band, int x, int y) {
    if (band < 0)
        return;
    // Empty rectangles fill the gap up to this band, so the index below is valid and the bands in
    // between can't be hit.
    while (rectArray.size() <= band)
        rectArray.append(QRect());
    if (!isDrawHandle(band)) {
        // An empty rectangle contains no point, so a handle that isn't drawn can't be grabbed or
        // hovered over.
        rectArray[band] = QRect();
        return;
    }
    if (handleImage.isNull()) {
        painter.drawEllipse(QRect(QPoint(x, y), QPoint(x + 5, y + 5)));
        return;
    }
    const int rows = 2 * std::max(1, nHandleImages);
    const int h = handleImage.height() / rows, w = handleImage.width();
    // The hit area moves with the handle at each drawing, two pixels larger than the frame on each
    // side; bandAt relies on this.
    rectArray[band] =
        QRect(QPoint(x - w / 2 - 2, y - h / 2 - 2), QPoint(x - w / 2 + w + 1, y - h / 2 + h + 1));
    const bool lit = band == active || band == spotlight;
    painter.save();
    painter.translate(x - 2, y - h / 2);
    // Each band owns two rows, plain then lit, so band 1 uses row 2, or row 3 when it is active or
    // spotlit.
    NS_Utilities_vst_rack_qx::drawPartialPixmap(painter, QPoint(0, 2 * band + (lit ? 1 : 0)),
                                                handleImage, QSize(1, rows), nullptr);
    painter.restore();
}

int CEqCurve::bandAt(const QPoint& p) const {
    for (int k = 0; k < std::min(bandCount, static_cast<int>(rectArray.size())); ++k)
        if (rectArray[k].contains(p))
            return k;
    return -1;
}

void CEqCurve::showOwnCursor() {
    // Qt stacks override cursors. Taking the last one off before setting a new one keeps this
    // widget to a single level; the arrow needs no override at all.
    QApplication::restoreOverrideCursor();
    if (cursor.shape() != Qt::ArrowCursor)
        QApplication::setOverrideCursor(cursor);
}

void CEqCurve::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || (e->modifiers() & Qt::ControlModifier))
        return;
    const QPoint p = e->position().toPoint() + kPointerShift;
    if (!axes().usable())
        return;
    // Set even when no handle is hit, so that moving with the button held doesn't start hovering
    // over handles.
    pressed = true;
    pressPoint = p;
    active = bandAt(p);
    if (active < 0)
        return;
    firstMovePending = true;
    setDoubleBufferUpdate(true);
    update();
    // Keeps the handle from jumping to the pointer: a press at (103, 58) on a handle at (100, 60)
    // gives (3, -2), and taking this off later leads back to row 60.
    grabOffset = p - handlePosition(active);
    // The modifier keys are read once, at the press; pressing or letting go of them during the
    // drag changes nothing.
    const int held = NS_Utilities_vst_rack_qx::modifierState();
    shiftAtPress = held & Qt::ShiftModifier;
    optionAtPress = held & Qt::AltModifier;
    // Shift wins when both keys are held, here and at the first move.
    if (optionAtPress && !shiftAtPress) {
        drag = kDragQ;
        setValueBase(getQParameter(active), p.y());
    }
    mouseCursorKind();
    showOwnCursor();
}

void CEqCurve::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint() + kPointerShift;
    const EqCurveAxes a = axes();
    if (!pressed) {
        hoverAt(p);
        return;
    }
    if (!validBand(active) || !a.usable()) {
        hideInformation();
        return;
    }
    if (firstMovePending) {
        // With Shift the first move fixes the axis for the whole drag: 2 across and 3 down picks
        // the gain, and a tie does too.
        if (shiftAtPress)
            drag = std::abs(pressPoint.x() - p.x()) <= std::abs(pressPoint.y() - p.y()) ? kDragGain
                                                                                        : kDragFreq;
        else if (!optionAtPress)
            drag = kDragFreqGain;
        firstMovePending = false;
    }
    const int index = a.dragFreqIndex(static_cast<int>(e->position().x()), grabOffset.x());
    const int gain = a.YPosToGainMem(p.y() - grabOffset.y(), getGainDefaultParameter(active));
    if (memAPIReady() && active < eqData.bandCount()) {
        if (drag == kDragFreq || drag == kDragFreqGain) {
            // Undoes the ratio of handlePosition, so index 20 at a ratio of 0.5 is stored as 40.
            // The limits then apply to the stored value, with the upper one applied last.
            int freq = static_cast<int>(index / ratioValue);
            freq = std::max(freq, getFreqMinParameter(active));
            freq = std::min(freq, getFreqMaxParameter(active));
            setFreqParameter(active, freq);
        }
        if (drag == kDragGain || drag == kDragFreqGain)
            setGainParameter(active, gain);
        if (drag == kDragQ)
            isSetQParameter(p);
    }
    const QCursor* shown = QApplication::overrideCursor();
    // Skips rebuilding a cursor that is already shown. Bitmap cursors share one shape, so their
    // cell is compared as well, since it can change with the values being dragged.
    if (shown && shown->shape() == cursor.shape() &&
        (cursor.shape() != Qt::BitmapCursor || cursorCell == getCursorPixmapIndex(drag)))
        return;
    mouseCursorKind();
    showOwnCursor();
}

// While no button is held, the active band simply follows the pointer and becomes -1 off the
// handles.
void CEqCurve::hoverAt(const QPoint& p) {
    active = bandAt(p);
    setDoubleBufferUpdate(true);
    update();
    if (active >= 0) {
        cursor = QCursor(Qt::PointingHandCursor);
        showInformation();
    } else {
        setArrowCursor();
        hideInformation();
    }
    const QCursor* shown = QApplication::overrideCursor();
    if (!shown || shown->shape() != cursor.shape())
        showOwnCursor();
    // A band set through setSpotlight silences this signal, so hovering then reports nothing.
    if (spotlight < 0)
        emit mouseOnHandle(active);
}

void CEqCurve::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    pressed = false;
    grabOffset = QPoint(-100, -100);
    pressPoint = QPoint(-1, -1);
    drag = kDragFreqGain;
    firstMovePending = false;
    // Runs after the drag state is cleared, so the band under the pointer becomes active again
    // without waiting for the next move.
    hoverAt(e->position().toPoint() + kPointerShift);
}

void CEqCurve::focusOutEvent(QFocusEvent* e) {
    if (validBand(active)) {
        active = -1;
        setDoubleBufferUpdate(true);
        update();
    }
    setArrowCursor();
    pressed = false;
    // The override cursor applies to the whole application, so it must not stay behind when the
    // focus leaves.
    QApplication::restoreOverrideCursor();
    emit mouseOnHandle(-1);
    QWidget::focusOutEvent(e);
}

int CEqCurve::getCursorPixmapIndex(Drag_State state) const {
    BAND_DATA d{};
    getBandData(d, active);
    return eqCursorCell(d, state);
}

// Without an image or a cell count the earlier cursor and cell stay as they are.
void CEqCurve::setMouseStatus(const QPixmap& image, int count, Drag_State state) {
    if (count <= 0 || image.isNull())
        return;
    const int h = image.height() / count;
    cursorCell = getCursorPixmapIndex(state);
    // The cells are stacked from top to bottom: an image 96 high with 3 cells has cells of 32, and
    // cell 2 starts at row 64. The hot spot is the cell's middle.
    const QPixmap cell = image.copy(0, cursorCell * h, image.width(), h);
    if (!cell.isNull())
        cursor = QCursor(cell, cell.width() / 2, cell.height() / 2);
}

void CEqCurve::mouseCursorKind() {
    switch (drag) {
    case kDragFreq:
        setMouseStatus(crossLrCursorPixmap, crossLrCursorPixmapCount, drag);
        break;
    case kDragGain:
        setMouseStatus(crossUpDownCursorPixmap, crossUpDownCursorPixmapCount, drag);
        break;
    case kDragQ:
        // When the band may not drag its Q, isQCursor has already put the arrow in place.
        if (isQCursor())
            setMouseStatus(upDownCursorPixmap, upDownCursorPixmapCount, drag);
        break;
    case kDragFreqGain:
        setMouseStatus(crossCursorPixmap, crossCursorPixmapCount, drag);
        break;
    }
}
