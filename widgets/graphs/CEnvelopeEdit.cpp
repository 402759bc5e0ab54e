/*
 * Maps a flat list of parameter notifiers to a chain of draggable points and draws the envelope
 * they make. buildPoints decides which notifier drives which axis of a point, UpdatePoints turns
 * the values into pixels by laying the times end to end, and DrawLines joins the resulting
 * positions. getAddressList applies the mapping of buildPoints in reverse, so a change to the list
 * order has to be made in both. For the amplitude graphs a separate switch notifier can change the
 * type at run time, which rebuilds the points.
 */
#include "widgets/graphs/CEnvelopeEdit.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

// The point after which the sustain segment lies.
constexpr std::size_t kSustainPoint = 3;
constexpr int kStartX = 2;
const QColor kDisabledArea(128, 128, 128, 255);

CGraphEdit::GraphPoint pointOf(CSimpleNotifier_vst_rack_qx* x, CSimpleNotifier_vst_rack_qx* y) {
    CGraphEdit::GraphPoint point;
    point.xNotifier = x;
    point.yNotifier = y;
    return point;
}

} // namespace

CEnvelopeEdit::CEnvelopeEdit(QWidget* parent, const char* name)
    : CGraphEdit(parent, name ? name : "CEnvelopeEdit") {}

// The type in force at the call decides how the text is split, so an amplitude type has to be set
// before its addresses for the last one to be taken as the switch.
void CEnvelopeEdit::setNamedAddress(const QString& text) {
    if (!isAmplitude()) {
        CGraphEdit::setNamedAddress(text);
        return;
    }
    QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A kind notifier left behind would go on switching the graph for its old address.
    delete kind.data();
    kind = nullptr;
    if (!parts.isEmpty()) {
        kind = new CSimpleNotifier_vst_rack_qx(this);
        // Connected before the address is set, so that a value reported during binding already
        // reaches the slot.
        connect(kind, &CSimpleNotifier_vst_rack_qx::valueChanged, this,
                &CEnvelopeEdit::setAmplituedKind);
        kind->setNamedAddress(parts.takeLast());
        kind->setAlwaysUpdate(true);
    }
    CGraphEdit::setNamedAddress(parts.join(QLatin1Char(';')));
}

// With a switch bound, asking for either amplitude type gives the one the switch stands for:
// kAmplitudeHalfDamper requested while its value is 0 yields kAmplitude. Any other request
// rebuilds the points even if the type stays the same.
void CEnvelopeEdit::setEnvelopeType(EnvType envelope) {
    if (kind && (envelope == kAmplitude || envelope == kAmplitudeHalfDamper)) {
        const EnvType chosen = kind->getValue() == 0 ? kAmplitude : kAmplitudeHalfDamper;
        if (chosen != type)
            switchTo(chosen);
        return;
    }
    switchTo(envelope);
}

void CEnvelopeEdit::setAmplituedKind(int value) {
    const EnvType chosen = value == 0 ? kAmplitude : kAmplitudeHalfDamper;
    if (chosen != type)
        switchTo(chosen);
}

void CEnvelopeEdit::switchTo(EnvType envelope) {
    type = envelope;
    buildPoints();
}

void CEnvelopeEdit::polish() {
    CGraphEdit::polish();
    buildPoints();
}

void CEnvelopeEdit::buildPoints() {
    ClearPoints();
    const QList<CSimpleNotifier_vst_rack_qx*> n = getSimpleNotifireList();
    const qsizetype count = n.size();
    switch (type) {
    case kPitch:
    case kFilter:
        // Entries come as time, level pairs, so ten notifiers give five points; an odd one at the
        // end is left out.
        for (qsizetype k = 0; 2 * k + 1 < count; ++k)
            AddPoint(pointOf(n[2 * k], n[2 * k + 1]));
        break;
    case kAmplitude:
    case kAmplitudeHalfDamper: {
        CSimpleNotifier_vst_rack_qx* time = nullptr;
        // The order is the initial level, then time and level in turn, then the release time. With
        // nine entries the points are (none, 0), (1, 2), (3, 4), (5, 6) and (7, none); entry 8,
        // the sustain time, is added below for the half-damper type only.
        for (qsizetype i = 0; i <= count - 2; ++i) {
            if (i % 2 == 0) {
                AddPoint(pointOf(i == 0 ? nullptr : time, n[i]));
            } else {
                time = n[i];
                if (i == count - 2)
                    AddPoint(pointOf(n[i], nullptr));
            }
        }
        if (type == kAmplitudeHalfDamper && count >= 1)
            AddPoint(pointOf(n[count - 1], nullptr));
        break;
    }
    case kDrumAmplitude:
        // Attack and decay 2 have no level notifier here; UpdatePoints pins their heights to the
        // top and the bottom.
        if (count >= 6) {
            AddPoint(pointOf(n[1], nullptr));
            AddPoint(pointOf(n[3], n[4]));
            AddPoint(pointOf(n[5], nullptr));
        }
        break;
    }
    connectMemAPI();
    redraw();
}

void CEnvelopeEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        redraw();
    CGraphEdit::changeEvent(event);
}

int CEnvelopeEdit::segmentWidth() const {
    return type == kPitch || type == kFilter ? kPitchFilterSegment : kAmplitudeSegment;
}

