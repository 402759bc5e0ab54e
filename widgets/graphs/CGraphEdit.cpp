/*
 * Shows parameters as draggable points and keeps points and parameters in step. Values come in
 * through getValues, which reads each point's notifiers, lets checkHandleValue apply a subclass's
 * rules and asks for a repaint. repaintScreenPrimitive then has UpdatePoints turn values into
 * positions, and findPoint tests the mouse against those positions. A drag runs the other way:
 * mousePressEvent grabs a point, mouseMoveEvent changes its values through calcPoint and
 * writeDraggedValues sends them to the notifiers. While silentCount is not zero, memapiChangeEvent
 * ignores change notices, so the graph's own writes do not cause a reread halfway through.
 */
#include "widgets/graphs/CGraphEdit.h"

#include "memapi/TMemSilentHelper.h"
#include "memapi/TParamInfo.h"
#include "utilities/ThreadFunctions.h"
#include "widgets/common/ControlBinding.h"
#include "widgets/common/PointerShift.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The handle: a 6 by 6 square in the handle colour, hollowed by a 4 by 4 black one unless active.
constexpr int kHitReach = 3;
// Distance in pixels between a handle's position and its value text, and between the text and the
// graph's top or bottom edge.
constexpr int kTextGap = 5;
const QColor kInnerHandleColour(0, 0, 0, 255);
constexpr int kShowOnDemandLineAlpha = 150;

// Tests the pointer first, so an axis without a notifier may be passed in. Observer keys and
// display texts are built only after this holds.
bool notifierBound(const CSimpleNotifier_vst_rack_qx* n) {
    return n && n->memApi && n->memAPIReady();
}

} // namespace

CGraphEdit::CGraphEdit(QWidget* parent, const char* name) : TBufferedWidget<QWidget>(parent) {
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Without tracking, move events arrive only while a button is down, and hovering would neither
    // highlight a handle nor change the cursor.
    setMouseTracking(true);
}

CGraphEdit::~CGraphEdit() {
    // The memory API was given this object as an observer, so the registrations have to go while
    // the points and their notifiers still exist.
    ClearPoints();
}

// Skips null notifiers but does not test whether they are bound; callers that need that test it
// themselves. A notifier shared by two points is visited once for each.
template <class Visit> void CGraphEdit::forEachAxisNotifier(Visit visit) const {
    for (const GraphPoint& p : pointList)
        if (p.xNotifier)
            visit(*p.xNotifier);
    for (const GraphPoint& p : pointList)
        if (p.yNotifier)
            visit(*p.yNotifier);
}

// The pointers still belong to the graph's own list, so a caller must not keep them across the
// next setNamedAddress.
QList<CSimpleNotifier_vst_rack_qx*> CGraphEdit::getSimpleNotifireList() const {
    QList<CSimpleNotifier_vst_rack_qx*> list;
    for (int k = 0; k < notifiers.count(); ++k)
        list.append(notifiers.at(k));
    return list;
}

void CGraphEdit::setNamedAddress(const QString& str) {
    // The points refer to the notifiers about to be replaced; a polished graph builds them anew
    // from the new list.
    ClearPoints();
    // Empty parts are kept so that a part's index stays the index of its notifier: in "a;;c" the
    // text "c" stays at index 2.
    addressTexts = str.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    // A change reported by any of these notifiers ends in memapiChangeEvent, where silentCount
    // decides whether the values are read again.
    notifiers.set(this, str, [this] { memapiChangeEvent(0); });
    TMemProxy_vst_rack_qx::setNamedAddress(addressTexts.value(0));
    if (polished)
        polish();
}

void CGraphEdit::AddPoint(const GraphPoint& point) {
    pointList.push_back(point);
}

