// A caption's ink keeps at least one pixel of background between it and any line: the lines its
// backgrounds draw (frames, fields, graphs, blocks, lines, the bottom line of a row's band) where
// the form shows them, and whatever a widget paints. A letter on the first pixel inside a frame
// reads as touching it. (A text across a line is found as across the border.) A caption of a
// control keeps two pixels from a line that is not its own cell's: one pixel of ground under a
// graph's or a frame's line reads as the caption hanging from it. A title standing in the frame
// of its own cell (the cell holds its controls and no other) is the cell's design. A picture of
// words laid on a panel (a tree's title) keeps the same pixel: its ink is its opaque pixels.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"
#include "addons/formcheck/rules/TextInk.h"
#include "tools/artwork/ArtworkTable.h"

#include <QWidget>

#include <algorithm>
#include <set>

namespace form_check {

namespace {

bool onPerimeter(const QRect& r, const QPoint& p) {
    return r.contains(p) &&
           (p.x() == r.left() || p.x() == r.right() || p.y() == r.top() || p.y() == r.bottom());
}

// Whether the ink lies on the line itself (found as a text across a border).
bool inkCrosses(const TextInk& ink, const QRect& edge) {
    for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y)
        for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x)
            if (ink.at({x, y}) && onPerimeter(edge, {x, y}))
                return true;
    return false;
}

// The pixels right around the ink (its eight neighbours each), not ink themselves.
std::vector<QPoint> ringOf(const TextInk& ink) {
    const QRect around = ink.bounds.adjusted(-1, -1, 1, 1);
    const int w = around.width();
    std::vector<char> near(size_t(w) * around.height(), 0);
    for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y)
        for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x)
            if (ink.at({x, y}))
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        near[size_t(y + dy - around.top()) * w + (x + dx - around.left())] = 1;
    std::vector<QPoint> ring;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (near[size_t(y - around.top()) * w + (x - around.left())] && !ink.at({x, y}))
                ring.emplace_back(x, y);
    return ring;
}

// Whether an outline's line passes within a pixel of the ink.
bool lineNear(const Artwork::PanelOutline& o, const QRect& around) {
    return o.kind != Artwork::PanelOutline::Plate && o.edge.intersects(around) &&
           !o.edge.adjusted(1, 1, -1, -1).contains(around);
}

// Whether the form shows the background's own pixel there: not covered by what lies over it.
bool shows(RuleContext& c, const FormBackground& b, const QPoint& p) {
    const QImage& shot = c.shot();
    const QImage& picture = c.pictureOf(b.image);
    if (shot.devicePixelRatio() != 1.0 || picture.size() != b.rect.size())
        return true;
    const QPoint in = p - b.rect.topLeft();
    return !shot.rect().contains(p) || !picture.rect().contains(in) ||
           shot.pixel(p) == picture.pixel(in);
}

// The line of a background the ink touches, or nothing.
QString touchedLine(RuleContext& c, const TextInk& ink, const std::vector<QPoint>& ring) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (!lineNear(o, ink.bounds.adjusted(-1, -1, 1, 1)))
                continue;
            if (inkCrosses(ink, o.edge))
                continue;
            for (const QPoint& p : ring)
                if (onPerimeter(o.edge, p) && shows(c, b, p))
                    return QStringLiteral("the line of the %1 %2 of %3 at (%4,%5)")
                        .arg(kindName(o.kind), describe(o.area), b.image)
                        .arg(p.x())
                        .arg(p.y());
        }
    return {};
}

// The ground two pixels around the ink: the pixels of the ring dilated once more, not ink.
std::vector<QPoint> outerRingOf(const TextInk& ink, const std::vector<QPoint>& ring) {
    std::set<std::pair<int, int>> seen;
    std::vector<QPoint> out;
    for (const QPoint& p : ring)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q(p.x() + dx, p.y() + dy);
                if (!ink.at(q) && seen.insert({q.x(), q.y()}).second)
                    out.push_back(q);
            }
    return out;
}

