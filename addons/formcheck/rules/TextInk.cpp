#include "addons/formcheck/rules/TextInk.h"

#include "tools/artwork/CaptionTable.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <map>
#include <tuple>

namespace form_check {

namespace {

// Room around the line box for ink past it (a glyph's bearing).
constexpr int kPad = 3;

const Artwork::Caption* rowOf(const FormText& t) {
    if (!t.background || t.line <= 0)
        return nullptr;
    static const std::map<std::pair<QString, int>, const Artwork::Caption*> rows = [] {
        std::map<std::pair<QString, int>, const Artwork::Caption*> out;
        for (const Artwork::Caption& c : Artwork::captionTable())
            out[{c.image, c.line}] = &c;
        return out;
    }();
    const auto found = rows.find({t.owner, t.line});
    return found == rows.end() ? nullptr : found->second;
}

} // namespace

int baselineOf(const FormText& t) {
    if (t.origin)
        return qRound(t.origin->y());
    return t.rect.top() + QFontMetrics(t.font).ascent();
}

namespace {

// The text drawn alone, in its own picture (the line box with room around it), and the bounds of
// its ink there.
struct Drawn {
    QImage mask;
    QRect bounds;
};

Drawn draw(const FormText& t, const Artwork::Caption* row, QPointF baseline) {
    Drawn d;
    d.mask = QImage(t.rect.size() + QSize(2 * kPad, 2 * kPad), QImage::Format_ARGB32);
    d.mask.fill(Qt::transparent);
    {
        QPainter painter(&d.mask);
        if (row) {
            // Drawn where the background has it: the row's own placing, moved by whole pixels.
            painter.translate(-(row->textRect().topLeft() - QPoint(kPad, kPad)));
            row->draw(painter);
        } else {
            QFont font = t.font;
            font.setStyleStrategy(QFont::NoAntialias);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(baseline, t.text);
        }
    }
    int left = d.mask.width(), right = -1, top = d.mask.height(), bottom = -1;
    for (int y = 0; y < d.mask.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(d.mask.constScanLine(y));
        for (int x = 0; x < d.mask.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right >= 0)
        d.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    return d;
}

} // namespace

TextInk inkOf(const FormText& t) {
    const Artwork::Caption* row = rowOf(t);
    const QPoint origin = t.rect.topLeft() - QPoint(kPad, kPad);
    const QPointF baseline = t.origin ? *t.origin - QPointF(origin)
                                      : QPointF(kPad, kPad + QFontMetrics(t.font).ascent());
    // One text looks the same wherever it is drawn at the same place in its box: each is drawn
    // once for every form that shows it.
    using Key = std::tuple<const Artwork::Caption*, QString, QString, int, int, qreal, qreal>;
    static std::map<Key, Drawn> drawn;
    const Key key{row,
                  row ? QString() : t.text,
                  row ? QString() : t.font.key(),
                  t.rect.width(),
                  t.rect.height(),
                  row ? 0.0 : baseline.x(),
                  row ? 0.0 : baseline.y()};
    auto found = drawn.find(key);
    if (found == drawn.end())
        found = drawn.emplace(key, draw(t, row, baseline)).first;
    TextInk ink;
    ink.origin = origin;
    ink.mask = found->second.mask;
    if (!found->second.bounds.isEmpty())
        ink.bounds = found->second.bounds.translated(origin);
    return ink;
}

} // namespace form_check
