#include "widgets/graphs/CCommonLFO.h"

#include "utilities/ThreadFunctions.h"
#include "widgets/common/ControlBinding.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The wave swings this many pixels above and below the centre; the handles of the times sit
// on these lines.
constexpr int kSwing = 20;
constexpr int kLeftEdge = 2;
constexpr int kUpdateDelayMs = 10;
constexpr int kWaveWidth = 2;
// The speed fed in is the LFO's speed parameter (small numbers); a cap keeps a wild value from
// making the picture walk millions of table entries.
constexpr int kMaxInterval = 1024;
constexpr int kPhaseOffsets[] = {0, 63, 84, 127, 169, 191};
constexpr int kStepCounts[] = {2, 3, 4, 6, 8, 12};
constexpr int kFirstTempoIndex = 5;
constexpr int kLastTempoIndex = 24;
// Play mode 1 runs the wave once; 0 repeats it.
constexpr int kPlayOnce = 1;
const QString kHoldText = QStringLiteral("HOLD");

bool isPulse(int kind) {
    return kind >= 4 && kind <= 8;
}
bool isRandom(int kind) {
    return kind == 10 || kind == 11;
}
} // namespace

CCommonLFO::CCommonLFO(QWidget* parent, const char* name) : CGraphEdit(parent, name) {
    updateTimer = new QTimer(this);
    updateTimer->setObjectName(QStringLiteral("graphUpdateTimer"));
    updateTimer->setSingleShot(true);
    updateTimer->setInterval(kUpdateDelayMs);
    connect(updateTimer, &QTimer::timeout, this, &CCommonLFO::graphUpdate);
}

void CCommonLFO::InitGraph(HANDLEMODE mode) {
    ClearPoints();
    handleMode = mode;
    const QList<CSimpleNotifier_vst_rack_qx*> notifierList = getSimpleNotifireList();
    // A list shorter than the mode binds the handles it can.
    const int count = std::min(static_cast<int>(mode), static_cast<int>(notifierList.size()));
    for (int i = 0; i < count; ++i) {
        GraphPoint p;
        p.xNotifier = notifierList[i];
        AddPoint(p);
    }
    connectMemAPI();
}

void CCommonLFO::polish() {
    CGraphEdit::polish();
    InitGraph(handleMode);
    checkHandleValue();
}

void CCommonLFO::checkHandleValue() {
    if (holdSwitchHeld)
        return;
    if ((handleMode != k3Handle && handleMode != k4Handle) || pointList.size() < 3)
        return;
    const GraphPoint& hold = pointList[2];
    if (!PluralNotifiers::bound(hold.xNotifier))
        return;
    if (handleMode == k4Handle && hold.xValue == hold.xMax)
        InitGraph(k3Handle);
    else if (handleMode == k3Handle && pointList.size() == 3 && hold.xValue < hold.xMax)
        InitGraph(k4Handle);
}

void CCommonLFO::process(const quint8* data, int operation, quint32 extra) {
    if (operation != kReset || !memApi || !memAPIReady() ||
        !NS_Utilities_vst_rack_qx::mainThreadRunning() || handleMode != k3Handle) {
        CGraphEdit::process(data, operation, extra);
        return;
    }
    // The fade-out handle comes back so that its time is reset too; the hold switch waits until
    // every time is reset, or the hold time still at its maximum would take the handle away
    // again before its reset.
    holdSwitchHeld = true;
    InitGraph(k4Handle);
    CGraphEdit::process(data, operation, extra);
    holdSwitchHeld = false;
    checkHandleValue();
}

void CCommonLFO::UpdatePoints(PointList& list) {
    const int w = (width() - 6) / 4;
    const int c = graphHeight() / 2;
    int x = kLeftEdge;
    for (int k = 0; k < static_cast<int>(list.size()); ++k) {
        GraphPoint& p = list[k];
        x += scaleXPos(p, 0, w);
        p.xPos = x;
        // Delay and fade-out end on the centre line, fade-in and hold on the top of the swing.
        p.yPos = k == 0 || k == 3 ? c : c - kSwing;
    }
}

void CCommonLFO::envelopePoints(QPolygon& points) const {
    points.clear();
    const int n = static_cast<int>(pointList.size());
    if (n < std::min(static_cast<int>(handleMode), 2) || n < 2)
        return;
    for (int k = 0; k < std::min(n, handleMode == k4Handle ? 4 : 2); ++k)
        points.append(QPoint(pointList[k].xPos, pointList[k].yPos));
    if (handleMode == k3Handle && n > 2)
        points.append(QPoint(pointList[2].xPos, pointList[2].yPos));
    else if (handleMode == k2Handle)
        points.append(QPoint(width(), graphHeight() / 2));
}

