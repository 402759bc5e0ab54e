// Two frames, or a frame and a ruled line, or two ruled lines, do not stand one or two pixels
// apart: their lines side by side read as one line drawn twice, a slip of the layout. Frames that
// share a line, or keep a gap a musician sees as one, read as meant. A field's border counts
// beside a frame or a line outside it, and so do the straight lines of a picture laid on a panel
// (a strip of tabs) that has no outlines of its own. A picture's own lines stand as it draws
// them, but for its outline drawn twice, and its lines count against the border of the field it
// fills (a progress bar's outline just inside its slot).
#include "addons/formcheck/DrawnText.h"
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/KnownImages.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace form_check {

namespace {

// How long a straight run of a picture's pixels must be to read as a ruled line, not a stroke of
// a letter or a mark.
constexpr int kDrawnRuleLength = 10;

struct Edge {
    const FormBackground* background;
    Artwork::PanelOutline outline;
    bool drawn; // read from the picture's pixels, not from a panel script
    bool face;  // painted by a widget over its own face, not laid on a panel as its background
};

bool boxed(Artwork::PanelOutline::Kind kind) {
    return kind == Artwork::PanelOutline::Frame || kind == Artwork::PanelOutline::Graph ||
           kind == Artwork::PanelOutline::Box || kind == Artwork::PanelOutline::Field;
}

// Whether a frame stands along a field outside it, one of its sides wholly beside one of the
// field's lines (a group's frame over a keyboard's field): the two lines run together all the
// frame's length. A field's short end beside a frame's long side is the apart rule's.
bool frameAlongField(const QRect& frame, const QRect& field) {
    const bool across = field.left() <= frame.left() && frame.right() <= field.right();
    const bool along = field.top() <= frame.top() && frame.bottom() <= field.bottom();
    return (across && (frame.bottom() < field.top() || field.bottom() < frame.top())) ||
           (along && (frame.right() < field.left() || field.right() < frame.left()));
}

// The one-pixel straight lines a picture draws, in its own coordinates: runs of one opaque colour
// with another colour (or the picture's edge) on both sides all along, but at their ends, where
// they may turn a corner into another line.
std::vector<QRect> linesDrawnIn(const QImage& picture) {
    std::vector<QRect> lines;
    const int w = picture.width();
    const int h = picture.height();
    // Whether the pixel at (x, y) differs from both its neighbours across the run's direction.
    auto apart = [&](int x, int y, bool across) {
        const QRgb c = picture.pixel(x, y);
        const int dx = across ? 1 : 0;
        const int dy = across ? 0 : 1;
        const bool before = x - dx < 0 || y - dy < 0 || picture.pixel(x - dx, y - dy) != c;
        const bool after = x + dx >= w || y + dy >= h || picture.pixel(x + dx, y + dy) != c;
        return before && after;
    };
    // Runs along rows (down the columns when vertical), each pixel in it apart from its
    // neighbours across the run.
    auto scan = [&](bool vertical) {
        const int outer = vertical ? w : h;
        const int inner = vertical ? h : w;
        const auto at = [&](int o, int i) {
            return vertical ? picture.pixel(o, i) : picture.pixel(i, o);
        };
        for (int o = 0; o < outer; ++o)
            for (int from = 0; from < inner;) {
                const QRgb c = at(o, from);
                int end = from + 1;
                while (end < inner && at(o, end) == c)
                    ++end;
                bool line = qAlpha(c) == 255 && end - from >= kDrawnRuleLength;
                for (int i = from + 1; line && i < end - 1; ++i)
                    line = vertical ? apart(o, i, true) : apart(i, o, false);
                if (line)
                    lines.push_back(vertical ? QRect(o, from, 1, end - from)
                                             : QRect(from, o, end - from, 1));
                from = end;
            }
    };
    scan(false);
    scan(true);
    return lines;
}

// Read once for each picture: the walk shows most of them on many forms.
const std::vector<QRect>& linesDrawnIn(const QString& image) {
    static std::map<QString, std::vector<QRect>> byImage;
    auto found = byImage.find(image);
    if (found == byImage.end())
        found = byImage.emplace(image, linesDrawnIn(pixelsOf(image))).first;
    return found->second;
}

// Whether a line a picture draws runs along most of the picture's width or height: a side of the
// picture's outline, not a stroke of what it shows.
bool alongItsPicture(const Edge& e) {
    const QRect& line = e.outline.edge;
    const QSize size = e.background->rect.size();
    return line.height() == 1 ? 4 * line.width() >= 3 * size.width()
                              : 4 * line.height() >= 3 * size.height();
}

// A straight line long enough to read as a rule (not an arrow's head).
bool ruled(const Artwork::PanelOutline& o) {
    const QRect& e = o.edge;
    return o.kind == Artwork::PanelOutline::Line && (e.width() == 1 || e.height() == 1) &&
           std::max(e.width(), e.height()) >= 6;
}

// How long two spans overlap.
int overlap(int a0, int a1, int b0, int b1) {
    return std::min(a1, b1) - std::max(a0, b0) + 1;
}

// The gap between two parallel lines of the frames' borders that run side by side for more than
// a few pixels, 1 or 2 wide; 0 where there is none.
int doubleLine(const QRect& a, const QRect& b) {
    if (overlap(a.left(), a.right(), b.left(), b.right()) > 4)
        for (int ya : {a.top(), a.bottom()})
            for (int yb : {b.top(), b.bottom()})
                if (const int gap = std::abs(ya - yb) - 1; gap >= 1 && gap <= 2)
                    return gap;
    if (overlap(a.top(), a.bottom(), b.top(), b.bottom()) > 4)
        for (int xa : {a.left(), a.right()})
            for (int xb : {b.left(), b.right()})
                if (const int gap = std::abs(xa - xb) - 1; gap >= 1 && gap <= 2)
                    return gap;
    return 0;
}

} // namespace

// The table's pictures that a widget with no background of its own paints over its whole face
// (a progress bar's outline and words), each as a background of the widget's place.
std::deque<FormBackground> facesPainted(const RuleContext& c) {
    std::set<const QObject*> controls;
    for (const FormControl& k : c.scan.controls)
        controls.insert(k.widget);
    std::deque<FormBackground> faces;
    for (QObject* object : c.scan.objects) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || controls.count(object) || !backgroundOf(object).isNull())
            continue;
        for (const DrawnPicture& p : drawnPictures(object)) {
            if (p.rect != widget->rect() || p.pixmap.size() != widget->size() || isLayer(p.pixmap))
                continue;
            if (const QString image = imagePathOf(p.pixmap); !image.isEmpty())
                faces.push_back({image, c.rectOf(object), object, widget, {}, {}});
        }
    }
    return faces;
}