void CGraphEdit::ClearPoints() {
    if (pointList.empty())
        return;
    // Has to come before the list is emptied, because the observer keys are worked out from the
    // points' notifiers.
    unregisterObservers();
    pointList.clear();
    // These are indices into the list just emptied, so a drag or hover in progress ends here. The
    // spotlight index is kept and applies again once the points are rebuilt.
    grabbed = hover = -1;
    dragging = false;
}

void CGraphEdit::unregisterObservers() {
    if (!memApi)
        return;
    // Axis names are not tested here, unlike in registerObservers, so this covers at least the
    // axes that one registers.
    for (const GraphPoint& p : pointList)
        for (const CSimpleNotifier_vst_rack_qx* n : {p.xNotifier, p.yNotifier})
            if (notifierBound(n))
                memApi->MAPI_unregisterObserver(
                    this, IMemAPI::observerKey(n->element(), n->param(), n->channel()));
}

void CGraphEdit::registerObservers() {
    if (!memApi)
        return;
    for (const GraphPoint& p : pointList) {
        // An axis with a notifier but no name is not observed, though getValues still reads it and
        // a drag still writes it.
        if (!p.xName.isEmpty() && notifierBound(p.xNotifier))
            memApi->MAPI_registerObserver(this,
                                          IMemAPI::observerKey(p.xNotifier->element(),
                                                               p.xNotifier->param(),
                                                               p.xNotifier->channel()),
                                          nullptr);
        if (!p.yName.isEmpty() && notifierBound(p.yNotifier))
            memApi->MAPI_registerObserver(this,
                                          IMemAPI::observerKey(p.yNotifier->element(),
                                                               p.yNotifier->param(),
                                                               p.yNotifier->channel()),
                                          nullptr);
    }
}

void CGraphEdit::connectMemAPI() {
    if (!memApi)
        return;
    {
        // The inner block ends the silence before the values are read. Dropping the old
        // registrations first lets this run repeatedly for the same points.
        TMemSilentHelper silence(silentCount, kChanged);
        unregisterObservers();
        registerObservers();
    }
    getValues();
}

void CGraphEdit::getValues() {
    const auto read = [](CSimpleNotifier_vst_rack_qx* n, int& value, int& minimum, int& maximum) {
        double v = 0, lo = 0, hi = 0;
        bool ok = false;
        n->getInformation(v, lo, hi, ok);
        // The conversion to int drops any fraction, so points hold whole units.
        value = static_cast<int>(v);
        minimum = static_cast<int>(lo);
        maximum = static_cast<int>(hi);
    };
    for (GraphPoint& p : pointList) {
        if (p.xNotifier)
            read(p.xNotifier, p.xValue, p.xMin, p.xMax);
        if (p.yNotifier)
            read(p.yNotifier, p.yValue, p.yMin, p.yMax);
    }
    // Runs after every point has its new value, since a rule between points may compare
    // neighbours.
    checkHandleValue();
    redraw();
}

void CGraphEdit::applyConnection(int channel) {
    if (channel == lastChannel)
        return;
    // The channel is remembered even when there are no points yet, so a repeat of the same channel
    // does nothing later either.
    lastChannel = channel;
    if (!pointList.empty())
        connectMemAPI();
}

bool CGraphEdit::event(QEvent* e) {
    if (e->type() == QEvent::Polish)
        polished = true;
    return TBufferedWidget<QWidget>::event(e);
}

void CGraphEdit::memapiChangeEvent(int) {
    if (silentCount == 0)
        getValues();
}

