// Buttons and switches: each row of a strip is one state of the control.
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"
#include "utilities/fonts/ProductFonts.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <cmath>

namespace Artwork::Painters {

using namespace Drawing;
namespace P = Palette;

namespace {

QColor argColour(const ImageSpec& spec, int index, const QColor& fallback) {
    const QStringList a = args(spec);
    return index < a.size() ? P::colour(a[index]) : fallback;
}

bool hasArg(const ImageSpec& spec, const char* word) {
    return args(spec).contains(QString::fromLatin1(word));
}

// The face of a two-state control: off dark, on lit, pressed orange, disabled grey.
void stateFace(QPainter& p, const QRect& r, int state) {
    switch (state) {
    case 0:
        bevel(p, r, P::PanelDark, false);
        break;
    case 1:
        bevel(p, r, QColor(60, 74, 80), false);
        break;
    case 2:
        bevel(p, r, P::Accent, true);
        break;
    default:
        bevel(p, r, QColor(45, 45, 45), false);
        break;
    }
}

QColor stateText(int state) {
    switch (state) {
    case 0:
        return P::Caption;
    case 1:
        return P::White;
    case 2:
        return P::PanelDark;
    default:
        return P::Disabled;
    }
}

// The size of the lamp that stands left of a switch's word with a pixel of face between them,
// or 0 where even the smallest lamp leaves the word, in the smallest font, too little room.
int lampBesideWords(const QString& words, const QSize& cell) {
    const int width =
        QFontMetrics(ProductFonts::pixelFont(ProductFonts::Font7Reg)).horizontalAdvance(words);
    for (int size = qMin(cell.height() - 2, 9); size >= 5; --size)
        if (width <= cell.width() - size - 4)
            return size;
    return 0;
}

} // namespace

QImage onOff(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        stateFace(p, r, row);
        const QString words = caption(spec, row);
        const bool on = row == 1 || row == 2;
        if (words.isEmpty()) {
            lamp(p, r.adjusted(1, 1, -1, -1), on, P::Lit);
            return;
        }
        // Where no lamp leaves the word room, the word is drawn alone, lit when on.
        const int lampSize = lampBesideWords(words, r.size());
        if (lampSize == 0) {
            label(p, r, words, on ? P::Lit : stateText(row));
            return;
        }
        lamp(p, QRect(r.left() + 2, r.top() + (r.height() - lampSize) / 2, lampSize, lampSize), on,
             P::Lit);
        label(p, r.adjusted(lampSize + 3, 0, -1, 0), words, stateText(row));
    });
    return image;
}

QImage push(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const bool pressed = row % 2 == 1;
        p.fillRect(r, pressed ? P::Accent : P::Field);
        p.setPen(pressed ? P::Accent.lighter(130) : P::Partition);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // Two pixels of the face stay on either side of the word, which takes a smaller font
        // where it would otherwise run into the button's edge.
        label(p, r.adjusted(3, 1, -3, -1), caption(spec, row),
              pressed ? P::PanelDark : QColor(220, 220, 220));
    });
    return image;
}

QImage radio(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const bool checked = row == 1;
        bevel(p, r, checked ? QColor(40, 64, 72) : P::PanelDark, checked);
        const QString words = caption(spec, row);
        const int m = qMin(r.height() - 4, 7);
        const int room = r.width() - m - 5;
        // A caption that leaves no room for the mark beside it is lit itself when checked.
        if (!words.isEmpty() &&
            QFontMetrics(ProductFonts::pixelFont(ProductFonts::Font7Reg)).horizontalAdvance(words) >
                room) {
            label(p, r.adjusted(1, 0, -1, 0), words, checked ? P::Lit : P::Caption);
            return;
        }
        const QRect box(r.left() + 2, r.top() + (r.height() - m) / 2, m, m);
        p.fillRect(box, checked ? P::Lit : P::Unlit);
        // Set from the mark, so that the captions of a column of these start on one line.
        label(p, r.adjusted(m + 4, 0, -1, 0), words, checked ? P::White : P::Caption,
              Qt::AlignLeft | Qt::AlignVCenter);
    });
    return image;
}

