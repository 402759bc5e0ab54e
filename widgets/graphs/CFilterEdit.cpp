/*
 * Draws a filter's response curve with handles for cutoff, resonance and, for the two-part types,
 * distance. The table gives each type its handles, and setType builds them from the notifiers of
 * the address list. A notifier's change takes two paths: the setter stores the value for the
 * curve, and getCalcValue reads the same notifier again for the handle's position and range. draw
 * computes the whole curve afresh from the stored values, into buffers that polish has to have
 * allocated first.
 */
#include "widgets/graphs/CFilterEdit.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// A handle's notifier per axis: 0 to 3 that entry of the list, 4 entry 0 with the x drag
// reversed, 5 none.
struct HandleRecord {
    int x;
    int y;
};
constexpr int kNone = 5;
constexpr int kReversedFirst = 4;
// These indices are the order of the address list: resonance, cutoff, distance. The feeds in
// setNamedAddress rely on the same order.
constexpr int kResonanceNotifier = 0;
constexpr int kCutoffNotifier = 1;
constexpr int kDistanceNotifier = 2;

// Only the first "handles" entries of points become handles on the graph; with 0, as for id 18,
// there are none.
struct FilterRecord {
    char name[12];
    int id;
    int handles;
    std::array<HandleRecord, 4> points;
};

constexpr HandleRecord kCutoffResonance{kCutoffNotifier, kResonanceNotifier};
constexpr HandleRecord kCutoffOnly{kCutoffNotifier, kNone};
constexpr HandleRecord kDistanceHandle{kDistanceNotifier, kNone};
constexpr HandleRecord kUnused{kNone, kNone};

// Rows 9 and 10 hold ids 10 and 9: a type is looked up by its id.
constexpr FilterRecord kFilterTable[] = {
    {"Lpf24D", 0, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Lpf24A", 1, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Lpf18", 2, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Lpf18S", 3, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Lpf12", 4, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Lpf6", 5, 1, {kCutoffOnly, kUnused, kUnused, kUnused}},
    {"Hpf24D", 6, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Hpf12A", 7, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Bpf12D", 8, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Bpf6", 10, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Bpfw", 9, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Bef12", 11, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"Bef6", 12, 1, {kCutoffResonance, kUnused, kUnused, kUnused}},
    {"DualLPF", 13, 2, {kCutoffResonance, kDistanceHandle, kUnused, kUnused}},
    {"DualHPF", 14, 2, {kCutoffResonance, kDistanceHandle, kUnused, kUnused}},
    {"DualBPF", 15, 2, {kCutoffResonance, kDistanceHandle, kUnused, kUnused}},
    {"DualBEF", 16, 2, {kCutoffResonance, kDistanceHandle, kUnused, kUnused}},
    {"Lpf12_Bpf6", 17, 2, {kCutoffResonance, kDistanceHandle, kUnused, kUnused}},
    {"Thru", 18, 0, {kUnused, kUnused, kUnused, kUnused}},
};

// A missing notifier leaves the three values as they were, so an axis without a parameter keeps
// its current numbers. Fractions are cut off.
void readAxis(CSimpleNotifier_vst_rack_qx* n, int& value, int& minimum, int& maximum) {
    if (!n)
        return;
    double v = 0, lo = 0, hi = 0;
    bool ok = false;
    n->getInformation(v, lo, hi, ok);
    value = static_cast<int>(v);
    minimum = static_cast<int>(lo);
    maximum = static_cast<int>(hi);
}

} // namespace

CFilterEdit::CFilterEdit(QWidget* parent, const char* name)
    : CGraphEdit(parent, name ? name : "CFilterEdit") {}

CFilterEdit::~CFilterEdit() = default;

bool CFilterEdit::Calc_EQGain_J5V(T_GAINGRAPH_AREA_J5V* response, EFilterType filterType,
                                  unsigned short cutoff, unsigned char resonance,
                                  unsigned char distance) {
    return response &&
           FilterResponse::calculate(*response, filterType, cutoff, resonance, distance);
}

// Empty parts are dropped before the base gets the text, so they take up no position in the list.
// The feeds are connected by position after the base call, which has to have the addresses first.
void CFilterEdit::setNamedAddress(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    CGraphEdit::setNamedAddress(parts.join(QLatin1Char(';')));
    const QList<CSimpleNotifier_vst_rack_qx*> notifiers = getSimpleNotifireList();
    using Feed = void (CFilterEdit::*)(int);
    const Feed feeds[] = {&CFilterEdit::setReso, &CFilterEdit::setFreq, &CFilterEdit::setDistance};
    for (qsizetype k = 0; k < notifiers.size() && k < 3; ++k)
        connect(notifiers[k], &CSimpleNotifier_vst_rack_qx::valueChanged, this, feeds[k]);
}

// Type 13, for example, gets one handle with entry 1 on x and entry 0 on y, and a second with
// entry 2 on x alone. An id that is not in the table leaves the graph without handles, but it is
// still connected and redrawn.
void CFilterEdit::setType(int filterType) {
    type = filterType;
    ClearPoints();
    const QList<CSimpleNotifier_vst_rack_qx*> notifiers = getSimpleNotifireList();
    const auto notifier = [&](int index) -> CSimpleNotifier_vst_rack_qx* {
        const int entry = index == kReversedFirst ? 0 : index;
        // kNone is 5 and fails the entry < 4 test, so that axis gets a null notifier; a list that
        // is too short gives the same result.
        return entry < 4 && entry < notifiers.size() ? notifiers[entry] : nullptr;
    };
    for (const FilterRecord& record : kFilterTable) {
        if (record.id != filterType)
            continue;
        for (int h = 0; h < record.handles; ++h) {
            const HandleRecord& r = record.points[static_cast<std::size_t>(h)];
            if (r.x == kNone && r.y == kNone)
                continue;
            GraphPoint point;
            point.xNotifier = notifier(r.x);
            point.yNotifier = notifier(r.y);
            if (r.x == kReversedFirst)
                point.xDirection = -1;
            AddPoint(point);
        }
        break;
    }
    connectMemAPI();
    redraw();
}

void CFilterEdit::setFreq(int value) {
    cutoffValue = static_cast<unsigned short>(value);
    getCalcValue(kCutoff);
}

void CFilterEdit::setReso(int value) {
    // The cast keeps the low eight bits, so the value has to lie within 0 to 255.
    resonanceValue = static_cast<unsigned char>(value);
    getCalcValue(kResonance);
}

void CFilterEdit::setDistance(int value) {
    distanceValue = static_cast<unsigned char>(value);
    getCalcValue(kDistance);
}

// Brings the handle into line with its notifier after one of the setters has stored the curve's
// value. Without handles it returns before the redraw, and the stored value shows at the next
// drawing.
void CFilterEdit::getCalcValue(CALCULATE_VALUE which) {
    if (pointList.empty())
        return;
    GraphPoint& handle = pointList.front();
    switch (which) {
    case kResonance:
        readAxis(handle.yNotifier, handle.yValue, handle.yMin, handle.yMax);
        break;
    case kCutoff:
        readAxis(handle.xNotifier, handle.xValue, handle.xMin, handle.xMax);
        break;
    case kDistance:
        // Only types with a second handle show the distance; for the others just the curve is
        // redrawn.
        if (pointList.size() > 1) {
            GraphPoint& second = pointList[1];
            readAxis(second.xNotifier, second.xValue, second.xMin, second.xMax);
        }
        break;
    }
    redraw();
}

void CFilterEdit::polish() {
    CGraphEdit::polish();
    area = std::make_unique<T_GAINGRAPH_AREA_J5V>();
    // One sample per pixel column plus one more. draw walks count entries of both buffers, so they
    // have to be sized together.
    area->count = width() + 1;
    area->values.assign(static_cast<std::size_t>(area->count), 0);
    curve.resize(area->count);
}

int CFilterEdit::rowOf(int value, int h) {
    return static_cast<int>(rowOf(value, h, 1.0));
}

// Values are in steps of 1/512, and 120 whole units span h - 1 rows, upwards from the middle. With
// h = 121, a value of 5376 is 10.5 units: at ratio 1 it is cut to 10 and gives row 50, at ratio 2
// it becomes 21 / 2 and gives row 49.5.
qreal CFilterEdit::rowOf(int value, int h, qreal ratio) {
    // The row is cut to whole pixels of the screen, so that at scale 1 it is the whole row and
    // at a larger scale the curve falls smoothly instead of in steps of one row.
    const double scaled = (h - 1) / 120.0 * (1 / 512.0) * value * ratio;
    return static_cast<std::int16_t>(h / 2) -
           static_cast<std::int16_t>(static_cast<int>(scaled)) / ratio;
}

void CFilterEdit::draw(QPainter& painter) {
    // Until polish has run there are no buffers to draw from.
    if (!area)
        return;
    Calc_EQGain_J5V(area.get(), static_cast<EFilterType>(type), cutoffValue, resonanceValue,
                    distanceValue);
    const int h = graphHeight();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    for (int x = 0; x < area->count; ++x)
        curve[x] = QPointF(x, rowOf(area->values[static_cast<std::size_t>(x)], h, ratio));
    // The curve can run above or below the graph, so it is clipped; save and restore keep the clip
    // from affecting what is painted later.
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), graphRect.size()));
    painter.drawPolyline(curve);
    painter.restore();
}