void CGraphEdit::process(const quint8* data, int operation, quint32) {
    if (!memApi || !memAPIReady() || !NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    IMemAPI& api = *memApi;
    if (operation == kCopy && data) {
        QDataStream* stream = ControlBinding::streamOf(data);
        // The order of the visit, x axes and then y axes, is the order in which the parameters
        // enter the stream.
        forEachAxisNotifier([&](CSimpleNotifier_vst_rack_qx& n) {
            if (notifierBound(&n))
                TParamInfoWriter(n, PluralNotifiers::value(n), stream);
        });
    } else if (operation == kReset) {
        // Without the silence each default written could trigger a full reread. The direct call to
        // getValues below does not look at silentCount, so one reread still follows.
        TMemSilentHelper silence(silentCount, kChanged);
        forEachAxisNotifier([&](CSimpleNotifier_vst_rack_qx& n) {
            if (!notifierBound(&n))
                return;
            api.MAPI_setIndParam(
                n.element(), n.param(), n.channel(),
                api.MAPI_getIndParamDefault(n.element(), n.param(), n.channel(), false, nullptr),
                api.MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
        });
        getValues();
    }
}

void CGraphEdit::redraw() {
    setDoubleBufferUpdate(true);
    update();
}

void CGraphEdit::setSpotlight(int index) {
    if (index == spotlight)
        return;
    spotlight = index;
    redraw();
}

void CGraphEdit::setLineColor(const QColor& colour) {
    lineColor = colour;
    // The alpha is applied only when a colour is set, so the on-demand mode has to be chosen
    // before the line colour. It replaces the alpha the colour came with.
    if (isShowHideHandle)
        lineColor.setAlpha(kShowOnDemandLineAlpha);
}

void CGraphEdit::setIsShowHideHandle(bool onDemand) {
    isShowHideHandle = onDemand;
    if (!onDemand)
        showHideHandle = true;
}

void CGraphEdit::setShowHideHandle(bool show) {
    // A request to hide counts only in on-demand mode; otherwise the handles stay shown.
    showHideHandle = isShowHideHandle ? show : true;
}

int CGraphEdit::graphHeight() const {
    // A default QRect has height 0, so a graph whose rectangle was never set uses the full widget.
    return graphRect.height() > 0 ? graphRect.height() : height();
}

int CGraphEdit::graphWidth() const {
    return graphRect.width() > 0 ? graphRect.width() : width();
}

bool CGraphEdit::isEditable() const {
    if (!isEnabled())
        return false;
    // With no memory API there is nothing to ask, and an enabled graph can be dragged with its
    // values kept locally.
    if (!memApi)
        return true;
    bool editable = true;
    forEachAxisNotifier([&](CSimpleNotifier_vst_rack_qx& n) {
        bool visible = true, enabled = true;
        memApi->MAPI_getIndParamEditState(n.element(), n.param(), n.channel(), visible, enabled);
        // One parameter that is not enabled locks the whole graph, not just its own point.
        // Visibility is fetched but has no influence.
        editable = editable && enabled;
    });
    return editable;
}

void CGraphEdit::setMouseCursor() {
    QApplication::restoreOverrideCursor();
}

void CGraphEdit::setGoodPart(QPoint& point, int value, bool horizontal) {
    (horizontal ? point.rx() : point.ry()) = value;
}

int CGraphEdit::goodPart(QPoint point, bool horizontal) {
    return horizontal ? point.x() : point.y();
}

void CGraphEdit::UpdatePoints(PointList& list) {
    for (GraphPoint& p : list) {
        p.xPos = p.xValue;
        // Screen rows grow downwards, so the value is taken from the height: on a graph 100 high,
        // value 30 lands on row 70.
        p.yPos = graphHeight() - p.yValue;
    }
}

void CGraphEdit::DrawLines(QPainter&, PointList&) {}

void CGraphEdit::polish() {
    setDoubleBufferUpdate(true);
}

void CGraphEdit::repaintScreenPrimitive(QPainter& painter) {
    if (backgroundPixmap.isNull())
        painter.fillRect(rect(), QColor(0, 0, 0, 0));
    else
        painter.drawPixmap(0, 0, backgroundPixmap);
    // Has to precede the lines and the handles, which are drawn from the positions it sets.
    UpdatePoints(pointList);
    if (isAntialiasing)
        painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(lineColor);
    if (!pointList.empty())
        DrawLines(painter, pointList);
    // DrawLines may leave another pen in the painter, so the text colour is set after it.
    painter.setPen(textColor);
    drawHandle(painter);
}

int CGraphEdit::topmostPoint() const {
    for (int k = 0; k < static_cast<int>(pointList.size()); ++k)
        if ((dragging && k == grabbed) || k == spotlight)
            return k;
    // With no such point, -1 makes drawHandle keep plain index order.
    return -1;
}

void CGraphEdit::drawHandle(QPainter& painter) {
    const int top = topmostPoint();
    const auto draw = [&](int k) {
        const GraphPoint& p = pointList[k];
        if (showHideHandle) {
            // Both corners of a QRect made from two points are included, so x - 2 to x + 3 is 6
            // pixels and the inner x - 1 to x + 2 is 4.
            painter.fillRect(QRect(QPoint(p.xPos - 2, p.yPos - 2), QPoint(p.xPos + 3, p.yPos + 3)),
                             handleColor);
            if (k != hover && k != grabbed && k != spotlight)
                painter.fillRect(
                    QRect(QPoint(p.xPos - 1, p.yPos - 1), QPoint(p.xPos + 2, p.yPos + 2)),
                    kInnerHandleColour);
        }
        // Outside the test for shown handles, so the value text appears even while the squares are
        // hidden.
        if (k == hover || k == grabbed)
            drawValueText(painter, p, true);
    };
    for (int k = 0; k < static_cast<int>(pointList.size()); ++k)
        if (k != top)
            draw(k);
    if (top >= 0)
        draw(top);
}

void CGraphEdit::drawValueText(QPainter& painter, const GraphPoint& p, bool besideHandle) {
    QString text;
    createValueText(p, text);
    const QRect bounds = painter.fontMetrics().boundingRect(text);
    const int tw = bounds.width(), th = bounds.height();
    int left, top;
    if (besideHandle) {
        // The text goes towards the middle of the widget so that it stays inside near an edge.
        // With width 200, a handle at 150 and text 30 wide, it starts at 150 - 5 - 30 = 115.
        left = p.xPos > width() / 2 ? p.xPos - kTextGap - tw : p.xPos + kTextGap;
        top = p.yPos > graphHeight() / 2 ? p.yPos - kTextGap - th : p.yPos + kTextGap;
    } else {
        // In the graph's top or bottom margin, its near edge at the handle's x.
        left = p.xPos <= width() / 2 ? p.xPos : p.xPos - tw;
        top = p.yPos <= graphHeight() / 2 - 1 ? kTextGap : graphHeight() - kTextGap - th;
    }
    painter.drawText(QRect(left, top, tw + 1, th + 1), 0, text);
}

void CGraphEdit::createValueText(const GraphPoint& p, QString& text) {
    if (!memApi)
        return;
    // An axis with a single possible value has nothing to tell and is left out. With both axes
    // variable the text is the x value, a comma and the y value; the y value stands alone when x
    // is fixed or unbound.
    if (p.xMin != p.xMax && notifierBound(p.xNotifier)) {
        text = ControlBinding::displayText(*p.xNotifier, p.xTableId, p.xValue);
        if (p.yMin != p.yMax && notifierBound(p.yNotifier))
            text +=
                QLatin1Char(',') + ControlBinding::displayText(*p.yNotifier, p.yTableId, p.yValue);
    } else if (notifierBound(p.yNotifier)) {
        text += ControlBinding::displayText(*p.yNotifier, p.yTableId, p.yValue);
    }
}

int CGraphEdit::findPoint(int x, int y) const {
    int found = -1;
    for (int k = 0; k < static_cast<int>(pointList.size()); ++k) {
        const GraphPoint& p = pointList[k];
        if (std::abs(p.xPos - x) > kHitReach || std::abs(p.yPos - y) > kHitReach)
            continue;
        // Where handles overlap, the second hit in index order wins, which lets the user pull
        // apart two points lying on each other. With points 0, 1 and 2 in reach the result is 1.
        if (found >= 0)
            return k;
        found = k;
    }
    return found;
}

CGraphEdit::DragModes CGraphEdit::GetAllowedDragModes(GraphPoint& p, int, int) const {
    // A point fixed on both axes also ends here, and its drag then changes nothing.
    if (p.xMin == p.xMax)
        return kDragUpDown;
    if (p.yMin == p.yMax)
        return kDragLeftRight;
    return kDragCross;
}

int CGraphEdit::scaleXPos(const GraphPoint& p, int a, int b) const {
    if (p.xMin == p.xMax)
        return a;
    // Maps the value range linearly onto the pixels a to b. With a = 10, b = 110 and a range of 0
    // to 127, value 64 gives 10 + 6400 / 127 = 60, as the integer division drops the fraction.
    return a + (b - a) * (p.xValue - p.xMin) / (p.xMax - p.xMin);
}

int CGraphEdit::scaleXVal(QPoint pos, const GraphPoint& p, int a, int b) const {
    if (a == b)
        return pos.x();
    // The inverse of scaleXPos, without a clamp: a position outside a to b gives a value outside
    // the range, which the caller has to limit. Equal ends would divide by zero, hence the test
    // above.
    return (b * p.xMin - a * p.xMax + (p.xMax - p.xMin) * pos.x()) / (b - a);
}

void CGraphEdit::calcPoint(GraphPoint& point, QPoint pos) {
    // Both axes measure from the same lastPos, which the caller therefore updates only after this
    // returns.
    movePointOffset(point, pos, true);
    movePointOffset(point, pos, false);
}

void CGraphEdit::movePointOffset(GraphPoint& p, QPoint pos, bool horizontal) {
    int& value = horizontal ? p.xValue : p.yValue;
    const int minimum = horizontal ? p.xMin : p.yMin;
    const int maximum = horizontal ? p.xMax : p.yMax;
    int& offset = horizontal ? overshoot.rx() : overshoot.ry();
    const int at = goodPart(pos, horizontal);
    const int press = goodPart(pressPos, horizontal);
    const bool reversed = p.xDirection == -1;
    // Once the value was carried past an end, the mouse beyond that place keeps it there.
    if (offset != 0) {
        // The offset is measured from the press. With a range of 0 to 127, a press at x 100 on
        // value 120 and a move to 110 ask for 130, so the value stops at 127 and the offset
        // becomes 10. A further move to 115 lies beyond 110 and leaves 127 in place.
        const int limit = press + offset;
        if ((offset > 0 && at > limit) || (offset < 0 && at < limit)) {
            bool toMaximum = horizontal ? offset > 0 : offset < 0;
            if (reversed)
                toMaximum = !toMaximum;
            value = toMaximum ? maximum : minimum;
            return;
        }
    }
    // The movement since the last event, one value unit per pixel. Upward movement raises a y
    // value although the row number falls.
    int moved = horizontal ? (at - lastPos.x()) * p.xDirection : lastPos.y() - at;
    int next = value + moved;
    if (minimum != maximum && (next < minimum || next > maximum)) {
        offset = at - press;
        // The place counts only when the mouse went that way: right (or down) past an end that
        // lies that way.
        const bool wentPositive = offset >= 0, wentNegative = offset <= 0;
        bool keep;
        if (next < minimum)
            keep = horizontal != reversed ? wentNegative : wentPositive;
        else
            keep = horizontal != reversed ? wentPositive : wentNegative;
        // A fast return can cross the opposite end. With a range of 0 to 10 and a press at x 100
        // on value 5, moving to 130 and back to 110 asks for -10, yet the mouse is still right of
        // the press, so no offset is kept.
        if (!keep)
            offset = 0;
    }
    // std::clamp needs its lower bound first, so the ends are sorted. Where they are equal, the
    // value returns to that single one.
    value = std::clamp(next, std::min(minimum, maximum), std::max(minimum, maximum));
    hover = -1;
}

void CGraphEdit::writeDraggedValues(GraphPoint& p) {
    if (!memApi)
        return;
    TMemSilentHelper silence(silentCount, kChanged);
    if (p.xNotifier) {
        p.xNotifier->setValue(p.xValue);
        // Reading back makes the point follow what the notifier reports, which need not be the
        // value just asked for.
        if (notifierBound(p.xNotifier))
            p.xValue = p.xNotifier->getValue();
    }
    if (p.yNotifier) {
        p.yNotifier->setValue(p.yValue);
        if (notifierBound(p.yNotifier))
            p.yValue = p.yNotifier->getValue();
    }
}

void CGraphEdit::showOwnCursor() {
    // Override cursors form a stack in Qt. Removing the last one before setting another keeps the
    // graph from piling them up, and the arrow is shown by having no override of its own.
    QApplication::restoreOverrideCursor();
    if (cursor.shape() != Qt::ArrowCursor)
        QApplication::setOverrideCursor(cursor);
}

void CGraphEdit::mousePressEvent(QMouseEvent* e) {
    if (!isEditable())
        return;
    const QPoint pos = e->position().toPoint();
    // The shift serves only the hit test. Press and last positions stay unshifted, since a drag
    // uses differences between them.
    const QPoint at = pos + kPointerShift;
    grabbed = findPoint(at.x(), at.y());
    if (grabbed >= 0) {
        lastPos = pressPos = pos;
        dragging = true;
        mouseCursorKind();
    }
    showOwnCursor();
    redraw();
}

void CGraphEdit::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (dragging && grabbed >= 0 && grabbed < static_cast<int>(pointList.size())) {
        GraphPoint& p = pointList[grabbed];
        calcPoint(p, pos);
        lastPos = pos;
        writeDraggedValues(p);
        hover = -1;
        showInformation();
        redraw();
        refreshDragCursor();
        checkHandleValue();
        return;
    }
    dragging = false;
    const QPoint at = pos + kPointerShift;
    const int k = findPoint(at.x(), at.y());
    if (k < 0) {
        cursor.setShape(Qt::ArrowCursor);
        if (hover >= 0) {
            hover = -1;
            redraw();
        }
        hideInformation();
    } else {
        if (k != hover) {
            hover = k;
            redraw();
            showInformation();
        }
        cursor.setShape(Qt::PointingHandCursor);
    }
    // Comparing shapes first avoids replacing the override cursor on every mouse move.
    const QCursor* shown = QApplication::overrideCursor();
    if (!shown || shown->shape() != cursor.shape())
        showOwnCursor();
    checkHandleValue();
}

void CGraphEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (dragging) {
        dragging = false;
        // Cleared before the event is passed on, so that mouseMoveEvent takes its hover branch and
        // finds the point now under the mouse.
        grabbed = -1;
        mouseMoveEvent(e);
        overshoot = QPoint(0, 0);
    }
    redraw();
}

