// Pictures of text, highlights and bars.
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"
#include "utilities/fonts/ProductFonts.h"

#include <QPainterPath>

namespace Artwork::Painters {

using namespace Drawing;
namespace P = Palette;

namespace {

QColor colourArg(const ImageSpec& spec, const QColor& fallback) {
    for (const QString& a : args(spec)) {
        if (a != "plate" && a != "curve" && a != "left" && a != "at" && !a.startsWith("font") &&
            !a.front().isDigit()) {
            return P::colour(a);
        }
    }
    return fallback;
}

QString familyArg(const ImageSpec& spec) {
    for (const QString& a : args(spec)) {
        if (a == "font7") {
            return ProductFonts::Font7Bold;
        }
        if (a == "font7reg") {
            return ProductFonts::Font7Reg;
        }
        if (a == "font10") {
            return ProductFonts::Font10;
        }
        if (a == "fontscreen") {
            return ProductFonts::Screen7;
        }
    }
    return QString();
}

} // namespace

QImage header(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    QPainter p(&image);
    const QRect r = image.rect();
    p.fillRect(r, QColor(30, 30, 30));
    p.fillRect(QRect(0, 0, 4, r.height()), P::Accent);
    p.fillRect(QRect(0, r.bottom(), r.width(), 1), P::Partition);
    label(p, r.adjusted(8, 0, 0, 0), caption(spec, 0), P::White, Qt::AlignLeft | Qt::AlignVCenter,
          ProductFonts::Font8);
    return image;
}

namespace {

// A filled rectangle with a one-pixel outline, and a second, inner outline when given.
QImage framedFill(const ImageSpec& spec, const QColor& fill, const QColor& outline,
                  const QColor& inner = QColor()) {
    QImage image = blankImage(spec);
    QPainter p(&image);
    const QRect r = image.rect();
    p.fillRect(r, fill);
    p.setPen(outline);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (inner.isValid()) {
        p.setPen(inner);
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
    return image;
}

} // namespace

QImage bar(const ImageSpec& spec) {
    return framedFill(spec, QColor(3, 148, 208, 72), P::Info);
}

QImage listWindow(const ImageSpec& spec) {
    return framedFill(spec, P::Field, P::Partition, QColor(90, 90, 90));
}

QImage libraryMark(const ImageSpec& spec) {
    return framedFill(spec, QColor(34, 113, 169), P::Flash);
}

QImage glow(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    QPainter p(&image);
    // Rings around the 2-pixel inset button, fading outwards; the button area stays clear.
    const QRect r = image.rect();
    for (int i = 0; i < 2; ++i) {
        QColor c = P::Flash;
        c.setAlpha(i == 0 ? 110 : 255);
        p.setPen(c);
        p.drawRect(r.adjusted(i, i, -1 - i, -1 - i));
    }
    return image;
}

QImage separator(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    QPainter p(&image);
    p.fillRect(QRect(image.width() / 2, 0, 1, image.height()), P::Partition);
    return image;
}

QImage text(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    QPainter p(&image);
    const QRect r = image.rect();
    if (args(spec).contains("plate")) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(P::colour("lock"), 1));
        p.setBrush(QColor(0, 0, 0, 200));
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    // A title stands at the left of its picture, where its line begins; other texts centred. A
    // text "at X Y" has its line's top left corner there: where the caption it takes the place
    // of stands on the background under it.
    const QStringList a = args(spec);
    if (const int at = a.indexOf(QStringLiteral("at")); at >= 0) {
        const QPoint corner(a.value(at + 1).toInt(), a.value(at + 2).toInt());
        Drawing::label(p, r.adjusted(corner.x(), corner.y(), 0, 0), caption(spec, 0),
                       colourArg(spec, P::White), Qt::AlignLeft | Qt::AlignTop, familyArg(spec));
        return image;
    }
    const Qt::Alignment align =
        args(spec).contains("left") ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    Drawing::label(p, r, caption(spec, 0), colourArg(spec, P::White), align, familyArg(spec));
    return image;
}

QImage textStrip(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    // A strip's picture stands at the top-left corner of the display window it shows in: each
    // name is set in from the left and down from the top, so that it keeps off the window's edges.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        Drawing::label(p, r.adjusted(3, 2, 0, 0), caption(spec, row), colourArg(spec, P::White),
                       Qt::AlignLeft | Qt::AlignVCenter, familyArg(spec));
    });
    return image;
}

