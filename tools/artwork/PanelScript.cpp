#include "tools/artwork/PanelScript.h"

#include "tools/artwork/CaptionTable.h"
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/RackPicture.h"
#include "utilities/fonts/ProductFonts.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Artwork {

namespace P = Palette;

namespace {

QStringList words(const QString& command) {
    QStringList out;
    QString current;
    bool quoted = false;
    bool inWord = false;
    for (const QChar ch : command) {
        if (ch == QLatin1Char('\'')) {
            quoted = !quoted;
            inWord = true;
            continue;
        }
        if (ch.isSpace() && !quoted) {
            if (inWord) {
                out << current;
                current.clear();
                inWord = false;
            }
            continue;
        }
        current += ch;
        inWord = true;
    }
    if (quoted) {
        throw std::invalid_argument("unclosed quote in: " + command.toStdString());
    }
    if (inWord) {
        out << current;
    }
    return out;
}

// Runs one command: paints it when given a painter, and notes the outline it draws when given
// a list.
class Script {
public:
    Script(QPainter* p, const QStringList& w, QPoint offset,
           std::vector<PanelOutline>* outlines = nullptr)
        : p(p), w(w), offset(offset), outlines(outlines) {}

    void run();

private:
    int num(int i) const {
        bool ok = false;
        const int v = w.value(i).toInt(&ok);
        if (!ok) {
            fail();
        }
        return v;
    }
    QRect rect(int i) const {
        return QRect(num(i) + offset.x(), num(i + 1) + offset.y(), num(i + 2), num(i + 3));
    }
    QPoint point(int i) const { return QPoint(num(i) + offset.x(), num(i + 1) + offset.y()); }
    QColor colourAt(int i, const QColor& fallback) const {
        return i < w.size() ? P::colour(w[i]) : fallback;
    }
    void need(int n) const {
        if (w.size() < n) {
            fail();
        }
    }
    [[noreturn]] void fail() const {
        throw std::invalid_argument("cannot read panel command: " + w.join(' ').toStdString());
    }

    void keys();
    void eq();
    void graph();
    void dots();
    void symbol();
    void rows();
    void tabs();
    void vu();

    // The outline of a box; true when the command goes on to paint.
    bool outline(PanelOutline::Kind kind, const QRect& area, const QRect& edge,
                 bool divider = false) const {
        if (outlines)
            outlines->push_back({kind, area, edge, divider});
        return p != nullptr;
    }