void CGraphEdit::leaveEvent(QEvent* e) {
    // A drag may go on outside the widget, so the grabbed point, its cursor and its information
    // stay.
    if (grabbed >= 0)
        return;
    hover = -1;
    redraw();
    cursor = QCursor(Qt::ArrowCursor);
    QApplication::restoreOverrideCursor();
    QWidget::leaveEvent(e);
    hideInformation();
}

void CGraphEdit::focusOutEvent(QFocusEvent* e) {
    if (grabbed >= 0 || hover >= 0) {
        // With no point grabbed, the next mouse move clears the dragging flag as well.
        grabbed = hover = -1;
        redraw();
        cursor = QCursor(Qt::ArrowCursor);
        QApplication::restoreOverrideCursor();
    }
    QWidget::focusOutEvent(e);
}

int CGraphEdit::getLRCursorPixmapIndex() const {
    if (grabbed < 0 || grabbed >= static_cast<int>(pointList.size()))
        return 0;
    const GraphPoint& p = pointList[grabbed];
    // Cell 1 stands for the right-hand stop and cell 2 for the left-hand one. When moving right
    // lowers the value, the maximum is reached on the left, so the two swap; 0 means free both
    // ways.
    const int atMax = p.xDirection == -1 ? 2 : 1;
    if (p.xValue == p.xMax)
        return atMax;
    if (p.xValue == p.xMin)
        return 3 - atMax;
    return 0;
}

