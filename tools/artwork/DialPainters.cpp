// Knobs, sliders, meters and lamps: strips whose frames run from the minimum to the maximum.
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"

#include <QtMath>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Artwork::Painters {

using namespace Drawing;
namespace P = Palette;

namespace {

int intArg(const QStringList& a, int index) {
    bool ok = false;
    const int v = a.value(index).toInt(&ok);
    if (!ok) {
        throw std::invalid_argument("expected a number in: " + a.join(' ').toStdString());
    }
    return v;
}

// Angle in degrees measured clockwise from straight up, as a point on a circle.
QPointF onCircle(const QPointF& c, double radius, double degrees) {
    const double rad = qDegreesToRadians(degrees);
    return QPointF(c.x() + radius * std::sin(rad), c.y() - radius * std::cos(rad));
}

// Qt's arcs run counter-clockwise from three o'clock in 1/16 degrees.
int qtAngle(double degreesFromTop) {
    return qRound((90.0 - degreesFromTop) * 16);
}

struct DialStyle {
    double from = -150;
    double to = 150;
    bool centre = false;
    bool indicator = false;
    bool crisp = false;
    QRect band; // a band kept plain for text drawn at run time
};

DialStyle dialStyle(const ImageSpec& spec) {
    const QStringList a = args(spec);
    DialStyle s;
    s.from = intArg(a, 0);
    s.to = intArg(a, 1);
    s.centre = a.value(2) == "centre";
    s.indicator = a.contains("indicator");
    s.crisp = a.contains("crisp");
    const int band = a.indexOf("band");
    if (band >= 0) {
        s.band = QRect(intArg(a, band + 1), intArg(a, band + 2), intArg(a, band + 3),
                       intArg(a, band + 4));
    }
    return s;
}

void drawDial(QPainter& p, const QRectF& face, const DialStyle& s, double t, bool disabled) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = face.center();
    const double radius = face.width() / 2;
    const double ring = qMax(1.5, radius * 0.16);
    const QRectF arcRect =
        face.adjusted(ring / 2 + 0.5, ring / 2 + 0.5, -ring / 2 - 0.5, -ring / 2 - 0.5);
    const double value = s.from + (s.to - s.from) * t;
    const QColor accent = disabled ? P::Disabled : P::Value;

    // Scale track over the whole arc.
    p.setPen(QPen(QColor(70, 70, 70), ring, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arcRect, qtAngle(s.from), qtAngle(s.to) - qtAngle(s.from));
    // Value arc from the origin (the left end, or the top for a centred scale).
    if (!s.indicator) {
        const double origin = s.centre ? 0.0 : s.from;
        p.setPen(QPen(accent, ring, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(arcRect, qtAngle(origin), qtAngle(value) - qtAngle(origin));
    }
    // Knob body and pointer. A dial with hard edges sets its body against the ring: the
    // half-pixel of ground between them would come out as specks of ground in the ring.
    const double inset = ring + (s.crisp ? 0.5 : 1.5);
    const QRectF body = face.adjusted(inset, inset, -inset, -inset);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(disabled ? QColor(60, 60, 60) : QColor(88, 88, 92));
    p.drawEllipse(body);
    const double inner = body.width() / 2;
    p.setPen(QPen(disabled ? P::Caption : P::White, qMax(1.0, inner * 0.22), Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(onCircle(c, inner * 0.25, value), onCircle(c, inner * 0.95, value));
    if (s.indicator) {
        const QPointF dot = onCircle(c, radius - ring / 2 - 0.5, value);
        p.setPen(Qt::NoPen);
        p.setBrush(disabled ? P::Caption : P::Accent);
        p.drawEllipse(dot, ring * 0.7, ring * 0.7);
    }
}

// Every pixel either wholly the dial's or wholly the ground's. A dial drawn for the dark panels
// blends its ring's soft edge into dark grey; over the effect panel's light cells those same
// half-covered pixels read as a speckled grey halo round the knob.
void hardenEdges(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0 || a == 255)
                continue;
            line[x] = a < 128
                          ? 0u
                          : qRgba(qMin(255, qRed(px) * 255 / a), qMin(255, qGreen(px) * 255 / a),
                                  qMin(255, qBlue(px) * 255 / a), 255);
        }
    }
}

} // namespace

QImage dial(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const DialStyle s = dialStyle(spec);
    const bool disabled = args(spec).contains("disabled");
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const double t = spec.rows > 1 ? double(row) / (spec.rows - 1) : 0.0;
        QRectF face(r);
        if (!s.band.isNull()) {
            // The enlarged popup: dark disc ground, the band plain for the value text.
            p.fillRect(r, P::PanelDark);
            p.fillRect(s.band.translated(r.topLeft()), P::Field);
            const double size = qMin<double>(r.width() - 8, s.band.top() - 6);
            face = QRectF(r.left() + (r.width() - size) / 2, r.top() + 3, size, size);
        } else {
            const double size = qMin(r.width(), r.height());
            face = QRectF(r.left() + (r.width() - size) / 2, r.top() + (r.height() - size) / 2,
                          size, size);
        }
        drawDial(p, face, s, t, disabled);
    });
    if (s.crisp)
        hardenEdges(image);
    return image;
}