QImage mark(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QColor lit = argColour(spec, 0, P::Lit);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const bool on = row % 2 == 1;
        const QRect box = r.adjusted(1, 1, -1, -1);
        p.fillRect(r, P::Field);
        p.fillRect(box, on ? lit : QColor(70, 70, 70));
        p.setPen(on ? lit.lighter(140) : QColor(110, 110, 110));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        const QString words = caption(spec, row);
        if (!words.isEmpty()) {
            label(p, r, words, on ? P::PanelDark : P::Caption, Qt::AlignCenter,
                  ProductFonts::Font7Bold);
        }
    });
    return image;
}

namespace {

// The faces of a setup button, which the editor letters with names in dark letters when up and
// white ones when pressed: light when up (a tint of the information colour when selected), a
// deep orange when pressed. The face reaches the cell's right and bottom edges, where the
// editor's lettering area ends, so that a name shortened to that area keeps its shortening mark
// on the face.
void lightFace(QPainter& p, const QRect& r, bool selected, bool pressed) {
    const QColor face =
        pressed ? QColor(176, 68, 0) : (selected ? QColor(168, 218, 238) : QColor(204, 204, 204));
    p.fillRect(r, face);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), pressed ? face.darker(160) : P::White);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), pressed ? face.darker(160) : P::White);
}

} // namespace

// A tab or a flat button; "left N" leaves its first N columns clear, so that buttons placed
// side by side a few pixels apart still show a gap between their faces; "light" gives it the
// setup buttons' faces (lightFace) and their letters' colours.
QImage tab(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QStringList a = args(spec);
    const int at = a.indexOf(QStringLiteral("left"));
    const int clear = at >= 0 ? a.value(at + 1).toInt() : 0;
    const bool light = a.contains(QStringLiteral("light"));
    forEachCell(image, spec, [&](QPainter& p, const QRect& cell, int col, int row) {
        const QRect r = cell.adjusted(clear, 0, 0, 0);
        const bool selected = col == 1;
        const bool pressed = row == 1;
        if (light) {
            lightFace(p, r, selected, pressed);
            // The setup buttons stand in one block: their words are set in the panel's font,
            // as the names written over them online are, whatever room a short word leaves.
            label(p, r.adjusted(1, 1, 0, 0), caption(spec, col * 2 + row),
                  pressed ? P::White : P::Panel, Qt::AlignCenter, ProductFonts::Font8);
            return;
        }
        const QColor face = pressed ? P::Accent : (selected ? QColor(74, 74, 74) : P::PanelDark);
        bevel(p, r, face, pressed);
        if (selected && !pressed) {
            p.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 2), P::Info);
        }
        label(p, r.adjusted(1, 0, -1, -1), caption(spec, col * 2 + row),
              pressed ? P::PanelDark : (selected ? P::White : P::Caption));
    });
    return image;
}

QImage arrow(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QColor base = argColour(spec, 0, P::Caption);
    const QColor c = hasArg(spec, "dim") ? base.darker(220) : base;
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        // A right-pointing arrow: a shaft and a head; checked fills it, unchecked outlines it.
        const int mid = r.top() + r.height() / 2;
        QPolygon head;
        head << QPoint(r.right(), mid) << QPoint(r.right() - 4, mid - 3)
             << QPoint(r.right() - 4, mid + 3);
        p.setPen(c);
        p.setBrush(row == 1 ? QBrush(c) : QBrush(Qt::NoBrush));
        p.drawPolygon(head);
        p.fillRect(QRect(r.left(), mid - (row == 1 ? 1 : 0), r.width() - 5, row == 1 ? 3 : 1), c);
    });
    return image;
}