int CGraphEdit::getUpDownCursorPixmapIndex() const {
    if (grabbed < 0 || grabbed >= static_cast<int>(pointList.size()))
        return 0;
    const GraphPoint& p = pointList[grabbed];
    if (p.yValue == p.yMax)
        return 1;
    if (p.yValue == p.yMin)
        return 2;
    return 0;
}

int CGraphEdit::getCrossCursorPixmapIndex() const {
    if (grabbed < 0 || grabbed >= static_cast<int>(pointList.size()))
        return 0;
    const GraphPoint& p = pointList[grabbed];
    // Each direction still open adds a bit: 1 down, 2 towards the x maximum, 4 towards the x
    // minimum, 8 up. A point free all round gives 15; one at its x minimum and y maximum gives 1 +
    // 2 = 3.
    return (p.yValue != p.yMin ? 1 : 0) + (p.xValue != p.xMax ? 2 : 0) +
           (p.xValue != p.xMin ? 4 : 0) + (p.yValue != p.yMax ? 8 : 0);
}

int CGraphEdit::getCursorPixmapIndex(DragModes mode) const {
    switch (mode) {
    case kDragCross:
        return getCrossCursorPixmapIndex();
    case kDragLeftRight:
        return getLRCursorPixmapIndex();
    case kDragUpDown:
        return getUpDownCursorPixmapIndex();
    }
    return 0;
}