QImage valueStrip(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const bool curves = args(spec).contains("curve");
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        p.fillRect(r, P::Field);
        p.setPen(P::Partition);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (!curves) {
            Drawing::label(p, r, caption(spec, row), P::Value);
            return;
        }
        // Velocity curves: the output level over the played velocity, one shape per value.
        const double exponents[] = {1.0, 0.45, 2.2, 0.2, 4.0};
        const double e = exponents[row % 5];
        const QRectF area = QRectF(r).adjusted(4, 4, -4, -4);
        QPolygonF curve;
        for (int i = 0; i <= 24; ++i) {
            const double x = i / 24.0;
            curve << QPointF(area.left() + x * area.width(),
                             area.bottom() - std::pow(x, e) * area.height());
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(P::Value, 1.2));
        p.drawPolyline(curve);
    });
    return image;
}

QImage glyphs(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    // Every glyph cell has the display's ground, the space included.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        p.fillRect(r, P::Field);
        Drawing::label(p, r.adjusted(1, 0, 0, 0), caption(spec, row), P::White,
                       Qt::AlignLeft | Qt::AlignTop, ProductFonts::Screen7);
    });
    return image;
}

QImage arpTabs(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const int widths[] = {62, 58, 58, 58, 58};
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        p.fillRect(r, P::Field);
        int x = r.left();
        for (int tab = 0; tab < 5; ++tab) {
            const bool current = tab == row;
            // The strip reaches to a pixel from the page frame's side: the last tab ends two
            // pixels short, on the line of the box under the strip, so that its edge and the
            // frame's do not read as one line drawn twice.
            const int right = x + widths[tab] - (tab == 4 ? 3 : 1);
            QPolygon shape;
            shape << QPoint(x, r.bottom()) << QPoint(x + 5, r.top()) << QPoint(right, r.top())
                  << QPoint(right, r.bottom());
            p.setPen(P::Partition);
            p.setBrush(current ? P::Accent : P::PanelDark);
            p.drawPolygon(shape);
            Drawing::label(p, QRect(x + 5, r.top(), widths[tab] - 6, r.height()),
                           caption(spec, tab), current ? P::PanelDark : P::Caption);
            x += widths[tab];
        }
        // Beyond the last tab the frame the strip lies in shows, as it does beside the box.
        p.fillRect(QRect(QPoint(r.right() - 1, r.top()), r.bottomRight()), P::Panel);
    });
    return image;
}

QImage progress(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    const QColor c = colourArg(spec, P::Info);
    // Only the outline and the words are drawn: the bar's ground and fill show through inside.
    // One line: a second one just inside it reads as the outline drawn twice.
    forEachCell(image, spec, [&](QPainter& p, const QRect& r, int, int row) {
        p.setPen(c);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (row > 0) {
            Drawing::label(p, r.adjusted(4, 4, -4, -4), caption(spec, row - 1), c, Qt::AlignCenter,
                           ProductFonts::Font10);
        }
    });
    return image;
}

QImage alert(const ImageSpec& spec) {
    QImage image = blankImage(spec);
    QPainter p(&image);
    const QRect r = image.rect();
    p.fillRect(r, P::colour("errorground"));
    p.setPen(P::colour("error"));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // The lettering stands out of the dark red at better than 4.5:1, so it reads at a glance.
    Drawing::label(p, r.adjusted(4, 4, -4, -4), caption(spec, 0), P::colour("errortext"),
                   Qt::AlignCenter, ProductFonts::Font10);
    return image;
}

} // namespace Artwork::Painters