// Whether the outline is the cell the caption heads: a frame or box holding the caption and
// one of its controls, and no control it does not name.
bool ownCell(const RuleContext& c, size_t ti, const Artwork::PanelOutline& o, const QRect& ink) {
    if (o.kind != Artwork::PanelOutline::Frame && o.kind != Artwork::PanelOutline::Box)
        return false;
    const QRect inside = o.edge.adjusted(1, 1, -1, -1);
    if (!inside.contains(ink))
        return false;
    bool holdsOwn = false;
    for (size_t i = 0; i < c.scan.controls.size(); ++i) {
        if (!inside.intersects(c.scan.controls[i].rect))
            continue;
        if (!c.named[ti].count(i))
            return false;
        holdsOwn = true;
    }
    return holdsOwn;
}

// Whether the control is a field of one line of value, as tall as a few lines of its caption:
// its caption may stand right on its box (the value's label). Over a taller box (a graph, a row
// of sliders) a caption a pixel off the line reads as hanging from it.
bool oneLineField(const RuleContext& c, size_t ti, const QRect& control) {
    return control.height() <= 3 * c.texts[ti].rect.height();
}

// Whether the caption stands against that side of the line as one of its own controls does:
// the control as near the line as its ink, on the same side (a grid's first column, set from
// the frame's edge), or the line is the box of its own field of one line (a field under its
// caption).
bool alignedWithOwnControl(const RuleContext& c, size_t ti, const Artwork::PanelOutline& o,
                           const QRect& ink, const QPoint& p) {
    const std::set<size_t>& own = c.reach[ti].empty() ? c.named[ti] : c.reach[ti];
    for (size_t i : own) {
        const QRect r = c.scan.controls[i].rect;
        if (o.area.intersects(r) && !o.area.contains(ink) && oneLineField(c, ti, r))
            return true;
        // The caption's and the control's distances from the side the point lies on.
        auto against = [&](int line, int inkNear, int inkFar, int near, int far) {
            if (inkNear > line)
                return near >= line && near - line <= inkNear - line;
            return far <= line && line - far <= line - inkFar;
        };
        if ((p.x() == o.edge.left() || p.x() == o.edge.right()) &&
            against(p.x(), ink.left(), ink.right(), r.left(), r.right()))
            return true;
        if ((p.y() == o.edge.top() || p.y() == o.edge.bottom()) &&
            against(p.y(), ink.top(), ink.bottom(), r.top(), r.bottom()))
            return true;
    }
    return false;
}

// The line of a background one pixel from the caption's ink that is not its own cell's.
QString nearLine(RuleContext& c, size_t ti, const TextInk& ink, const std::vector<QPoint>& outer) {
    for (const FormBackground& b : c.scan.backgrounds)
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind == Artwork::PanelOutline::Band ||
                !lineNear(o, ink.bounds.adjusted(-2, -2, 2, 2)) || ownCell(c, ti, o, ink.bounds))
                continue;
            if (inkCrosses(ink, o.edge))
                continue; // found as across the border
            for (const QPoint& p : outer)
                if (onPerimeter(o.edge, p) && shows(c, b, p) &&
                    !alignedWithOwnControl(c, ti, o, ink.bounds, p))
                    return QStringLiteral("the line of the %1 %2 of %3 at (%4,%5)")
                        .arg(kindName(o.kind), describe(o.area), b.image)
                        .arg(p.x())
                        .arg(p.y());
        }
    return {};
}

// The widget whose painting the ink touches, or nothing.
// A widget that paints near the caption of its own: not the form, nor what draws the caption or
// holds what draws it.
bool paintsNear(const RuleContext& c, const FormText& t, QObject* object, const QRect& around) {
    return object != c.form && object != t.source && c.rectOf(object).intersects(around) &&
           !isContainer(object) && !isAncestor(object, hostOf(t.source));
}