namespace {

// One period of an LFO wave as points in a unit square (y up).
QPolygonF waveShape(const QString& shape) {
    QPolygonF w;
    auto square = [&](double duty) {
        w << QPointF(0, 0.5) << QPointF(0, 1) << QPointF(duty, 1) << QPointF(duty, 0)
          << QPointF(1, 0) << QPointF(1, 0.5);
    };
    if (shape == "tri") {
        w << QPointF(0, 0.5) << QPointF(0.25, 1) << QPointF(0.75, 0) << QPointF(1, 0.5);
    } else if (shape == "triplus") {
        w << QPointF(0, 0) << QPointF(0.5, 1) << QPointF(1, 0);
    } else if (shape == "sawup") {
        w << QPointF(0, 0) << QPointF(1, 1) << QPointF(1, 0);
    } else if (shape == "sawdown") {
        w << QPointF(0, 0) << QPointF(0, 1) << QPointF(1, 0);
    } else if (shape == "sq14") {
        square(0.25);
    } else if (shape == "sq13") {
        square(1.0 / 3);
    } else if (shape == "sq") {
        square(0.5);
    } else if (shape == "sq23") {
        square(2.0 / 3);
    } else if (shape == "sq34") {
        square(0.75);
    } else if (shape == "trap") {
        w << QPointF(0, 0) << QPointF(0.2, 1) << QPointF(0.5, 1) << QPointF(0.7, 0)
          << QPointF(1, 0);
    } else if (shape == "sh1" || shape == "sh2") {
        const double levels1[] = {0.6, 0.1, 0.9, 0.3, 0.7};
        const double levels2[] = {0.2, 0.8, 0.5, 1.0, 0.0};
        const double* l = shape == "sh1" ? levels1 : levels2;
        for (int i = 0; i < 5; ++i) {
            w << QPointF(i / 5.0, l[i]) << QPointF((i + 1) / 5.0, l[i]);
        }
    } else if (shape == "user") {
        const double steps[] = {0.5, 0.9, 0.7, 0.2, 0.4, 0.0, 0.6, 1.0};
        for (int i = 0; i < 8; ++i) {
            w << QPointF(i / 8.0, steps[i]) << QPointF((i + 1) / 8.0, steps[i]);
        }
    } else {
        throw std::invalid_argument("unknown wave shape: " + shape.toStdString());
    }
    return w;
}

} // namespace

QImage wave(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QPolygonF shape = waveShape(args(spec).value(0));
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const bool checked = row == 1;
        bevel(p, r, checked ? QColor(40, 64, 72) : P::PanelDark, checked);
        const QRectF area = QRectF(r).adjusted(3, 4, -3, -4);
        QPolygonF w;
        for (const QPointF& pt : shape) {
            w << QPointF(area.left() + pt.x() * area.width(),
                         area.bottom() - pt.y() * area.height());
        }
        p.setPen(QPen(checked ? P::Lit : P::Caption, 1));
        p.drawPolyline(w);
    });
    return image;
}

constexpr int kTreeNodeMargin = 4;

QImage treeNode(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const bool groupSelected = hasArg(spec, "on");
    forEachCell(image, spec, [&](QPainter& p, const QRect& cell, int, int row) {
        // Only the current page is marked: the page a group keeps checked while another group
        // is current looks like the group's other pages, or it would read as a second selection.
        const bool current = row == 1 && groupSelected;
        // The node ends short of the tree pane's edge, where its band would run into the
        // pane's border.
        const QRect r = cell.adjusted(0, 0, -kTreeNodeMargin, 0);
        p.fillRect(r, P::PanelDark);
        if (current) {
            p.fillRect(r.adjusted(0, 1, 0, -1), P::Accent);
        }
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(64, 64, 64));
        label(p, r.adjusted(6, 0, -2, 0), caption(spec, 0),
              current ? P::PanelDark : (groupSelected ? P::White : P::Caption),
              Qt::AlignLeft | Qt::AlignVCenter, ProductFonts::Font8);
    });
    return image;
}

QImage treeTab(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const bool groupSelected = !hasArg(spec, "off");
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        // As with the pages, only the current tab is marked, in dark letters that read on its
        // blue face as the current page's do on its orange one.
        const bool current = row == 1 && groupSelected;
        bevel(p, r, current ? P::Info : P::PanelDark, false);
        label(p, r, caption(spec, 0), current ? P::PanelDark : P::Caption, Qt::AlignCenter,
              ProductFonts::Font7Bold);
    });
    return image;
}

