// A band set in from one side of its pane stops short of the other: a row of a tree or list
// whose picture starts inside the pane and runs on to its far edge reads as cut by the pane's
// border, or as running under it.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QWidget>

namespace form_check {

namespace {

// How far a band must stop short of its pane's edge: a pixel of ground and the border's line.
constexpr int kShortOfEdge = 2;

// The painted part of the picture (any alpha), in its own coordinates.
QRect paintedBounds(const QImage& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    return right < 0 ? QRect() : QRect(left, 0, right - left + 1, image.height());
}

} // namespace

void bandsInsidePanes(RuleContext& c) {
    for (QObject* object : c.objects) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || widget == c.form || !widget->parentWidget() || isContainer(object))
            continue;
        const QImage& painting = c.paintingOf(object);
        if (painting.format() != QImage::Format_ARGB32 &&
            painting.format() != QImage::Format_ARGB32_Premultiplied)
            continue;
        const QRect painted = paintedBounds(painting);
        if (painted.isEmpty())
            continue;
        // Its pane: the nearest widget around it that draws something of its own (a holder
        // that draws nothing is no pane to the eye).
        QWidget* holder = widget->parentWidget();
        while (holder != c.form && isContainer(holder) && holder->parentWidget())
            holder = holder->parentWidget();
        const QRect pane = c.rectOf(holder);
        const QRect band = painted.translated(c.rectOf(object).topLeft());
        // A row of the pane: half its width or more, its height a small part of the pane's.
        if (2 * band.width() < pane.width() || 4 * band.height() > pane.height())
            continue;
        const int inLeft = band.left() - pane.left();
        const int inRight = pane.right() - band.right();
        if ((inLeft >= kShortOfEdge && inRight < kShortOfEdge) ||
            (inRight >= kShortOfEdge && inLeft < kShortOfEdge))
            c.find("pane", path(object, c.form),
                   QStringLiteral("the band %1 %2 starts %3 px inside its pane %4 and ends %5 px "
                                  "from its other side: it runs into the pane's edge")
                       .arg(path(object, c.form), describe(band))
                       .arg(std::max(inLeft, inRight))
                       .arg(describe(pane))
                       .arg(std::min(inLeft, inRight)));
    }
}

} // namespace form_check
