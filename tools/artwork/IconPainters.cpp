// Icons, drag cursors and the parts composed over the routing diagram and the EQ curves.
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"

#include <stdexcept>

namespace Artwork::Painters {

using namespace Drawing;
namespace P = Palette;

QImage folder(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    // Index = (open ? 1 : 0) + (marked ? 2 : 0).
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        // Rows 0 to 3 therefore run closed, open, marked closed, marked open; the column plays no
        // part.
        const bool open = row & 1;
        const QColor c = (row & 2) ? P::Info : QColor(200, 160, 60);
        p.fillRect(QRect(r.left() + 1, r.top(), 5, 2), c.darker(130));
        p.fillRect(QRect(r.left() + 1, r.top() + 1, 12, r.height() - 1), c.darker(130));
        // The front covers the darker back from the third pixel down, which leaves a strip of the
        // back visible as the folder's rim.
        if (open) {
            QPolygon front;
            front << QPoint(r.left() + 3, r.top() + 3) << QPoint(r.left() + 14, r.top() + 3)
                  << QPoint(r.left() + 12, r.bottom()) << QPoint(r.left() + 1, r.bottom());
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawPolygon(front);
        } else {
            p.fillRect(QRect(r.left() + 1, r.top() + 3, 12, r.height() - 3), c);
        }
    });
    return image;
}

QImage checkBox(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    // Column 1 while the item holds the cursor, row 1 when checked.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int col, int row) {
        p.fillRect(r, P::Field);
        p.setPen(col == 1 ? P::Info : P::Partition);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the size
        // is cut by one to keep the right and bottom edges inside the clipped cell.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (row == 1) {
            p.setPen(P::Accent);
            // The tick uses fixed offsets from 2 to 6 and does not scale; in a cell under 8 pixels
            // wide it would touch the frame.
            p.drawLine(r.left() + 2, r.top() + 4, r.left() + 3, r.top() + 6);
            p.drawLine(r.left() + 3, r.top() + 6, r.left() + 6, r.top() + 2);
        }
    });
    return image;
}

namespace {

// A rack instrument: a flat box with a row of knobs and a small display.
void instrument(QPainter& p, const QRect& r, const QColor& c) {
    p.fillRect(r, c.darker(250));
    p.setPen(c);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.fillRect(QRect(r.left() + 2, r.top() + 2, r.width() / 3, r.height() - 4), c.darker(140));
    // Knobs are 2 wide at a pitch of 4 and stop short of the frame. With a width of 24 from x = 0
    // the display covers 2 to 9 and the knobs start at 12, 16 and 20.
    for (int x = r.left() + r.width() / 3 + 4; x + 2 < r.right(); x += 4) {
        p.fillRect(QRect(x, r.center().y(), 2, 2), c);
    }
}

// A computer: a screen on a small foot.
void computer(QPainter& p, const QRect& r, const QColor& c) {
    // Three rows are kept below the screen: one for the neck, one left empty, one for the foot.
    const QRect screen(r.left(), r.top(), r.width(), r.height() - 3);
    p.setPen(c);
    // The brush stays set on return. An instrument drawn next in the same colour has its frame
    // filled with this same shade, which matches its own ground.
    p.setBrush(c.darker(250));
    p.drawRect(screen.adjusted(0, 0, -1, -1));
    p.fillRect(QRect(r.center().x() - 2, r.bottom() - 2, 5, 1), c);
    p.fillRect(QRect(r.center().x() - 4, r.bottom(), 9, 1), c);
}

} // namespace

QImage hostIcon(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    QPainter p(&image);
    // The match is on a whole word and is case-sensitive, so "online" would not switch the icon
    // on.
    const bool on = args(spec).contains("on");
    const QRect r = image.rect();
    instrument(p, QRect(1, r.height() / 3, r.width() - 2, r.height() / 3),
               on ? P::Lit : P::Caption);
    // At 7 by 7 the lamp comes out as a plain 5-pixel square, not as a circle.
    lamp(p, QRect(r.width() - 9, 2, 7, 7), on, P::Lit);
    return image;
}

QImage syncIcon(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const bool left = args(spec).contains("left");
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const QColor c = row == 1 ? P::Lit : P::Disabled;
        computer(p, QRect(r.left() + 2, r.top() + 1, 18, r.height() - 2), c);
        instrument(p, QRect(r.right() - 25, r.top() + 5, 24, 8), c);
        // The shaft fills the gap between computer and instrument. In a cell 80 wide the computer
        // covers 2 to 19, the shaft 24 to 51 and the instrument 54 to 77; at a width of 52 or less
        // no shaft remains.
        const QRect shaft(r.left() + 24, r.center().y(), r.width() - 52, 1);
        p.fillRect(shaft, c);
        // The 7-wide box is centred on the end of the shaft that the arrow points from.
        arrow(p, QRect(left ? shaft.left() - 3 : shaft.right() - 3, r.top() + 3, 7, r.height() - 6),
              left ? Direction::Left : Direction::Right, c);
    });
    return image;
}

QImage setArrow(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const bool left = args(spec).contains("left");
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const QColor c = row == 1 ? P::Lit : P::Disabled;
        p.fillRect(QRect(r.left() + 2, r.center().y(), r.width() - 4, 1), c);
        // The box sits flush with the cell's edge, which puts the tip 2 pixels in, just where the
        // line ends, as long as the cell is at least 6 high.
        arrow(p, QRect(left ? r.left() : r.right() - 6, r.top(), 7, r.height()),
              left ? Direction::Left : Direction::Right, c);
    });
    return image;
}