QImage slide(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int col, int row) {
        const bool edit = row == 1;
        bevel(p, r, col == 1 ? P::Accent.darker(150) : P::PanelDark, false);
        const QRect inner = r.adjusted(3, 5, -3, -5);
        const int half = inner.width() / 2;
        arrow(p, QRect(inner.left(), inner.top(), half, inner.height()), Direction::Left,
              edit ? P::Caption : P::Lit);
        arrow(p, QRect(inner.left() + half, inner.top(), inner.width() - half, inner.height()),
              Direction::Right, edit ? P::Lit : P::Caption);
    });
    return image;
}

// A switch of two or three positions shows where it stands: the lit thumb moves along its slot
// from the left position (the first frame) to the right one, under the position names the
// panel prints above it. A lamp that only lights would show two positions alike.
QImage slideSwitch(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        bevel(p, r, P::PanelDark, false);
        p.fillRect(QRect(r.left() + 2, r.center().y() - 1, r.width() - 4, 2), P::Field);
        const int thumb = qMin(r.height() - 2, r.width() / 2);
        const int travel = r.width() - 2 - thumb;
        const int left = r.left() + 1 + (spec.rows > 1 ? travel * row / (spec.rows - 1) : 0);
        lamp(p, QRect(left, r.top() + (r.height() - thumb) / 2, thumb, thumb), true, P::Lit);
    });
    return image;
}

QImage online(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        bevel(p, r, row == 3 ? QColor(80, 80, 80) : P::PanelDark, false);
        const int l = r.height() - 4;
        lamp(p, QRect(r.left() + 3, r.top() + 2, l, l), row != 0, row == 2 ? P::Lit : P::Accent);
        label(p, r.adjusted(l + 6, 0, -2, 0), caption(spec, row == 2 ? 1 : 0),
              row == 2 ? P::Lit : P::Caption, Qt::AlignLeft | Qt::AlignVCenter);
    });
    return image;
}

QImage close(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(P::Partition, 1));
        p.setBrush(row == 1 ? P::Accent : P::PanelDark);
        p.drawEllipse(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(row == 1 ? P::PanelDark : P::White, 2));
        const QRectF x = QRectF(r).adjusted(r.width() * 0.33, r.height() * 0.33, -r.width() * 0.33,
                                            -r.height() * 0.33);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    });
    return image;
}

QImage listArrow(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const Direction d = hasArg(spec, "up") ? Direction::Up : Direction::Down;
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const bool hovered = row == 1;
        p.fillRect(r, hovered ? QColor(60, 60, 60) : P::PanelDark);
        arrow(p, QRect(r.center().x() - 5, r.top(), 11, r.height()), d,
              hovered ? P::Accent : P::Caption);
    });
    return image;
}

namespace {

void spinFace(QPainter& p, const QRect& r, bool open, int lit, Direction first, Direction second,
              bool horizontal) {
    bevel(p, r, P::PanelDark, false);
    if (open) {
        p.setPen(P::Info);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QRect a = horizontal ? QRect(r.left(), r.top(), r.width() / 2, r.height())
                               : QRect(r.left(), r.top(), r.width(), r.height() / 2);
    const QRect b = horizontal
                        ? QRect(a.right() + 1, r.top(), r.width() - a.width(), r.height())
                        : QRect(r.left(), a.bottom() + 1, r.width(), r.height() - a.height());
    arrow(p, a.adjusted(1, 1, -1, -1), first, lit == 1 ? P::Accent : P::Caption);
    arrow(p, b.adjusted(1, 1, -1, -1), second, lit == 2 ? P::Accent : P::Caption);
}

} // namespace

QImage spin(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    // Row 1 lights the upper (increment) half, row 2 the lower one; column 1 while the list is
    // open.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int col, int row) {
        spinFace(p, r, col == 1, row, Direction::Up, Direction::Down, false);
    });
    return image;
}

QImage spinH(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    // Horizontal: the left half steps down, the right half up.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        const int lit = row == 1 ? 2 : (row == 2 ? 1 : 0);
        spinFace(p, r, false, lit, Direction::Left, Direction::Right, true);
    });
    return image;
}

} // namespace Artwork::Painters
