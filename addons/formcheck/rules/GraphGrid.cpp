/*
 * Finds a graph's grid by comparing pixels, and knows a scale mark by its form alone. The grid
 * search takes the commonest colour as ground, counts each line's drawn pixels, then tests each
 * inner line against its two neighbours.
 */
#include "addons/formcheck/rules/GraphGrid.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace form_check {

bool isScaleMark(const QString& text) {
    // A digit must come before the point: "1.0k" matches, ".5" does not.
    static const QRegularExpression mark(QStringLiteral("^[-+]?\\d+(\\.\\d+)?\\s*[A-Za-z%]*$"));
    return mark.match(text.trimmed()).hasMatch();
}

std::vector<int> gridLines(const QImage& picture, const QRect& inside, bool rows) {
    // A null picture, or a rectangle outside it, leaves this empty: no loop runs and no line is
    // returned.
    const QRect r = inside.intersected(picture.rect());
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            ground = colour;
            most = n;
        }
    // Along a line (a column, or with rows a row), and across the lines.
    const int first = rows ? r.top() : r.left();
    const int last = rows ? r.bottom() : r.right();
    const int from = rows ? r.left() : r.top();
    const int to = rows ? r.right() : r.bottom();
    const auto at = [&](int line, int along) {
        return rows ? picture.pixel(along, line) : picture.pixel(line, along);
    };
    std::vector<int> drawn(size_t(last - first + 1), 0);
    for (int line = first; line <= last; ++line)
        for (int along = from; along <= to; ++along)
            drawn[size_t(line - first)] += at(line, along) != ground ? 1 : 0;
    const int length = to - from + 1;
    std::vector<int> out;
    // The outermost lines lack a neighbour on one side, so they are never reported.
    for (int line = first + 1; line < last; ++line) {
        int alone = 0;
        for (int along = from; along <= to; ++along)
            if (const QRgb p = at(line, along);
                p != ground && p != at(line - 1, along) && p != at(line + 1, along))
                ++alone;
        // Over a pattern (a display's dot matrix) a line shows as more pixels drawn than on
        // either side of it.
        const size_t i = size_t(line - first);
        const int more = drawn[i] - std::max(drawn[i - 1], drawn[i + 1]);
        // At length 100, 25 lone pixels or 7 more than the fuller neighbour suffice; an even
        // two-pixel line scores 0 on both.
        if (4 * alone >= length || 16 * more >= length)
            out.push_back(line);
    }
    return out;
}

} // namespace form_check