void framesApart(RuleContext& c) {
    std::vector<Edge> edges;
    const std::deque<FormBackground> faces = facesPainted(c);
    std::vector<const FormBackground*> pictures;
    for (const FormBackground& b : c.scan.backgrounds)
        pictures.push_back(&b);
    for (const FormBackground& b : faces)
        pictures.push_back(&b);
    for (size_t k = 0; k < pictures.size(); ++k) {
        const FormBackground& b = *pictures[k];
        const bool face = k >= c.scan.backgrounds.size();
        for (const Artwork::PanelOutline& o : b.outlines)
            if (boxed(o.kind) || ruled(o))
                edges.push_back({&b, o, false, face});
        if (b.outlines.empty())
            for (const QRect& line : linesDrawnIn(b.image)) {
                const QRect in = line.translated(b.rect.topLeft());
                edges.push_back({&b, {Artwork::PanelOutline::Line, in, in}, true, face});
            }
    }
    auto field = [](const Edge& e) { return e.outline.kind == Artwork::PanelOutline::Field; };
    // A field counts beside a frame that stands along it, and against the lines of a picture
    // that lies in it.
    auto countsBesideField = [](const Edge& f, const Edge& other) {
        if (other.drawn)
            return f.outline.edge.contains(other.outline.edge);
        return other.outline.kind == Artwork::PanelOutline::Frame &&
               frameAlongField(other.outline.edge, f.outline.edge);
    };
    // A widget's face counts against itself and the field it fills (most of it, either way): a
    // small picture in a field, or beside a panel's other lines, is the apart rule's.
    auto faceCounts = [](const Edge& face, const Edge& other) {
        if (other.background == face.background)
            return true;
        const QRect& slot = other.outline.edge;
        const QSize size = face.background->rect.size();
        return other.outline.kind == Artwork::PanelOutline::Field && !other.drawn &&
               slot.contains(face.outline.edge) && 4 * size.width() >= 3 * slot.width() &&
               4 * size.height() >= 3 * slot.height();
    };
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size(); ++j) {
            if ((edges[i].face && !faceCounts(edges[i], edges[j])) ||
                (edges[j].face && !faceCounts(edges[j], edges[i])))
                continue;
            // A picture's own lines stand as it draws them, but for two sides of its outline.
            if (edges[i].drawn && edges[j].drawn &&
                (edges[i].background != edges[j].background || !alongItsPicture(edges[i]) ||
                 !alongItsPicture(edges[j])))
                continue;
            const QRect& a = edges[i].outline.edge;
            const QRect& b = edges[j].outline.edge;
            const bool aFrame = edges[i].outline.kind == Artwork::PanelOutline::Frame;
            const bool bFrame = edges[j].outline.kind == Artwork::PanelOutline::Frame;
            if ((field(edges[i]) && !countsBesideField(edges[i], edges[j])) ||
                (field(edges[j]) && !countsBesideField(edges[j], edges[i])))
                continue;
            // A box inside a frame keeps its own margin (the apart rule's); a frame inside a frame
            // keeps this one, and so does a line a picture draws inside it.
            const bool aKept = aFrame || edges[i].drawn;
            const bool bKept = bFrame || edges[j].drawn;
            if (a == b || (a.contains(b) && !bKept) || (b.contains(a) && !aKept))
                continue;
            const int gap = doubleLine(a, b);
            if (gap == 0)
                continue;
            const QString box =
                edges[i].background->image + QLatin1Char(' ') + describe(edges[i].outline.area);
            c.find("double", box,
                   QStringLiteral("the %1 %2 of %3 and the %4 %5 of %6 stand %7 px apart: their "
                                  "lines read as one line drawn twice")
                       .arg(kindName(edges[i].outline.kind), describe(a),
                            edges[i].background->image, kindName(edges[j].outline.kind),
                            describe(b), edges[j].background->image)
                       .arg(gap));
        }
}

} // namespace form_check