QString touchedWidget(RuleContext& c, const FormText& t, const std::vector<QPoint>& ring,
                      const TextInk& ink) {
    for (QObject* object : c.objects) {
        if (!paintsNear(c, t, object, ink.bounds.adjusted(-1, -1, 1, 1)))
            continue;
        const QRect r = c.rectOf(object);
        const QImage& painting = c.paintingOf(object);
        auto painted = [&](const QPoint& p) {
            const QPoint in = p - r.topLeft();
            return painting.rect().contains(in) && qAlpha(painting.pixel(in)) != 0;
        };
        bool covered = false;
        for (int y = ink.bounds.top(); y <= ink.bounds.bottom() && !covered; ++y)
            for (int x = ink.bounds.left(); x <= ink.bounds.right() && !covered; ++x)
                covered = ink.at({x, y}) && painted({x, y});
        if (covered)
            continue; // found as a caption under a widget, or texts over each other
        for (const QPoint& p : ring)
            if (painted(p))
                return QStringLiteral("what %1 %2 paints at (%3,%4)")
                    .arg(path(object, c.form), describe(r))
                    .arg(p.x())
                    .arg(p.y());
    }
    return {};
}

// Whether the object is, or lies in, one of the caption's own controls taller than a field of
// one line.
bool ownTallControl(const RuleContext& c, size_t ti, QObject* object) {
    for (size_t i : c.named[ti]) {
        const FormControl& control = c.scan.controls[i];
        if (control.identity == control.widget && isAncestor(control.widget, object) &&
            !oneLineField(c, ti, control.rect))
            return true;
    }
    return false;
}

// What the caption's own control paints one pixel of ground from its ink, the caption standing
// outside it, or nothing: a control that draws its own box over the field the background draws
// shows its line as the background's would. Its box is an edge it paints all along the ink; a
// dial's ring meeting its edge at one point is a dial's, kept a pixel from its caption.
QString nearOwnControl(RuleContext& c, size_t ti, const std::vector<QPoint>& ring,
                       const std::vector<QPoint>& outer, const TextInk& ink) {
    const FormText& t = c.texts[ti];
    std::set<std::pair<int, int>> touching;
    for (const QPoint& p : ring)
        touching.insert({p.x(), p.y()});
    for (QObject* object : c.objects) {
        const QRect r = c.rectOf(object);
        if (!paintsNear(c, t, object, ink.bounds.adjusted(-2, -2, 2, 2)) ||
            !ownTallControl(c, ti, object) || r.contains(ink.bounds))
            continue; // inside it, it heads the control
        const QImage& painting = c.paintingOf(object);
        auto painted = [&](int x, int y) {
            const QPoint in = QPoint(x, y) - r.topLeft();
            return painting.rect().contains(in) && qAlpha(painting.pixel(in)) != 0;
        };
        // Whether it paints the edge through the point along the ink's whole span.
        auto edgeAlong = [&](const QPoint& p) {
            const bool row = p.y() == r.top() || p.y() == r.bottom();
            const bool column = p.x() == r.left() || p.x() == r.right();
            bool all = row || column;
            if (row)
                for (int x = std::max(ink.bounds.left(), r.left());
                     x <= std::min(ink.bounds.right(), r.right()) && all; ++x)
                    all = painted(x, p.y());
            else if (column)
                for (int y = std::max(ink.bounds.top(), r.top());
                     y <= std::min(ink.bounds.bottom(), r.bottom()) && all; ++y)
                    all = painted(p.x(), y);
            return all;
        };
        for (const QPoint& p : outer)
            if (!touching.count({p.x(), p.y()}) && painted(p.x(), p.y()) && edgeAlong(p))
                return QStringLiteral("the box %1 %2 paints at (%3,%4)")
                    .arg(path(object, c.form), describe(r))
                    .arg(p.x())
                    .arg(p.y());
    }
    return {};
}

