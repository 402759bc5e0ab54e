// Buttons of one group stand as far apart as the group's others: the buttons of one series (named
// alike but for their number, or the buttons of one row of buttons) that stand side by side in a
// row keep one gap between the faces they paint, and faces of separate buttons keep a gap a
// musician sees. Three buttons pressed together beside others spaced wide read as one bar.
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QAbstractButton>

#include <algorithm>
#include <map>

namespace form_check {

namespace {

// The least gap between the faces of two buttons that reads as two buttons.
constexpr int kLeastGap = 3;

struct Button {
    QRect face; // what it paints, in the form
    QString owner;
    QString series;
};

QRect paintedBounds(const QImage& image) {
    QRect out;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                out |= QRect(x, y, 1, 1);
    }
    return out;
}

// The buttons the form shows: its push, radio and check buttons, and each button of a row of
// buttons.
std::vector<Button> buttonsOf(RuleContext& c) {
    std::vector<Button> out;
    for (QObject* object : c.objects) {
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (!button || !button->isVisible() || object == c.form)
            continue;
        const QRect at = c.rectOf(object);
        const QRect face = paintedBounds(c.paintingOf(object));
        if (face.isEmpty())
            continue;
        QString series = object->objectName();
        while (!series.isEmpty() && series.back().isDigit())
            series.chop(1);
        const QString owner = path(object, c.form);
        out.push_back({face.translated(at.topLeft()), owner,
                       owner.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/') + series});
    }
    for (const FormControl& control : c.scan.controls)
        if (control.owner.endsWith(QLatin1Char(']')))
            out.push_back({control.rect, control.owner, objectOf(control)});
    return out;
}

} // namespace

void buttonsEvenlySpaced(RuleContext& c) {
    const std::vector<Button> buttons = buttonsOf(c);
    // The rows of each series: faces of one height on one line.
    std::map<std::tuple<QString, int, int>, std::vector<const Button*>> rows;
    for (const Button& b : buttons)
        rows[{b.series, b.face.top(), b.face.height()}].push_back(&b);
    for (auto& [where, row] : rows) {
        std::sort(row.begin(), row.end(),
                  [](const Button* a, const Button* b) { return a->face.left() < b->face.left(); });
        // Its groups: runs of buttons each within the distance of the one before.
        size_t start = 0;
        while (start < row.size()) {
            size_t end = start + 1;
            std::vector<int> gaps;
            while (end < row.size()) {
                const int gap = row[end]->face.left() - row[end - 1]->face.right() - 1;
                if (gap < 0 || gap > c.d)
                    break;
                gaps.push_back(gap);
                ++end;
            }
            if (!gaps.empty()) {
                const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
                const size_t at = size_t(low - gaps.begin()) + start;
                const Button& a = *row[at];
                const Button& b = *row[at + 1];
                // Plural buttons are one control in segments: they may touch.
                const bool separate = !a.owner.endsWith(QLatin1Char(']'));
                if (*high - *low > 2 || (separate && *low < kLeastGap))
                    c.find("spacing", a.owner,
                           QStringLiteral("the buttons %1 %2 and %3 %4 stand %5 px apart in a "
                                          "group whose buttons stand up to %6 px apart: one "
                                          "group keeps one spacing, wide enough to read as "
                                          "buttons of their own")
                               .arg(a.owner, describe(a.face), b.owner, describe(b.face))
                               .arg(*low)
                               .arg(*high));
            }
            start = end;
        }
    }
}

} // namespace form_check