namespace {

// One bit per direction, so a set is their sum. The values also fix the cell order of a "cross"
// strip: cell 5 is 1 + 4, down and left.
enum Way : unsigned { Down = 1, Right = 2, Left = 4, Up = 8 };

// The directions a drag may still go in each cell of a cursor strip.
unsigned cursorWays(const QString& kind, int cell) {
    if (kind == "cross") {
        return unsigned(cell); // the cell index is the 4-bit set
    }
    const bool horizontal = kind == "x" || kind == "lr";
    if (!horizontal && kind != "y" && kind != "updown") {
        // Reached for a row without arguments too, since its kind is then empty.
        throw std::invalid_argument("unknown cursor: " + kind.toStdString());
    }
    const unsigned both = horizontal ? (Left | Right) : (Up | Down);
    const unsigned atMax = horizontal ? Left : Down;
    const unsigned atMin = horizontal ? Right : Up;
    // At the maximum only the way back is open, left or down, and at the minimum the opposite. The
    // three states repeat along the strip: cell 4 is 4 % 3 = 1, the maximum again.
    const unsigned ways[] = {both, atMax, atMin};
    return ways[cell % 3];
}

} // namespace

QImage cursor(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QString kind = args(spec).value(0);
    // The hot spot is the cell centre: a small cross there, an arrow for each open direction.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int col, int row) {
        // Cells count along the rows: with 4 columns, row 2 and column 1 give cell 9, which for
        // "cross" is 8 + 1, up and down.
        const unsigned ways = cursorWays(kind, row * spec.cols + col);
        const QPoint c = r.center();
        const int reach = r.width() / 2 - 1;
        auto draw = [&](const QColor& colour, int grow) {
            p.fillRect(QRect(c.x() - 1 - grow, c.y() - 1 - grow, 3 + 2 * grow, 3 + 2 * grow),
                       colour);
            const struct {
                unsigned way;
                Direction d;
                QRect area;
            } arms[] = {
                {Up, Direction::Up, QRect(c.x() - 3, r.top(), 7, reach - 1)},
                {Down, Direction::Down, QRect(c.x() - 3, c.y() + 3, 7, reach - 1)},
                {Left, Direction::Left, QRect(r.left(), c.y() - 3, reach - 1, 7)},
                {Right, Direction::Right, QRect(c.x() + 3, c.y() - 3, reach - 1, 7)},
            };
            for (const auto& arm : arms) {
                if (ways & arm.way) {
                    arrow(p, arm.area.adjusted(-grow, -grow, grow, grow), arm.d, colour);
                }
            }
        };
        // The dark, grown shape must come first, as the white one leaves only a one-pixel rim of
        // it. Growing an arm's box from 7 to 9 across raises the arrow's half base from 3 to 4.
        draw(P::Field, 1);
        draw(P::White, 0);
    });
    return image;
}

QImage eqHandle(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QStringList colours = args(spec);
    // Two rows per band: the handle, then the same handle highlighted.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        // Rows 4 and 5 both take colour 2. A band with no colour listed gives an empty key, which
        // P::colour rejects by throwing.
        const QColor c = P::colour(colours.value(row / 2));
        const bool highlighted = row % 2 == 1;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(highlighted ? P::White : P::Field, 1));
        p.setBrush(c);
        // The highlighted handle is also larger: in an 11-pixel cell its ellipse measures 10
        // across against 8.
        const double inset = highlighted ? 0.5 : 1.5;
        p.drawEllipse(QRectF(r).adjusted(inset, inset, -inset, -inset));
    });
    return image;
}

QImage wire(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    QPainter p(&image);
    // Arguments: a colour key, then polylines of "x,y" points; "/" starts a new line and ">"
    // ends the current line in an arrow head.
    const QStringList a = args(spec);
    const QColor c = P::colour(a.value(0));
    p.setPen(QPen(c, 1));
    QPolygon line;
    auto finish = [&](bool head) {
        // Fewer than two points draw nothing, so a separator right after another one has no
        // effect.
        p.drawPolyline(line);
        if (head && line.size() >= 2) {
            const QPoint end = line.last();
            const QPoint prev = line[line.size() - 2];
            // Horizontal movement wins: a last segment from 0,0 to 5,9 ends in a right arrow.
            const Direction d = end.x() > prev.x()   ? Direction::Right
                                : end.x() < prev.x() ? Direction::Left
                                : end.y() > prev.y() ? Direction::Down
                                                     : Direction::Up;
            arrow(p, QRect(end.x() - 3, end.y() - 3, 7, 7), d, c);
        }
        line.clear();
    };
    // Index 0 is the colour. In "lit 2,5 20,5 > 20,9 30,9" the first line ends at 20,5 in a right
    // arrow and the second is drawn plain by the closing finish.
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] == "/" || a[i] == ">") {
            finish(a[i] == ">");
            continue;
        }
        const QStringList xy = a[i].split(',');
        bool okx = false;
        bool oky = false;
        const int x = xy.value(0).toInt(&okx);
        const int y = xy.value(1).toInt(&oky);
        // value() turns a missing coordinate into a failed conversion, so "3" is rejected here,
        // and the size test catches "3,4,5".
        if (xy.size() != 2 || !okx || !oky) {
            throw std::invalid_argument("bad wire point: " + a[i].toStdString());
        }
        line << QPoint(x, y);
    }
    finish(false);
    return image;
}

} // namespace Artwork::Painters
