// A frame's lines show: a widget that paints over a stretch of a frame's border line (a panel
// filled over the line between two frames) leaves the groups in one frame. Read from the form as
// it shows against the background's own picture.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QWidget>

#include <array>

namespace form_check {

namespace {

// Where a stretch of a line the picture draws (in the form's coordinates) is hidden for twelve
// pixels or more: the form shows other pixels there, the same as on both sides of it, so no edge
// is seen (a block filled over its frame shows its own edge); (-1, -1) where the line shows.
QPoint hiddenStretch(const QImage& shown, const QImage& picture, QPoint origin, QPoint start,
                     QPoint step, QPoint out, int length) {
    constexpr int kStretch = 12;
    int run = 0;
    for (int i = 0; i < length; ++i) {
        const QPoint at = start + step * i;
        const QPoint in = at - origin;
        if (!shown.rect().contains(at + out) || !shown.rect().contains(at - out) ||
            !picture.rect().contains(in)) {
            run = 0;
            continue;
        }
        auto pixel = [](const QImage& image, QPoint p) {
            return reinterpret_cast<const QRgb*>(image.constScanLine(p.y()))[p.x()];
        };
        const QRgb seen = pixel(shown, at);
        const bool hidden = seen != pixel(picture, in) && seen == pixel(shown, at + out) &&
                            seen == pixel(shown, at - out);
        run = hidden ? run + 1 : 0;
        if (run == kStretch)
            return at - step * (kStretch - 1);
    }
    return {-1, -1};
}

} // namespace

void frameLinesShow(RuleContext& c) {
    const QImage& shown = c.shot();
    for (const FormBackground& b : c.scan.backgrounds) {
        const QImage& picture = c.pictureOf(b.image);
        if (picture.isNull() || picture.size() != b.rect.size())
            continue;
        for (const Artwork::PanelOutline& o : b.outlines) {
            if (o.kind != Artwork::PanelOutline::Frame)
                continue;
            const QRect& e = o.edge;
            // Each line from its start, along it, and outwards.
            const std::array<std::array<QPoint, 3>, 4> lines = {
                {{e.topLeft(), QPoint(1, 0), QPoint(0, -1)},
                 {e.bottomLeft(), QPoint(1, 0), QPoint(0, 1)},
                 {e.topLeft(), QPoint(0, 1), QPoint(-1, 0)},
                 {e.topRight(), QPoint(0, 1), QPoint(1, 0)}}};
            for (const auto& [start, step, out] : lines) {
                const int length = step.x() ? e.width() : e.height();
                const QPoint at =
                    hiddenStretch(shown, picture, b.rect.topLeft(), start, step, out, length);
                if (at.x() < 0)
                    continue;
                QWidget* over = c.form->childAt(at);
                const QString owner = over ? path(over, c.form) : QString();
                c.find("line", owner,
                       QStringLiteral("the line of the frame %1 of %2 is hidden at (%3,%4) under "
                                      "%5")
                           .arg(describe(o.area), b.image)
                           .arg(at.x())
                           .arg(at.y())
                           .arg(owner));
            }
        }
    }
}

} // namespace form_check