void CCommonLFO::DrawLines(QPainter& painter, PointList& list) {
    const int n = static_cast<int>(list.size());
    if (n < static_cast<int>(handleMode))
        return;
    const int c = graphHeight() / 2, w = width();
    const auto at = [&](int k) { return QPoint(list[k].xPos, list[k].yPos); };
    const QPoint low1(at(1).x(), c + kSwing);
    painter.drawLine(QPoint(kLeftEdge, c), at(0));
    painter.drawLine(at(0), at(1));
    painter.drawLine(at(0), low1);
    if (handleMode == k4Handle) {
        const QPoint low2(at(2).x(), c + kSwing);
        painter.drawLine(at(1), at(2));
        painter.drawLine(at(2), at(3));
        painter.drawLine(low1, low2);
        painter.drawLine(low2, at(3));
    } else {
        painter.drawLine(at(1), QPoint(w, at(1).y()));
        painter.drawLine(low1, QPoint(w, c + kSwing));
    }

    rotatedWave(wave, afterWave);
    createBasicVirtualGraph(raw, wave, afterWave);
    envelopePoints(envelope);
    calculationGraphDraw(raw, envelope, shaped);
    painter.save();
    painter.setPen(QPen(lfoLineColor, kWaveWidth));
    painter.drawPolyline(shaped);
    painter.restore();
}

void CCommonLFO::createUserTable(LfoWaves::Table& table) const {
    table.fill(0);
    const int n = std::clamp(userStepCount, 0, static_cast<int>(userValueList.size()));
    int a = 0;
    for (int i = 0; i < n; ++i) {
        const int step = LfoWaves::kEntries / n;
        const int len = a + 2 * step <= LfoWaves::kEntries ? step : LfoWaves::kEntries - a;
        const int v = userValueList[i];
        const int next = userValueList[i + 1 < n ? i + 1 : 0];
        const bool ramp = userSlopeMode == 3 || (userSlopeMode == 1 && v < next) ||
                          (userSlopeMode == 2 && v > next);
        if (userSlopeMode >= 0 && userSlopeMode <= 3)
            for (int j = 0; j < len; ++j)
                table[a + j] = ramp ? v + (next - v) * j / len : v;
        a += len;
    }
}

void CCommonLFO::rotatedWave(LfoWaves::Table& out, LfoWaves::Table& after) const {
    LfoWaves::Table source{};
    if (kind == LfoWaves::kUserWave)
        createUserTable(source);
    else if (const LfoWaves::Table* fixed = LfoWaves::table(kind))
        source = *fixed;
    for (int i = 0; i < LfoWaves::kEntries; ++i)
        out[i] = source[(phase + i) % LfoWaves::kEntries];
    // Run once, the line stays where the wave ends: its start for the waves that end where they
    // began, its last entry for the others.
    after.fill(kind == 0 || kind == 1 || kind == 9 ? out[0] : out[LfoWaves::kEntries - 1]);
}

void CCommonLFO::createBasicVirtualGraph(QPolygon& polygon, const LfoWaves::Table& waveTable,
                                         const LfoWaves::Table& after) const {
    polygon.clear();
    if (entriesPerTwoPixels == 0.0f)
        return;
    const int w = width();
    const float perPixel = entriesPerTwoPixels * 0.5f;
    const bool steppedUser =
        kind == LfoWaves::kUserWave && userSlopeMode == 0 && entriesPerTwoPixels < 20.0f;
    const LfoWaves::Table* table = &waveTable;
    int s = 0, count = 0, r = 0;
    int x = kLeftEdge;
    for (;;) {
        for (int i = 0; i < LfoWaves::kEntries; ++i) {
            x = kLeftEdge + s;
            if (x > w)
                return;
            const int v = isRandom(kind) ? (*table)[r % LfoWaves::kEntries] : (*table)[i];
            pointCalculation(polygon, x, v);
            ++count;
            if (steppedUser && ((i + 1) % 16 == 0 || i == LfoWaves::kEntries - 1)) {
                // The step's edge: the next level at the same x, so the edge stands upright.
                const bool last = i == LfoWaves::kEntries - 1;
                if (playMode == 0 || (playMode == kPlayOnce && !last))
                    pointCalculation(polygon, x, (*table)[last ? 0 : i + 1]);
                ++s;
                count = 0;
                continue;
            }
            if (static_cast<float>(count) >= perPixel) {
                const bool flip = isPulse(kind) && (i == LfoWaves::kEntries - 1 ||
                                                    std::abs((*table)[i] - (*table)[i + 1]) == 512);
                if (!flip) {
                    ++s;
                    count = 0;
                }
            }
        }
        if (x >= w)
            return;
        if (isRandom(kind))
            ++r;
        table = playMode == kPlayOnce ? &after : &waveTable;
    }
}

void CCommonLFO::pointCalculation(QPolygon& polygon, int x, int v) const {
    const float c = static_cast<float>(graphHeight() / 2);
    const int y =
        static_cast<int>(static_cast<double>(v) * static_cast<double>(1.0f / 256.0f) * -20.0 +
                         static_cast<double>(c + 0.5f));
    if (!polygon.isEmpty() && polygon.constLast().x() == x) {
        if (polygon.constLast().y() == y || !LfoWaves::isExtreme(kind, v))
            return;
    }
    polygon.append(QPoint(x, y));
}

