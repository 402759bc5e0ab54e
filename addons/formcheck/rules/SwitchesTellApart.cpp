// The switches of one setting stand each for one of its positions: where three or more like
// switches of one setting stand in a row, each shows its position (a mark of its own beside it,
// or a face of its own); five alike switches under one "Arpeggio" cannot be told apart. Marks
// of a letter or two name positions only under what names the setting. The lamps of one row
// widget are marked by the captions heading their columns.
#include "addons/formcheck/DrawnText.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <QImage>

#include <algorithm>
#include <optional>
#include <vector>

namespace form_check {

namespace {

// What the switch shows on its face: its texts and pictures, as drawn.
struct Face {
    QStringList texts;
    std::vector<QImage> pictures;
    bool operator==(const Face&) const = default;
};

Face faceOf(const RuleContext& c, QObject* widget) {
    Face face;
    for (const FormText& t : c.texts)
        if (t.source == widget)
            face.texts << t.text;
    for (const DrawnPicture& p : drawnPictures(widget))
        face.pictures.push_back(p.pixmap.toImage());
    return face;
}

} // namespace

// Marks of positions (a letter or two) over a row of switches of one setting stand under a
// caption or their panel's heading naming the setting, or in a row of column headings; alone,
// "A B T" names nothing.
void marksNamed(RuleContext& c, const QString& key, const std::vector<size_t>& members,
                const std::vector<size_t>& marks) {
    QRect row;
    for (size_t ti : marks) {
        const QString letters = c.texts[ti].text.simplified();
        if (letters.size() > 2)
            return;
        row |= c.texts[ti].rect;
    }
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (!t.caption || std::find(marks.begin(), marks.end(), ti) != marks.end())
            continue;
        // A caption right over them, or the heading of their panel a few rows up.
        const bool over = t.rect.bottom() < row.top() &&
                          row.top() - t.rect.bottom() - 1 <= (t.heading ? 4 : 1) * c.d &&
                          t.rect.left() <= row.right() && t.rect.right() >= row.left();
        const bool inRow = t.rect.top() <= row.bottom() && t.rect.bottom() >= row.top() &&
                           distanceBetween(t.rect, row) <= c.d;
        if (over || inRow)
            return;
    }
    QStringList words;
    for (size_t ti : marks)
        words << QLatin1Char('"') + c.texts[ti].text + QLatin1Char('"');
    c.find("alike", objectOf(c.scan.controls[members.front()]),
           QStringLiteral("the switches of %1 %2 carry only the marks %3, under no heading and in "
                          "no row of headings: nothing names the setting they choose")
               .arg(key, describe(row), words.join(QLatin1Char(' '))));
}

void switchesTellApart(RuleContext& c) {
    for (const auto& group : c.groups) {
        const QString& key = group.first;
        const std::vector<size_t>& members = group.second;
        if (members.size() < 3)
            continue;
        const FormControl& first = c.scan.controls[members.front()];
        // Alike, in one row, each a widget of its own.
        if (!std::all_of(members.begin(), members.end(), [&](size_t i) {
                const FormControl& m = c.scan.controls[i];
                return m.widget == m.identity && m.rect.size() == first.rect.size() &&
                       m.rect.top() == first.rect.top() &&
                       m.widget->metaObject() == first.widget->metaObject();
            }))
            continue;
        // A mark of its own: a caption that names it and not the others. The buttons of one row
        // widget share its name: a caption naming the row marks the button it reaches whose
        // column it stands in (wholly over the button), as a table's column heading does.
        const auto inColumn = [&](const FormText& t, size_t i) {
            const QRect r = c.scan.controls[i].rect;
            return t.rect.left() >= r.left() && t.rect.right() <= r.right();
        };
        const auto marked = [&](size_t i) {
            const FormControl& m = c.scan.controls[i];
            const bool rowButton = std::any_of(members.begin(), members.end(), [&](size_t j) {
                return j != i && c.scan.controls[j].widget == m.widget;
            });
            for (size_t ti = 0; ti < c.texts.size(); ++ti) {
                const FormText& t = c.texts[ti];
                if (!t.caption || t.heading || !c.named[ti].count(i))
                    continue;
                if (rowButton) {
                    if (t.names.contains(m.name) && c.reach[ti].count(i) && inColumn(t, i))
                        return std::optional<size_t>(ti);
                    continue;
                }
                const bool others = std::any_of(members.begin(), members.end(), [&](size_t j) {
                    return j != i && t.names.contains(c.scan.controls[j].name);
                });
                if (t.names.contains(c.scan.controls[i].name) && !others)
                    return std::optional<size_t>(ti);
            }
            return std::optional<size_t>();
        };
        std::vector<size_t> marks;
        for (size_t i : members)
            if (const std::optional<size_t> mark = marked(i))
                marks.push_back(*mark);
        if (marks.size() == members.size()) {
            marksNamed(c, key, members, marks);
            continue;
        }
        if (!marks.empty())
            continue;
        // Faces of their own: two that look the same (the unlit ones) cannot be told apart.
        std::vector<Face> faces;
        for (size_t i : members)
            faces.push_back(faceOf(c, c.scan.controls[i].widget));
        bool same = false;
        for (size_t a = 0; a < faces.size() && !same; ++a)
            for (size_t b = a + 1; b < faces.size() && !same; ++b)
                same = faces[a] == faces[b];
        if (!same)
            continue;
        c.find("alike", objectOf(first),
               QStringLiteral("the %1 switches of %2 from %3 stand alike with no mark of their "
                              "positions: one cannot be told from the next")
                   .arg(members.size())
                   .arg(key, first.owner));
    }
}

} // namespace form_check