namespace {

// A switch whose positions are words printed beside it (args "aim cx cy d x y0 dy"): a face d
// across centred on (cx, cy) of its frame, its pointer aimed at the word of its position, and a
// mark at the frame's edge (tip at x) on that word's line (y0 + dy per position), so that the
// chosen word reads off the switch without matching a pointer's angle to a list.
struct Aim {
    QPointF centre;
    double diameter = 0;
    int tipX = 0;
    int y0 = 0;
    int dy = 0;
    int lineOf(int row) const { return qMax(2, y0 + dy * row); } // whole inside the frame
    double degreesTo(int row) const {
        return qRadiansToDegrees(std::atan2(tipX - centre.x(), centre.y() - lineOf(row)));
    }
};

QImage aimedRotary(const ImageSpec& spec, DialStyle s, const Aim& aim) {
    QImage image = blankImage(spec);
    s.from = aim.degreesTo(0);
    s.to = aim.degreesTo(spec.rows - 1);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const double t = spec.rows > 1 ? (aim.degreesTo(row) - s.from) / (s.to - s.from) : 0.0;
        const QRectF face(r.left() + aim.centre.x() - aim.diameter / 2,
                          r.top() + aim.centre.y() - aim.diameter / 2, aim.diameter, aim.diameter);
        drawDial(p, face, s, t, false);
        const QPointF tip(r.left() + aim.tipX + 0.5, r.top() + aim.lineOf(row) + 0.5);
        const QPointF mark[] = {tip + QPointF(-4, -2.5), tip, tip + QPointF(-4, 2.5)};
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(P::Accent);
        p.drawPolygon(mark, 3);
    });
    return image;
}

} // namespace

QImage rotary(const ImageSpec& spec) {
    DialStyle s = dialStyle(spec);
    s.indicator = true;
    const QStringList a = args(spec);
    const int aim = a.indexOf("aim");
    if (aim >= 0)
        return aimedRotary(spec, s,
                           {QPointF(intArg(a, aim + 1), intArg(a, aim + 2)),
                            double(intArg(a, aim + 3)), intArg(a, aim + 4), intArg(a, aim + 5),
                            intArg(a, aim + 6)});
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const double t = spec.rows > 1 ? double(row) / (spec.rows - 1) : 0.0;
        const double size = qMin(r.width(), r.height());
        drawDial(p,
                 QRectF(r.left() + (r.width() - size) / 2, r.top() + (r.height() - size) / 2, size,
                        size),
                 s, t, false);
    });
    return image;
}

QImage fader(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const double t = spec.rows > 1 ? double(row) / (spec.rows - 1) : 0.0;
        p.fillRect(r, P::Field);
        const QRect track = r.adjusted(1, 2, -1, -2);
        p.fillRect(track, QColor(40, 40, 40));
        const int fill = qRound(t * (track.width() - 3));
        p.fillRect(QRect(track.left(), track.top(), fill, track.height()), P::Value);
        p.fillRect(QRect(track.left() + fill, r.top(), 3, r.height()), P::White);
    });
    return image;
}

QImage thumb(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const bool disabled = args(spec).contains("dis");
    const bool horizontalLine = args(spec).contains("v");
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int) {
        bevel(p, r, disabled ? QColor(70, 70, 70) : QColor(170, 170, 170), false);
        const QColor line = disabled ? P::Caption : P::Accent;
        if (horizontalLine) {
            p.fillRect(QRect(r.left() + 1, r.center().y(), r.width() - 2, 1), line);
        } else {
            p.fillRect(QRect(r.center().x(), r.top() + 1, 1, r.height() - 2), line);
        }
    });
    return image;
}