void CGraphEdit::setMouseStatus(const QPixmap& pixmap, int count, DragModes mode) {
    if (count <= 0 || pixmap.isNull()) {
        QApplication::restoreOverrideCursor();
        return;
    }
    // The cells lie one below another at equal height. In a pixmap 96 high with 3 cells, index 1
    // takes rows 32 to 63, and the cursor's hot spot is the middle of that cell.
    const int h = pixmap.height() / count;
    cursorCell = getCursorPixmapIndex(mode);
    const QPixmap cell = pixmap.copy(0, cursorCell * h, pixmap.width(), h);
    if (!cell.isNull())
        cursor = QCursor(cell, cell.width() / 2, cell.height() / 2);
}

void CGraphEdit::mouseCursorKind() {
    if (grabbed < 0 || grabbed >= static_cast<int>(pointList.size()))
        return;
    switch (GetAllowedDragModes(pointList[grabbed], 0, 0)) {
    case kDragCross:
        setMouseStatus(crossCursorPixmap, crossCursorPixmapCount, kDragCross);
        break;
    case kDragLeftRight:
        setMouseStatus(lrCursorPixmap, lrCursorPixmapCount, kDragLeftRight);
        break;
    case kDragUpDown:
        setMouseStatus(upDownCursorPixmap, upDownCursorPixmapCount, kDragUpDown);
        break;
    }
}

void CGraphEdit::refreshDragCursor() {
    const QCursor* shown = QApplication::overrideCursor();
    if (shown && shown->shape() == cursor.shape()) {
        if (cursor.shape() != Qt::BitmapCursor || grabbed < 0 ||
            grabbed >= static_cast<int>(pointList.size()))
            return;
        // Pixmap cursors share one shape, so the cell number tells whether the picture must
        // change, as when a value reaches or leaves an end of its range.
        if (getCursorPixmapIndex(GetAllowedDragModes(pointList[grabbed], 0, 0)) == cursorCell)
            return;
    }
    mouseCursorKind();
    showOwnCursor();
}