    QPainter* p;
    const QStringList& w;
    QPoint offset;
    std::vector<PanelOutline>* outlines;
};

void Script::run() {
    const QString& c = w.first();
    // Without a painter only the outlines are wanted: the other commands draw none.
    static const QStringList outlined = {"frame", "field", "plate", "eq",    "graph",
                                         "box",   "line",  "rows",  "repeat"};
    if (!p && !outlined.contains(c)) {
        return;
    }
    if (c == "fill") {
        need(2);
        p->fillRect(p->device()->width() > 0
                        ? QRect(0, 0, p->device()->width(), p->device()->height())
                        : QRect(),
                    P::colour(w[1]));
    } else if (c == "frame") {
        need(5);
        const QRect r = rect(1);
        if (!outline(PanelOutline::Frame, r, r)) {
            return;
        }
        p->fillRect(r, P::Panel);
        p->setPen(P::Partition);
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else if (c == "field") {
        need(5);
        const QRect r = rect(1);
        if (!outline(PanelOutline::Field, r, r.adjusted(-1, -1, 1, 1))) {
            return;
        }
        p->fillRect(r, P::Field);
        p->setPen(P::colour(QStringLiteral("fieldline")));
        p->drawRect(r.adjusted(-1, -1, 0, 0));
    } else if (c == "plate") {
        // A light plate under a label that draws dark text.
        need(6);
        if (!outline(PanelOutline::Plate, rect(1), rect(1))) {
            return;
        }
        p->fillRect(rect(1), P::colour(w[5]));
    } else if (c == "keys") {
        keys();
    } else if (c == "eq") {
        eq();
    } else if (c == "graph") {
        graph();
    } else if (c == "dots") {
        dots();
    } else if (c == "lowshelf" || c == "peak" || c == "highshelf") {
        symbol();
    } else if (c == "rows") {
        rows();
    } else if (c == "tabs") {
        tabs();
    } else if (c == "vu") {
        vu();
    } else if (c == "rack") {
        need(5);
        drawRackUnit(*p, rect(1));
    } else if (c == "box") {
        need(5);
        const QRect r = rect(1);
        if (!outline(PanelOutline::Box, r, r)) {
            return;
        }
        // A box is black inside unless a fill is named: a tab or page that is always the current
        // one shows the face the trees give their current tab or page.
        p->fillRect(r, colourAt(6, QColor(0, 0, 0)));
        p->setPen(colourAt(5, P::Info));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else if (c == "line") {
        need(5);
        const QRect along = QRect(point(1), point(3)).normalized();
        if (!outline(PanelOutline::Line, along, along, w.value(5) == QLatin1String("partition"))) {
            return;
        }
        p->setPen(colourAt(5, P::Info));
        p->drawLine(point(1), point(3));
    } else if (c == "repeat") {
        need(5);
        const int n = num(1);
        const QStringList inner = w.mid(4);
        for (int i = 0; i < n; ++i) {
            Script(p, inner, offset + QPoint(num(2) * i, num(3) * i), outlines).run();
        }
    } else {
        fail();
    }
}

void Script::keys() {
    need(10);
    const QPoint origin = point(1);
    const int lo = num(3);
    const int hi = num(4);
    const int octave = num(5);
    const QSize white(num(6), num(7));
    const QSize black(num(8), num(9));
    auto whiteNumber = [](int code) { return code >= 5 ? (code + 1) / 2 : code / 2; };
    auto isBlack = [](int code) {
        return code == 1 || code == 3 || code == 6 || code == 8 || code == 10;
    };
    const int firstWhite = whiteNumber(lo % 12);
    auto left = [&](int note) {
        return (note / 12 - lo / 12) * octave - firstWhite * white.width() +
               whiteNumber(note % 12) * white.width();
    };
    // White keys first, each with a dark seam on its right edge, then the black keys over them;
    // the rectangles are the keyboard widget's own key rectangles.
    for (int note = lo; note <= hi; ++note) {
        if (isBlack(note % 12)) {
            continue;
        }
        const QRect key(origin.x() + left(note), origin.y(), white.width(), white.height());
        p->fillRect(key, P::colour("keywhite"));
        p->fillRect(QRect(key.right(), key.top(), 1, key.height()), QColor(90, 90, 90));
        p->fillRect(QRect(key.left(), key.bottom(), key.width(), 1), QColor(150, 150, 150));
    }
    const int half = black.width() / 2;
    for (int note = lo; note <= hi; ++note) {
        if (!isBlack(note % 12)) {
            continue;
        }
        const int x = left(note) + white.width() - (note == lo ? 0 : half);
        p->fillRect(QRect(origin.x() + x, origin.y(), black.width(), black.height()),
                    P::colour("keyblack"));
    }
}

// The column of a step of the curve's frequency axis, which spreads its 255 steps over the
// plot's width as the curve widget does.
int eqColumn(const QRect& plot, int step) {
    constexpr int kLastStep = 254;
    const float perStep = float(plot.width()) / float(kLastStep + 1);
    return plot.left() +
           std::min(int(float(kLastStep) * perStep), std::max(0, int(float(step) * perStep)));
}

void Script::eq() {
    need(7);
    const QRect plot = rect(1);
    if (!outline(PanelOutline::Graph, plot, plot.adjusted(-1, -1, 1, 1))) {
        return;
    }
    const int lo = num(5);
    const int hi = num(6);
    p->fillRect(plot, P::Field);
    const int steps = (hi - lo) % 12 == 0 && (hi - lo) / 12 <= 16 ? (hi - lo) / 6 : 8;
    for (int i = 0; i <= steps; ++i) {
        const int y = plot.top() + qRound(double(i) * (plot.height() - 1) / steps);
        const bool zero = i * 2 == steps;
        p->fillRect(QRect(plot.left(), y, plot.width(), 1),
                    zero ? QColor(110, 110, 110) : QColor(44, 44, 44));
        if (i == 0 || zero || i == steps) {
            const int db = hi - (hi - lo) * i / steps;
            const QString label = db > 0 ? QStringLiteral("+%1").arg(db) : QString::number(db);
            p->save();
            p->setFont(ProductFonts::pixelFont(ProductFonts::Font7Reg));
            p->setPen(P::Caption);
            p->drawText(QRect(plot.left() - 18, y - 3, 16, 8), Qt::AlignRight | Qt::AlignTop,
                        label);
            p->restore();
        }
    }
    // Frequency lines: where the curve puts the handle of each frequency value given (its ratio
    // in tenths, then the values), so that the marks under them read as the values do;
    // without values, at even steps across the width.
    std::vector<int> columns;
    if (w.size() > 7) {
        need(9);
        const int ratioTenths = num(7);
        for (int i = 8; i < w.size(); ++i)
            columns.push_back(eqColumn(plot, num(i) * ratioTenths / 10));
    } else {
        for (int i = 1; i < 10; ++i)
            columns.push_back(plot.left() + plot.width() * i / 10);
    }
    for (int x : columns)
        p->fillRect(QRect(x, plot.top(), 1, plot.height()), QColor(44, 44, 44));
    p->setPen(P::Partition);
    p->drawRect(plot.adjusted(-1, -1, 0, 0));
}

void Script::graph() {
    need(5);
    const QRect r = rect(1);
    if (!outline(PanelOutline::Graph, r, r.adjusted(-1, -1, 1, 1))) {
        return;
    }
    p->fillRect(r, P::Field);
    const QColor dot(60, 60, 60);
    // Its vertical lines at quarters, or where its time axis puts them: from an origin at a
    // step (a reverb's seconds), so that the scale's marks under it stand at its lines.
    std::vector<int> columns;
    if (w.size() >= 8) {
        for (int x = num(6) + num(7); num(7) > 0 && x < r.right(); x += num(7)) {
            columns.push_back(x);
        }
    } else {
        for (int i = 1; i < 4; ++i) {
            columns.push_back(r.left() + r.width() * i / 4);
        }
    }
    // Its horizontal lines at quarters, or at the levels its scale marks name: from an origin at
    // a step (a reverb's 0, -30 and -60 rows), so that the marks beside it stand at its lines.
    std::vector<int> levels;
    if (w.size() >= 10) {
        for (int y = num(8); num(9) > 0 && y < r.bottom(); y += num(9)) {
            levels.push_back(y);
        }
    } else {
        for (int i = 1; i < 4; ++i) {
            levels.push_back(r.top() + r.height() * i / 4);
        }
    }
    for (int y : levels) {
        for (int k = r.left(); k <= r.right(); k += 3) {
            p->fillRect(QRect(k, y, 1, 1), dot);
        }
    }
    for (int x : columns) {
        for (int k = r.top(); k <= r.bottom(); k += 3) {
            p->fillRect(QRect(x, k, 1, 1), dot);
        }
    }
    p->setPen(colourAt(5, P::Partition));
    p->drawRect(r.adjusted(-1, -1, 0, 0));
}

void Script::dots() {
    need(6);
    const QPoint o = point(1);
    const int cols = num(3);
    const int rowCount = num(4);
    const int pitch = num(5);
    // Level 0 is the bottom row; the display lights one dot per column over these.
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rowCount; ++r) {
            p->fillRect(QRect(o.x() + c * pitch, o.y() - r * pitch, 3, 3), QColor(40, 52, 56));
        }
    }
}

// A filter shape printed over a band's column, as panels mark an equaliser's bands: a low
// shelf high on the left and low on the right, a peak rising in the middle, a high shelf low
// on the left and high on the right. Drawn in the captions' colour; it is printed matter, no
// line that joins anything.
void Script::symbol() {
    need(5);
    const QRect r = rect(1);
    const QString& kind = w.first();
    const int top = r.top();
    const int base = r.bottom();
    const int third = r.width() / 3;
    std::vector<QPoint> shape;
    if (kind == "lowshelf")
        shape = {
            {r.left(), top}, {r.left() + third, top}, {r.right() - third, base}, {r.right(), base}};
    else if (kind == "highshelf")
        shape = {
            {r.left(), base}, {r.left() + third, base}, {r.right() - third, top}, {r.right(), top}};
    else
        shape = {{r.left(), base},
                 {r.left() + third, base},
                 {r.center().x(), top},
                 {r.right() - third, base},
                 {r.right(), base}};
    p->setPen(QPen(P::Caption, 1));
    p->setRenderHint(QPainter::Antialiasing, false);
    for (size_t i = 1; i < shape.size(); ++i)
        p->drawLine(shape[i - 1], shape[i]);
}

void Script::rows() {
    need(7);
    const QRect first = rect(1);
    const int n = num(5);
    const int pitch = num(6);
    for (int i = 0; i < n; ++i) {
        const QRect r = first.translated(0, i * pitch);
        if (!outline(PanelOutline::Band, r, QRect(r.left(), r.bottom(), r.width(), 1))) {
            continue;
        }
        p->fillRect(r, i % 2 == 0 ? QColor(38, 38, 40) : QColor(44, 44, 46));
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(24, 24, 24));
    }
}