void CFilterEdit::DrawLines(QPainter& painter, PointList&) {
    draw(painter);
}

void CFilterEdit::UpdatePoints(PointList& list) {
    if (list.empty() || type < 0 || type > kLpf12Bpf6)
        return;
    const int w = width();
    const int h = graphHeight();
    GraphPoint& handle = list.front();
    // Values 0 to 255 map to x from 2 to w - 4. With w = 206, 128 gives 200 * 128 / 255 + 2 = 102.
    handle.xPos = (w - 6) * handle.xValue / 255 + 2;
    // Resonance 0 sits at mid-height and 127 at row 2. With h = 100, 64 gives 50 - 24 = 26; the
    // factor is negative because rows count downwards.
    handle.yPos = h / 2 + (2 - h / 2) * handle.yValue / 127;
    if (isDual() && list.size() > 1) {
        GraphPoint& second = list[1];
        second.xPos = (w - 6) * second.xValue / 255 + 2;
        // The distance has no vertical parameter, so its handle stays on the bottom line.
        second.yPos = h - 4;
    }
}

QList<IMemAPI::TSingleAddress*> CFilterEdit::getAddressList() {
    if (!memApi || !connected || !memAPIReady())
        return {};
    const int k = hover >= 0 ? hover : grabbed;
    if (k < 0 || k >= static_cast<int>(pointList.size()) || type < 0 || type > kLpf12Bpf6)
        return {};
    GraphPoint& p = pointList[static_cast<std::size_t>(k)];
    QList<IMemAPI::TSingleAddress*> addresses;
    // The second handle reports its x parameter alone, and only for a dual type.
    if (k == 1) {
        if (isDual() && p.xNotifier)
            addresses.append(&p.xNotifier->address);
        return addresses;
    }
    // The cutoff address comes before the resonance address. An axis without a notifier is
    // skipped, so type 5 reports the cutoff alone.
    for (CSimpleNotifier_vst_rack_qx* n : {p.xNotifier, p.yNotifier})
        if (n)
            addresses.append(&n->address);
    return addresses;
}
