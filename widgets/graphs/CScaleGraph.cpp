#include "widgets/graphs/CScaleGraph.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Handles this close to the pointer on both axes are hit; of several, the last.
constexpr int kScaleHitReach = 2;
// The keys span x = 2 to w - 4, the offsets y = 2 to h - 4.
constexpr int kMargin = 2;
constexpr int kAxisShrink = 6;

enum CrossCell { kAboveMinY = 1, kBelowMaxX = 2, kAboveMinX = 4, kBelowMaxY = 8 };

} // namespace

CScaleGraph::CScaleGraph(QWidget* parent, const char* name)
    : CGraphEdit(parent, name ? name : "CScaleGraph") {}

void CScaleGraph::polish() {
    CGraphEdit::polish();
    initGraph();
}

void CScaleGraph::initGraph() {
    // Each polish starts afresh: points appended to the earlier ones would be drawn and
    // dragged twice.
    ClearPoints();
    const QList<CSimpleNotifier_vst_rack_qx*> notifiers = getSimpleNotifireList();
    for (int k = 0; k + 1 < notifiers.size(); k += 2) {
        GraphPoint point;
        point.xNotifier = notifiers[k];
        point.yNotifier = notifiers[k + 1];
        AddPoint(point);
    }
    connectMemAPI();
}

int CScaleGraph::axisMin() const {
    return pointList.empty() ? 0 : pointList.front().xMin;
}

int CScaleGraph::axisMax() const {
    return pointList.empty() ? 0 : pointList.back().xMax;
}

namespace {

int keyPosition(int key, int k0, int k1, int a, int b) {
    if (k0 == k1)
        return a;
    return a + (b - a) * (key - k0) / (k1 - k0);
}

} // namespace

int CScaleGraph::scaleXPos(const GraphPoint& point, int a, int b) const {
    return keyPosition(point.xValue, axisMin(), axisMax(), a, b);
}

int CScaleGraph::scaleXVal(QPoint pos, const GraphPoint&, int a, int b) const {
    if (a == b)
        return pos.x();
    const int k0 = axisMin();
    const int k1 = axisMax();
    return (b * k0 + (k1 - k0) * pos.x() - a * k1) / (b - a);
}

void CScaleGraph::calcPoint(GraphPoint& point, QPoint pos) {
    const int key = std::clamp(scaleXVal(pos, point, 0, width() - kAxisShrink),
                               std::min(point.xMin, point.xMax), std::max(point.xMin, point.xMax));
    // The base moves the offset by the vertical movement; the key it would move relatively is
    // replaced by the absolute one.
    CGraphEdit::calcPoint(point, pos);
    point.xValue = key;
}

int CScaleGraph::findPoint(int x, int y) const {
    for (int k = static_cast<int>(pointList.size()) - 1; k >= 0; --k) {
        const GraphPoint& p = pointList[static_cast<std::size_t>(k)];
        if (std::abs(p.xPos - x) <= kScaleHitReach && std::abs(p.yPos - y) <= kScaleHitReach)
            return k;
    }
    return -1;
}

int CScaleGraph::getCrossCursorPixmapIndex() const {
    if (grabbed < 0 || grabbed >= static_cast<int>(pointList.size()))
        return 0;
    const auto at = [&](int k) -> const GraphPoint* {
        return k >= 0 && k < static_cast<int>(pointList.size())
                   ? &pointList[static_cast<std::size_t>(k)]
                   : nullptr;
    };
    const GraphPoint& p = *at(grabbed);
    const GraphPoint* next = at(grabbed + 1);
    const GraphPoint* previous = at(grabbed - 1);
    int cell = 0;
    if (p.yValue > p.yMin)
        cell |= kAboveMinY;
    if (p.yValue < p.yMax)
        cell |= kBelowMaxY;
    // A neighbour on the very next key leaves no room that way.
    if (p.xValue < p.xMax && !(next && next->xValue == p.xValue + 1))
        cell |= kBelowMaxX;
    if (p.xValue > p.xMin && !(previous && previous->xValue == p.xValue - 1))
        cell |= kAboveMinX;
    return cell;
}

QList<IMemAPI::TSingleAddress*> CScaleGraph::getAddressList() {
    if (!memApi || !connected || !memAPIReady())
        return {};
    const int k = hover >= 0 ? hover : grabbed;
    if (k < 0 || k >= static_cast<int>(pointList.size()))
        return {};
    GraphPoint& p = pointList[static_cast<std::size_t>(k)];
    QList<IMemAPI::TSingleAddress*> addresses;
    for (CSimpleNotifier_vst_rack_qx* n : {p.xNotifier, p.yNotifier})
        if (n)
            addresses.append(&n->address);
    return addresses;
}

void CScaleGraph::UpdatePoints(PointList& list) {
    if (list.empty())
        return;
    const int h = graphHeight();
    const int k0 = list.front().xMin;
    const int k1 = list.back().xMax;
    for (GraphPoint& p : list) {
        p.xPos = keyPosition(p.xValue, k0, k1, 0, width() - kAxisShrink) + kMargin;
        if (p.yMin == p.yMax)
            p.yPos = h - 4;
        else
            p.yPos = h - 4 -
                     static_cast<int>(std::floor(static_cast<double>(h - kAxisShrink) *
                                                 (p.yValue - p.yMin) / (p.yMax - p.yMin)));
    }
}

void CScaleGraph::DrawLines(QPainter& painter, PointList& list) {
    painter.drawLine(-1, list.front().yPos, list.front().xPos, list.front().yPos);
    for (std::size_t k = 0; k + 1 < list.size(); ++k)
        painter.drawLine(list[k].xPos, list[k].yPos, list[k + 1].xPos, list[k + 1].yPos);
    painter.drawLine(list.back().xPos, list.back().yPos, width(), list.back().yPos);
}

// The base's copy already writes every key notifier before every offset notifier, which is the
// order a pasted scaling expects.
void CScaleGraph::process(const quint8* data, int operation, quint32 extra) {
    CGraphEdit::process(data, operation, extra);
}