void Script::tabs() {
    need(6);
    const QRect r = rect(1);
    const int n = num(5);
    for (int i = 0; i < n; ++i) {
        const int x0 = r.left() + r.width() * i / n;
        const int x1 = r.left() + r.width() * (i + 1) / n;
        const QRect t(x0, r.top(), x1 - x0, r.height());
        Drawing::bevel(*p, t.adjusted(0, 0, -1, 0), QColor(44, 44, 44), false);
    }
}

void Script::vu() {
    need(5);
    const QRect r = rect(1);
    p->fillRect(r, QColor(222, 214, 190));
    p->setPen(QColor(20, 20, 20));
    p->drawRect(r.adjusted(0, 0, -1, -1));
    // The needle's pivot is the middle of the bottom edge; ticks from -50 to +50 degrees.
    const QPointF pivot(r.left() + r.width() / 2.0, r.bottom() + 0.5);
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i <= 10; ++i) {
        const double a = qDegreesToRadians(-50.0 + 10.0 * i);
        const double outer = r.height() - 3;
        const double inner = outer - (i % 5 == 0 ? 5 : 3);
        p->setPen(QPen(i >= 8 ? QColor(200, 0, 0) : QColor(20, 20, 20), 1));
        p->drawLine(QPointF(pivot.x() + inner * std::sin(a), pivot.y() - inner * std::cos(a)),
                    QPointF(pivot.x() + outer * std::sin(a), pivot.y() - outer * std::cos(a)));
    }
    p->restore();
}

} // namespace

void runPanelScript(QImage& image, const QString& script) {
    QPainter p(&image);
    for (const QString& command : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList w = words(command);
        if (!w.isEmpty()) {
            Script(&p, w, QPoint()).run();
        }
    }
}

std::vector<PanelOutline> panelOutlines(const QString& script) {
    std::vector<PanelOutline> out;
    for (const QString& command : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList w = words(command);
        if (!w.isEmpty()) {
            Script(nullptr, w, QPoint(), &out).run();
        }
    }
    return out;
}

namespace Painters {

QImage panel(const ImageSpec& spec) {
    QImage image = Drawing::blankImage(spec);
    image.fill(P::Ground);
    runPanelScript(image, QString::fromUtf8(spec.args ? spec.args : ""));
    QPainter p(&image);
    for (const Caption* caption : captionsOf(QString::fromUtf8(spec.path)))
        caption->draw(p);
    return image;
}

} // namespace Painters

} // namespace Artwork
