// No bare area: a stretch of a frame's own colour (the picture's fill, or the frame's inside)
// that would hold a control with its caption and value, with nothing drawn on it, reads as a
// hole where something is missing; so does such a stretch of page colour outside every frame.
// Where the instrument's own panel leaves such an area empty, an allowance names the frame, or
// outside the frames the part of the picture (its rectangles), so that a bare area appearing
// elsewhere on the picture is still found. What a widget or label covers is its own, not bare.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/BareAreas.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <set>

namespace form_check {

namespace {

// Room for a knob with its caption and its value, and the margins around them.
constexpr int kBareWidth = 64;
constexpr int kBareHeight = 64;
// Between two frames, one over the other, a strip of page colour as high as a row of knobs with
// their captions and values (without the margins a frame keeps around them) and as wide as two of
// them reads as a row left out between the frames.
constexpr int kBareStripWidth = 2 * kBareWidth;
constexpr int kBareStripHeight = 48;
// How near a frame's edge a strip between frames starts or ends.
constexpr int kStripReach = 4;
// The most bare areas told of one background.
constexpr int kMostTold = 8;

// The commonest colour within the rectangle, of the pixels outside the rectangles left out.
QRgb commonest(const QImage& image, const QRect& within, const std::vector<QRect>& leftOut = {}) {
    std::map<QRgb, int> counts;
    const QRect r = within.intersected(image.rect());
    std::vector<char> out(size_t(r.width()) * size_t(std::max(r.height(), 0)), 0);
    for (const QRect& o : leftOut) {
        const QRect in = o.intersected(r).translated(-r.topLeft());
        for (int y = in.top(); y <= in.bottom(); ++y)
            std::fill_n(out.begin() + ptrdiff_t(y) * r.width() + in.left(), in.width(), 1);
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const char* skip = out.data() + ptrdiff_t(y - r.top()) * r.width();
        for (int x = r.left(); x <= r.right(); ++x)
            if (!skip[x - r.left()])
                ++counts[line[x]];
    }
    QRgb best = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            best = colour;
            most = n;
        }
    return best;
}

// The largest rectangle of set cells of the grid (row by row, as a histogram of heights).
QRect largest(const std::vector<std::vector<char>>& bare, int width, int height) {
    std::vector<int> run(size_t(width) + 1, 0);
    QRect best;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            run[size_t(x)] = bare[size_t(y)][size_t(x)] ? run[size_t(x)] + 1 : 0;
        std::vector<int> stack;
        for (int x = 0; x <= width; ++x) {
            const int h = x < width ? run[size_t(x)] : 0;
            while (!stack.empty() && run[size_t(stack.back())] >= h) {
                const int top = run[size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const QRect r(left, y - top + 1, x - left, top);
                if (top > 0 &&
                    qint64(r.width()) * r.height() > qint64(best.width()) * best.height())
                    best = r;
            }
            if (x < width)
                stack.push_back(x);
        }
    }
    return best;
}

// The bare stretches of the area, in the background's own coordinates, largest first: pixels of
// the own colours that no inner frame and nothing lying on the background covers.
std::vector<QRect> bareStretches(RuleContext& c, const FormBackground& b, const QRect& area,
                                 const std::set<QRgb>& own, const Artwork::PanelOutline* frame) {
    auto large = [](const QRect& r) {
        return r.width() >= kBareWidth && r.height() >= kBareHeight;
    };
    auto strip = [frame](const QRect& r) {
        return !frame && r.width() >= kBareStripWidth && r.height() >= kBareStripHeight;
    };
    // A frame's edge right above (or below) the strip, along as much of it as a strip's width.
    auto frameBeside = [&](const QRect& r, bool above) {
        return std::any_of(b.outlines.begin(), b.outlines.end(), [&](const auto& o) {
            if (o.kind != Artwork::PanelOutline::Frame)
                return false;
            const int gap = above ? r.top() - o.edge.bottom() : o.edge.top() - r.bottom();
            const int along =
                std::min(r.right(), o.edge.right()) - std::max(r.left(), o.edge.left()) + 1;
            return gap >= 1 && gap <= kStripReach && along >= kBareStripWidth;
        });
    };
    const QImage& shot = c.shot();
    std::vector<std::vector<char>> bare(size_t(area.height()),
                                        std::vector<char>(size_t(area.width()), 0));
    for (int y = 0; y < area.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(area.top() + y));
        for (int x = 0; x < area.width(); ++x)
            bare[size_t(y)][size_t(x)] = own.count(line[area.left() + x]) ? 1 : 0;
    }
    auto cover = [&](const QRect& r) {
        const QRect in = r.intersected(area).translated(-area.topLeft());
        for (int y = in.top(); y <= in.bottom(); ++y)
            std::fill(bare[size_t(y)].begin() + in.left(), bare[size_t(y)].begin() + in.right() + 1,
                      0);
    };
    // A frame inside it is checked on its own (outside every frame, each frame is); what the
    // widgets and labels on it cover is theirs (a list's empty rows, a field).
    for (const Artwork::PanelOutline& other : b.outlines)
        if (&other != frame && other.kind == Artwork::PanelOutline::Frame &&
            (!frame || frame->edge.adjusted(1, 1, -1, -1).contains(other.edge)))
            cover(other.edge);
    for (QObject* object : c.objects)
        if (object != c.form && object != b.object && object != b.host && !isContainer(object) &&
            c.liesOn(object, b))
            cover(c.rectOf(object));
    // Outside the frames, a panel with a background of its own on it (a mixer's strip) is
    // checked as that background.
    if (!frame)
        for (const FormBackground& other : c.scan.backgrounds)
            if (&other != &b && b.rect.contains(other.rect) && other.rect != b.rect)
                cover(other.rect);
    std::vector<QRect> found;
    for (;;) {
        const QRect r = largest(bare, area.width(), area.height());
        if (!large(r) && !strip(r))
            break;
        const QRect inForm = r.translated(area.topLeft());
        cover(inForm);
        if (large(r) || (frameBeside(inForm, true) && frameBeside(inForm, false)))
            found.push_back(r.translated(area.topLeft() - b.rect.topLeft()));
    }
    return found;
}