// Whether the image is one of the table's pictures of words on a clear ground (one with a plate
// under its words is a box of its own).
bool wordsPicture(const QString& image) {
    for (const Artwork::ImageSpec& spec : Artwork::imageTable())
        if (spec.look == Artwork::Look::Text && image == QLatin1String(spec.path))
            return !QByteArray(spec.args ? spec.args : "").contains("plate");
    return false;
}

// The ink of a picture of words where the form shows it: its opaque pixels.
TextInk inkOfPicture(RuleContext& c, const FormBackground& b) {
    TextInk ink;
    ink.mask = c.pictureOf(b.image);
    ink.origin = b.rect.topLeft();
    for (int y = 0; y < ink.mask.height(); ++y)
        for (int x = 0; x < ink.mask.width(); ++x)
            if (qAlpha(ink.mask.pixel(x, y)) != 0)
                ink.bounds |= QRect(ink.origin + QPoint(x, y), QSize(1, 1));
    return ink;
}

void wordsPicturesClearOfLines(RuleContext& c) {
    for (const FormBackground& b : c.scan.backgrounds) {
        if (!wordsPicture(b.image))
            continue;
        const TextInk ink = inkOfPicture(c, b);
        if (ink.bounds.isEmpty())
            continue;
        if (const QString touched = touchedLine(c, ink, ringOf(ink)); !touched.isEmpty())
            c.find("ink", b.image,
                   QStringLiteral("the ink of the words of %1 %2 touches %3: no pixel of "
                                  "background between")
                       .arg(b.image, describe(ink.bounds), touched));
    }
}

} // namespace

void inkClearOfLines(RuleContext& c) {
    wordsPicturesClearOfLines(c);
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.caption)
            continue;
        const TextInk ink = inkOf(t);
        if (ink.bounds.isEmpty())
            continue;
        // Most captions stand clear of every line and widget: their ink is not looked into.
        const QRect around = ink.bounds.adjusted(-1, -1, 1, 1);
        const bool ofControl = !t.heading && !c.named[ti].empty();
        bool near = false;
        for (const FormBackground& b : c.scan.backgrounds)
            for (const Artwork::PanelOutline& o : b.outlines)
                near = near || lineNear(o, ofControl ? around.adjusted(-1, -1, 1, 1) : around);
        for (QObject* object : c.objects)
            near = near ||
                   paintsNear(c, t, object, ofControl ? around.adjusted(-1, -1, 1, 1) : around);
        if (!near)
            continue;
        const std::vector<QPoint> ring = ringOf(ink);
        QString touched = touchedLine(c, ink, ring);
        if (touched.isEmpty())
            touched = touchedWidget(c, t, ring, ink);
        if (!touched.isEmpty()) {
            c.find("ink", objectOf(t),
                   QStringLiteral("the ink of %1 %2 touches %3: no pixel of background between")
                       .arg(where(t), describe(ink.bounds), touched));
            continue;
        }
        if (!ofControl)
            continue;
        const std::vector<QPoint> outer = outerRingOf(ink, ring);
        if (const QString line = nearLine(c, ti, ink, outer); !line.isEmpty())
            c.find("ink", objectOf(t),
                   QStringLiteral("the ink of %1 %2 stands one pixel from %3: a caption of a "
                                  "control keeps two pixels of background from a line not its "
                                  "cell's")
                       .arg(where(t), describe(ink.bounds), line));
        else if (const QString box = nearOwnControl(c, ti, ring, outer, ink); !box.isEmpty())
            c.find("ink", objectOf(t),
                   QStringLiteral("the ink of %1 %2 stands one pixel from %3: a caption keeps "
                                  "two pixels of background from the box of its own control "
                                  "outside it too")
                       .arg(where(t), describe(ink.bounds), box));
    }
}

} // namespace form_check
