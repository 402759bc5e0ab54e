/*
 * Supplies the canvas, the grid walk and the primitive shapes that painters build their images
 * from. A painter asks for a blank image, passes it to forEachCell, and in the callback draws
 * labels, bevels, arrows or lamps into the rectangle it receives. The text fields of the row are
 * split here too, captions at bars and arguments at spaces. Helpers that change the pen, font or
 * brush restore them before returning, so they can be mixed in one cell in any order.
 */
#include "tools/artwork/Drawing.h"

#include "tools/artwork/Palette.h"
#include "utilities/fonts/ProductFonts.h"

#include <QFontMetrics>
#include <QPolygon>

namespace Artwork::Drawing {

QImage blankImage(const ImageSpec& spec) {
    QImage image(spec.width, spec.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the parts a painter leaves
    // alone would show garbage.
    image.fill(Qt::transparent);
    return image;
}

void forEachCell(QImage& image, const ImageSpec& spec,
                 const std::function<void(QPainter&, const QRect&, int, int)>& paint) {
    const QSize cell = cellSize(spec);
    // An image takes one active painter at a time, so the caller must not hold its own QPainter on
    // it during this call.
    QPainter p(&image);
    for (int row = 0; row < spec.rows; ++row) {
        for (int col = 0; col < spec.cols; ++col) {
            const QRect r(col * cell.width(), row * cell.height(), cell.width(), cell.height());
            // Clip, pen, brush and render hints set in one cell are dropped here, so paint starts
            // from the default state in each cell.
            p.save();
            p.setClipRect(r);
            paint(p, r, col, row);
            p.restore();
        }
    }
}

static QStringList split(const char* s) {
    // Splitting an empty string would give a list with one empty entry; returning early keeps "no
    // captions" an empty list.
    if (s == nullptr || *s == '\0') {
        return {};
    }
    // Empty parts are kept so that positions hold: "A||C" gives three captions, the middle one
    // blank.
    return QString::fromUtf8(s).split(QLatin1Char('|'));
}

QStringList captions(const ImageSpec& spec) {
    return split(spec.captions);
}

QStringList args(const ImageSpec& spec) {
    if (spec.args == nullptr || *spec.args == '\0') {
        return {};
    }
    return QString::fromUtf8(spec.args).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString caption(const ImageSpec& spec, int index) {
    const QStringList all = captions(spec);
    if (all.isEmpty()) {
        return QString();
    }
    // all.last() is evaluated even when the index is valid, so the empty list has to be handled
    // first. A negative index also yields the last caption.
    return all.value(index, all.last());
}

void label(QPainter& p, const QRect& r, const QString& s, const QColor& c, Qt::Alignment align,
           const QString& family) {
    QStringList families;
    if (!family.isEmpty()) {
        families << family;
    } else {
        families << ProductFonts::Font10 << ProductFonts::Font8 << ProductFonts::Font7Reg;
    }
    // Text that fits in no family is still drawn, in the last one tried; a forced family is
    // therefore used whether it fits or not.
    QFont chosen = ProductFonts::pixelFont(families.last());
    for (const QString& f : families) {
        const QFont font = ProductFonts::pixelFont(f);
        const QFontMetrics m(font);
        // One pixel of excess height is accepted: a rectangle 9 high still takes a font whose
        // metrics say 10.
        if (m.horizontalAdvance(s) <= r.width() && m.height() <= r.height() + 1) {
            chosen = font;
            break;
        }
    }
    p.save();
    p.setFont(chosen);
    p.setPen(c);
    p.drawText(r, int(align), s);
    p.restore();
}

void bevel(QPainter& p, const QRect& r, const QColor& face, bool sunken) {
    p.fillRect(r, face);
    const QColor light = face.lighter(170);
    const QColor dark = face.darker(250);
    const QColor top = sunken ? dark : light;
    const QColor bottom = sunken ? light : dark;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), top);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), top);
    // Drawn after the top and left edges, so the bottom-left and top-right corners take the bottom
    // colour.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottom);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottom);
}

void arrow(QPainter& p, const QRect& r, Direction d, const QColor& c) {
    // Half the base, at least 1. In a 7 by 7 rectangle it is 3, so an Up arrow has its tip 1 above
    // the centre and its base 1 below, reaching 3 to either side.
    const int size = qMax(1, qMin(r.width(), r.height()) / 2);
    const QPoint m = r.center();
    QPolygon t;
    switch (d) {
    case Direction::Up:
        t << QPoint(m.x(), m.y() - size / 2) << QPoint(m.x() - size, m.y() + size / 2)
          << QPoint(m.x() + size, m.y() + size / 2);
        break;
    case Direction::Down:
        t << QPoint(m.x(), m.y() + size / 2) << QPoint(m.x() - size, m.y() - size / 2)
          << QPoint(m.x() + size, m.y() - size / 2);
        break;
    case Direction::Left:
        t << QPoint(m.x() - size / 2, m.y()) << QPoint(m.x() + size / 2, m.y() - size)
          << QPoint(m.x() + size / 2, m.y() + size);
        break;
    case Direction::Right:
        t << QPoint(m.x() + size / 2, m.y()) << QPoint(m.x() - size / 2, m.y() - size)
          << QPoint(m.x() - size / 2, m.y() + size);
        break;
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(t);
    p.restore();
}

void lamp(QPainter& p, const QRect& r, bool on, const QColor& lit) {
    const int d = qMax(3, qMin(r.width(), r.height()) - 2);
    // A 7 by 7 rectangle gives d = 5 and ends here; 8 by 8 gives 6 and is drawn round.
    if (d < 6) {
        // Too small for a round outline: a plain square of light.
        p.fillRect(QRect(r.center().x() - d / 2, r.center().y() - d / 2, d, d),
                   on ? lit : Palette::Unlit);
        return;
    }
    const QRect dot(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Palette::Field, 1));
    p.setBrush(on ? lit : Palette::Unlit);
    // The half-pixel inset keeps the one-pixel outline inside the dot.
    p.drawEllipse(QRectF(dot).adjusted(0.5, 0.5, -0.5, -0.5));
    if (on && d >= 5) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QRectF(dot.left() + d * 0.25, dot.top() + d * 0.2, d * 0.3, d * 0.3));
    }
    p.restore();
}

} // namespace Artwork::Drawing