// A picture's fill and its page colour outside every frame, counted once for every form that
// shows it: outside every frame only the page's own colour is bare, the commonest there (frames
// may cover most of the picture).
std::pair<QRgb, QRgb> pictureColours(const QString& image, const QImage& picture,
                                     const FormBackground& b) {
    static QHash<QString, std::pair<QRgb, QRgb>> colours;
    if (!colours.contains(image)) {
        std::vector<QRect> frames;
        for (const Artwork::PanelOutline& frame : b.outlines)
            if (frame.kind == Artwork::PanelOutline::Frame)
                frames.push_back(frame.edge.translated(-b.rect.topLeft()));
        colours.insert(image, {commonest(picture, picture.rect()),
                               commonest(picture, picture.rect(), frames)});
    }
    return colours.value(image);
}

QString told(const std::vector<QRect>& stretches) {
    QStringList out;
    for (size_t i = 0; i < stretches.size() && i < size_t(kMostTold); ++i)
        out << describe(stretches[i]);
    return out.join(QStringLiteral(", "));
}

} // namespace

std::vector<QRect> bareOutsideFrames(RuleContext& c, const FormBackground& b) {
    const QImage& picture = c.pictureOf(b.image);
    if (picture.isNull())
        return {};
    return bareStretches(c, b, b.rect.intersected(c.shot().rect()),
                         {pictureColours(b.image, picture, b).second}, nullptr);
}

void noBareAreas(RuleContext& c) {
    const QImage& shot = c.shot();
    for (const FormBackground& b : c.scan.backgrounds) {
        const QImage& picture = c.pictureOf(b.image);
        if (picture.isNull())
            continue;
        const QRgb fill = pictureColours(b.image, picture, b).first;
        for (const Artwork::PanelOutline& frame : b.outlines) {
            if (frame.kind != Artwork::PanelOutline::Frame)
                continue;
            const QRect inside = frame.edge.adjusted(1, 1, -1, -1);
            const QRect area = inside.intersected(shot.rect());
            if (area.width() < kBareWidth || area.height() < kBareHeight)
                continue;
            // The frame's own colours: the picture's fill and the frame's inside.
            const std::set<QRgb> own = {fill,
                                        commonest(picture, inside.translated(-b.rect.topLeft()))};
            const std::vector<QRect> found = bareStretches(c, b, area, own, &frame);
            // One finding for the frame: what fills it may show a moment later or not at all
            // in some states, so an allowance names the frame, not each stretch.
            if (!found.empty())
                c.find("bare", b.image + QStringLiteral(" frame ") + describe(frame.area),
                       QStringLiteral("%1 shows bare areas %2 inside its frame %3 with nothing "
                                      "on them: room for a control, and nothing there")
                           .arg(b.image, told(found), describe(frame.area)));
        }
        // Outside the frames each stretch is excused by an allowance of the part of the picture
        // that holds it.
        const QString outside = b.image + QStringLiteral(" outside its frames");
        std::vector<QRect> found = bareOutsideFrames(c, b);
        std::erase_if(found, [&](const QRect& r) { return c.allowedWithin(outside, r, "bare"); });
        if (!found.empty())
            c.report(QStringLiteral("%1 shows bare areas %2 of page colour outside its frames with "
                                    "nothing on them: room for a control, and nothing there")
                         .arg(b.image, told(found)));
    }
}

} // namespace form_check