void CCommonLFO::calculationGraphDraw(const QPolygon& rawLine, const QPolygon& points,
                                      QPolygon& out) const {
    out.clear();
    if (points.size() < 3)
        return;
    const bool four = handleMode == k4Handle && points.size() >= 4;
    const int p0 = points[0].x(), p1 = points[1].x(), p2 = points[2].x();
    const int p3 = four ? points[3].x() : p2;
    const float c = static_cast<float>(graphHeight() / 2);
    int fadeIn = 0, fadeOut = p3 - p2;
    const int n = static_cast<int>(rawLine.size());
    for (int idx = 0; idx < n; ++idx) {
        const int x = rawLine[idx].x();
        int y = rawLine[idx].y();
        const bool nextMoves = idx + 1 < n && rawLine[idx + 1].x() != x;
        if (x < p0)
            continue;
        if (x < p1) {
            if (p1 != p0) {
                const float gain = static_cast<float>(fadeIn) / static_cast<float>(p1 - p0);
                y = static_cast<int>(
                    (static_cast<float>(y) - c) / 20.0f * (gain * 20.0f / 20.0f) * 20.0f + c);
                if (nextMoves)
                    ++fadeIn;
            }
        } else if (x >= p2 && four && p3 != p2) {
            const float gain = static_cast<float>(fadeOut) / static_cast<float>(p3 - p2);
            y = static_cast<int>((static_cast<float>(y) - c) / 20.0f * gain * 20.0f + c);
            if (nextMoves)
                --fadeOut;
        }
        out.append(QPoint(x, y));
        if (four && idx + 1 < n && rawLine[idx + 1].x() > p3)
            return;
    }
}

void CCommonLFO::createValueText(const GraphPoint& p, QString& text) {
    if (grabbed < 0 || grabbed >= static_cast<int>(pointList.size()) || &p != &pointList[grabbed])
        return;
    if (grabbed == 2 && p.xValue == p.xMax) {
        text = kHoldText;
        return;
    }
    if (memApi && p.xMin != p.xMax && PluralNotifiers::bound(p.xNotifier))
        text = ControlBinding::displayText(*p.xNotifier, p.xTableId, p.xValue);
}

void CCommonLFO::drawHandle(QPainter& painter) {
    drawHandleSquares(painter, false);
}

QList<IMemAPI::TSingleAddress*> CCommonLFO::getAddressList() {
    if (!memApi || !connected || !memAPIReady())
        return {};
    const int k = hover >= 0 ? hover : grabbed;
    if (k < 0 || k >= static_cast<int>(pointList.size()) || !pointList[k].xNotifier)
        return {};
    return {&pointList[k].xNotifier->address};
}

void CCommonLFO::redrawWave() {
    setDoubleBufferUpdate(true);
    update();
}

void CCommonLFO::changeWave(int value) {
    if (handleMode == k2Handle) {
        // The element LFO offers its own saw and triangle, and the square.
        constexpr int kElementWaves[] = {13, 14, 6};
        if (value < 0 || value > 2)
            return;
        kind = kElementWaves[value];
    } else {
        kind = value;
    }
    redrawWave();
}

void CCommonLFO::changeInterval(int value) {
    const float next = static_cast<float>(std::min(value, kMaxInterval));
    if (next == entriesPerTwoPixels)
        return;
    entriesPerTwoPixels = next;
    redrawWave();
}

void CCommonLFO::changePhase(int index) {
    phase = index >= 1 && index <= 5 ? kPhaseOffsets[index] : 0;
    redrawWave();
}

void CCommonLFO::changePlaymode(int mode) {
    playMode = mode;
    redrawWave();
}

void CCommonLFO::userSlope(int slope) {
    userSlopeMode = slope;
    redrawWave();
}

void CCommonLFO::userStep(int index) {
    userStepCount = index >= 0 && index <= 5 ? kStepCounts[index] : 16;
    redrawWave();
}

void CCommonLFO::userValues(QList<int>& values) {
    const int n = std::min(static_cast<int>(values.size()), static_cast<int>(userValueList.size()));
    for (int i = 0; i < n; ++i) {
        const int v = values[i];
        // Slider 63 is the centre: 0..62 fall to -8..-256, 64..127 rise to 4..256.
        userValueList[i] = v <= 62 ? 4 * v - 256 : 4 * v - 252;
    }
    if (!updatePending) {
        updatePending = true;
        updateTimer->start();
    }
}

void CCommonLFO::graphUpdate() {
    updatePending = false;
    redrawWave();
}

void CCommonLFO::changeTempoSpeed(int index) {
    if (index < kFirstTempoIndex || index > kLastTempoIndex)
        return;
    tempoSpeedIndex = index;
    // The divisors are 1..20 for the indexes 5..24.
    entriesPerTwoPixels = static_cast<float>(std::max(1, 32 / (index - kFirstTempoIndex + 1)));
    redrawWave();
}

void CCommonLFO::changeSpeed(bool tempoSync) {
    // Before any tempo speed is known there is no divisor: the interval stays.
    if (tempoSync && tempoSpeedIndex >= kFirstTempoIndex)
        changeTempoSpeed(tempoSpeedIndex);
}