QImage scroll(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QString part = args(spec).value(0);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const QColor handle(96, 96, 100);
        if (part == "up" || part == "down") {
            bevel(p, r, row == 1 ? P::Accent : P::PanelDark, row == 1);
            arrow(p, r.adjusted(2, 1, -2, -1), part == "up" ? Direction::Up : Direction::Down,
                  row == 1 ? P::PanelDark : P::Caption);
        } else if (part == "folderup" || part == "folderdown") {
            // The buttons that jump to the list's previous or next folder stand right beside the
            // scroll bar's own line arrows: an arrow under (or over) a bar, as a jump to an end
            // is drawn, so that the pair does not read as one arrow drawn twice.
            const bool up = part == "folderup";
            const QColor ink = row == 1 ? P::PanelDark : P::Caption;
            bevel(p, r, row == 1 ? P::Accent : P::PanelDark, row == 1);
            // The bar two pixels in from the cell's end, the arrow's tip two under (or over) it.
            const int cx = r.left() + r.width() / 2;
            const int half = (r.width() - 4) / 2;
            const int bar = up ? r.top() + 2 : r.bottom() - 2;
            const int step = up ? 1 : -1;
            p.fillRect(QRect(cx - half, bar, 2 * half + 1, 1), ink);
            QPolygon head;
            head << QPoint(cx, bar + 2 * step) << QPoint(cx - half, bar + (2 + half) * step)
                 << QPoint(cx + half, bar + (2 + half) * step);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPolygon(head);
            p.restore();
        } else if (part == "capup" || part == "capdown") {
            p.fillRect(r, P::Field);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(handle);
            const QRectF round =
                part == "capup"
                    ? QRectF(r.left() + 1, r.top(), r.width() - 2, r.height() * 2)
                    : QRectF(r.left() + 1, r.top() - r.height(), r.width() - 2, r.height() * 2);
            p.drawRoundedRect(round, 4, 4);
        } else if (part == "grip") {
            p.fillRect(r, P::Field);
            p.fillRect(r.adjusted(1, 0, -1, 0), handle);
            for (int i = -1; i <= 1; ++i) {
                p.fillRect(QRect(r.left() + 3, r.center().y() + 3 * i, r.width() - 6, 1),
                           P::Caption);
            }
        } else if (part == "gap") {
            p.fillRect(r, P::Field);
            p.fillRect(r.adjusted(1, 0, -1, 0), handle);
        } else {
            throw std::invalid_argument("unknown scroll-bar part: " + part.toStdString());
        }
    });
    return image;
}

namespace {

// The edit-flag lamps' letters, 5 by 5, one row of five pixels a string: the page's four
// flags stand in one row and tell themselves apart by their letters, not only by colour.
struct LampLetter {
    char letter;
    const char* rows[5];
};
constexpr LampLetter kLampLetters[] = {
    {'V', {"#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'G', {".###.", "#....", "#.###", "#...#", ".###."}},
    {'F', {"#####", "#....", "####.", "#....", "#...."}},
};

// A lit square lamp with its letter in dark ink.
void letteredLamp(QPainter& p, const QRect& r, const QColor& lit, char letter) {
    p.fillRect(r, lit);
    p.setPen(P::Field);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    for (const LampLetter& l : kLampLetters) {
        if (l.letter != letter)
            continue;
        const QPoint origin(r.left() + (r.width() - 5) / 2, r.top() + (r.height() - 5) / 2);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (l.rows[y][x] == '#')
                    p.fillRect(QRect(origin + QPoint(x, y), QSize(1, 1)), P::PanelDark);
        return;
    }
    throw std::invalid_argument(std::string("no lamp letter ") + letter);
}

} // namespace

QImage led(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QColor lit = args(spec).isEmpty() ? P::Lit : P::colour(args(spec).value(0));
    // A second argument: the letter a one-row lamp carries.
    if (spec.rows == 1 && args(spec).size() > 1) {
        QPainter p(&image);
        letteredLamp(p, image.rect(), lit, args(spec).value(1).toLatin1().at(0));
        return image;
    }
    // One row: the lit LED alone (shown while set). Two rows: off above on. More rows: the
    // levels of a dimmable LED, off at the top to fully lit at the bottom.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        if (spec.rows <= 2) {
            lamp(p, r, spec.rows == 1 || row == 1, lit);
            return;
        }
        const double t = double(row) / (spec.rows - 1);
        const QColor off = P::Unlit;
        const QColor level = QColor::fromRgbF(off.redF() + (lit.redF() - off.redF()) * t,
                                              off.greenF() + (lit.greenF() - off.greenF()) * t,
                                              off.blueF() + (lit.blueF() - off.blueF()) * t);
        lamp(p, r, row > 0, level);
    });
    return image;
}

QImage ledMeter(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const double t = spec.rows > 1 ? double(row) / (spec.rows - 1) : 0.0;
        const QColor c = QColor::fromRgbF(0.25 + 0.75 * t, 0.1 + 0.3 * t, 0.05);
        p.fillRect(r, P::Field);
        lamp(p, r, row > 0, c);
    });
    return image;
}

QImage needle(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    // The scale is printed on the panel under the meter: the frames carry only the needle.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const double t = spec.rows > 1 ? double(row) / (spec.rows - 1) : 0.0;
        const QPointF pivot(r.left() + r.width() / 2.0, r.bottom() + 0.5);
        const double angle = -50 + 100 * t;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(P::Accent, 1.2));
        p.drawLine(onCircle(pivot, 6, angle), onCircle(pivot, r.height() - 3, angle));
        p.setPen(Qt::NoPen);
        p.setBrush(P::White);
        p.drawEllipse(pivot, 3, 3);
    });
    return image;
}

} // namespace Artwork::Painters
