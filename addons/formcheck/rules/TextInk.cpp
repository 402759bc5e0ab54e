#include "addons/formcheck/rules/TextInk.h"

#include "tools/artwork/CaptionTable.h"

#include <QFontMetrics>
#include <QPainter>

namespace form_check {

namespace {

// Room around the line box for ink past it (a glyph's bearing).
constexpr int kPad = 3;

const Artwork::Caption* rowOf(const FormText& t) {
    if (!t.background || t.line <= 0)
        return nullptr;
    for (const Artwork::Caption& c : Artwork::captionTable())
        if (c.line == t.line && c.image == t.owner)
            return &c;
    return nullptr;
}

} // namespace

int baselineOf(const FormText& t) {
    if (t.origin)
        return qRound(t.origin->y());
    return t.rect.top() + QFontMetrics(t.font).ascent();
}

TextInk inkOf(const FormText& t) {
    TextInk ink;
    ink.origin = t.rect.topLeft() - QPoint(kPad, kPad);
    ink.mask = QImage(t.rect.size() + QSize(2 * kPad, 2 * kPad), QImage::Format_ARGB32);
    ink.mask.fill(Qt::transparent);
    {
        QPainter painter(&ink.mask);
        if (const Artwork::Caption* row = rowOf(t)) {
            // Drawn where the background has it: the row's own placing, moved by whole pixels.
            painter.translate(-(row->textRect().topLeft() - QPoint(kPad, kPad)));
            row->draw(painter);
        } else {
            QFont font = t.font;
            font.setStyleStrategy(QFont::NoAntialias);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const QPointF baseline = t.origin ? *t.origin - QPointF(ink.origin)
                                              : QPointF(kPad, kPad + QFontMetrics(font).ascent());
            painter.drawText(baseline, t.text);
        }
    }
    for (int y = 0; y < ink.mask.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.mask.constScanLine(y));
        for (int x = 0; x < ink.mask.width(); ++x)
            if (qAlpha(line[x]) != 0)
                ink.bounds |= QRect(ink.origin + QPoint(x, y), QSize(1, 1));
    }
    return ink;
}

} // namespace form_check