void CEnvelopeEdit::UpdatePoints(PointList& list) {
    const int h = graphHeight();
    const int segment = segmentWidth();
    int run = kStartX;
    int sustainEnd = kStartX;
    for (std::size_t i = 0; i < list.size(); ++i) {
        GraphPoint& p = list[i];
        p.xPos = run + scaleXPos(p, 0, segment);
        // An empty range would divide by zero, so such a point sits on the bottom line. Otherwise
        // the level spans rows h - 4 up to 2: with h = 100, value 64 of 0 to 127 gives 96 - 47 =
        // 49.
        if (p.yMin == p.yMax)
            p.yPos = h - 4;
        else
            p.yPos = h - 4 -
                     static_cast<int>(std::floor(static_cast<double>(h - 6) * (p.yValue - p.yMin) /
                                                 (p.yMax - p.yMin)));
        if (type == kDrumAmplitude && i == 0)
            p.yPos = 2;
        if (type == kDrumAmplitude && i == 2)
            p.yPos = h - 4;
        // The first amplitude point carries a level but no time, so it stays on the left edge.
        if (isAmplitude() && i == 0)
            p.xPos = kStartX;
        run = p.xPos;
        // The sustain segment has a fixed width and no parameter. If point 3 lies at x = 150, the
        // release starts at 195.
        if (i == kSustainPoint) {
            run += kSustainSegment;
            sustainEnd = run;
        }
        // The sustain time starts where the release starts.
        if (type == kAmplitudeHalfDamper && i == 4) {
            p.yPos = h - 4;
            run = sustainEnd;
        }
    }
}

void CEnvelopeEdit::DrawLines(QPainter& painter, PointList& list) {
    // The code below reads the first and last points without further checks.
    if (list.empty())
        return;
    const int h = graphHeight();
    QPoint start;
    std::size_t first = 0;
    if (isAmplitude()) {
        start = QPoint(list[0].xPos, list[0].yPos);
        first = 1;
    } else if (type == kPitch || type == kFilter) {
        // The first segment is level, at the height of point 0, because the hold time passes at
        // the hold level.
        start = QPoint(kStartX, list[0].yPos);
    } else {
        start = QPoint(kStartX, h - 4);
    }
    const auto at = [&](std::size_t i) { return QPoint(list[i].xPos, list[i].yPos); };
    // Reads point 3, so it may be called only where the list is known to reach that far.
    const auto sustainEnd = [&] { return at(kSustainPoint) + QPoint(kSustainSegment, 0); };

    if (type == kAmplitudeHalfDamper && list.size() >= 6) {
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        QColor area = lineColour();
        area.setAlpha(alpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEditable() ? area : kDisabledArea);
        // The area lies between the release line and the sustain time line, which both leave the
        // end of the sustain segment.
        const QPoint triangle[3] = {sustainEnd(), at(4), at(5)};
        painter.drawPolygon(triangle, 3);
        painter.setPen(pen);
        painter.setBrush(brush);
    }

    const GraphPoint& last = list.back();
    // With decay 2 at its maximum the drum envelope does not fall: its last segment is skipped and
    // the level of the point before runs on to the right edge.
    const bool drumHeld = type == kDrumAmplitude && list.size() > 1 && last.xValue == last.xMax;
    for (std::size_t i = first; i < list.size(); ++i) {
        if (drumHeld && i == 2)
            break;
        painter.drawLine(start, at(i));
        if (i == kSustainPoint) {
            painter.drawLine(at(i), sustainEnd());
            start = sustainEnd();
        } else if (type == kAmplitudeHalfDamper && i == 4) {
            // Goes back to the sustain end, so that the line to point 5 starts there and not at
            // the end of the release.
            start = sustainEnd();
        } else {
            start = at(i);
        }
    }
    if (type == kPitch || type == kFilter)
        painter.drawLine(at(list.size() - 1), QPoint(width(), last.yPos));
    if (drumHeld)
        painter.drawLine(at(list.size() - 2), QPoint(width(), list[list.size() - 2].yPos));
}

QList<IMemAPI::TSingleAddress*> CEnvelopeEdit::getAddressList() {
    if (!memApi || !connected || !memAPIReady())
        return {};
    const int point = hover >= 0 ? hover : grabbed;
    if (point < 0 || point >= static_cast<int>(pointList.size()))
        return {};
    const QList<CSimpleNotifier_vst_rack_qx*> n = getSimpleNotifireList();
    QList<IMemAPI::TSingleAddress*> addresses;
    const auto add = [&](qsizetype k) {
        if (k >= 0 && k < n.size() && n[k])
            addresses.append(&n[k]->address);
    };
    const qsizetype i = point;
    switch (type) {
    case kAmplitude:
    case kAmplitudeHalfDamper:
        if (i == 0) {
            add(0);
        } else if (i <= 3) {
            if (2 * i < n.size()) {
                add(2 * i - 1);
                add(2 * i);
            }
        } else {
            // Point 4 is the release at entry 7 and point 5 the sustain time at entry 8; add
            // ignores an index past the end of the list.
            add(i + 3);
        }
        break;
    case kDrumAmplitude:
        if (i == 0) {
            add(1);
        } else if (i == 1) {
            if (n.size() >= 5) {
                add(3);
                add(4);
            }
        } else {
            add(5);
        }
        break;
    default:
        if (2 * i + 1 < n.size()) {
            add(2 * i);
            add(2 * i + 1);
        }
        break;
    }
    return addresses;
}
