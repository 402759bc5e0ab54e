// A value field keeps a pixel of ground from another field and from a fader's track: two black
// fields with no ground between them read as one band holding both values, and a field against
// a track reads as the track's end. (A knob beside its value is a picture of its own, not a band:
// the design lets its value field come up to the knob's edge.)
#include "addons/formcheck/FormObjects.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <set>

namespace form_check {

namespace {

// A field fills the whole of its rectangle with its ground.
bool fillsItself(const QImage& painting) {
    if (painting.isNull())
        return false;
    for (int y = 0; y < painting.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(painting.constScanLine(y));
        for (int x = 0; x < painting.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// What paints a band that a field beside it would merge with.
bool paintsABand(QWidget* widget, const QImage& painting) {
    return widget->inherits("CFader") || fillsItself(painting);
}

} // namespace

void fieldsApart(RuleContext& c) {
    // Each widget once: the buttons of a row of buttons share their widget.
    std::vector<QWidget*> widgets;
    std::set<QWidget*> seen;
    for (const FormControl& control : c.scan.controls)
        if (auto* w = qobject_cast<QWidget*>(control.widget);
            w && control.identity == w && seen.insert(w).second)
            widgets.push_back(w);
    std::set<std::pair<QWidget*, QWidget*>> reported;
    for (QWidget* field : widgets) {
        if (!fillsItself(c.paintingOf(field)))
            continue;
        const QRect f = c.rectOf(field);
        const QRect around = f.adjusted(-1, -1, 1, 1);
        for (QWidget* other : widgets) {
            if (other == field || isAncestor(other, field) || isAncestor(field, other))
                continue;
            const QRect o = c.rectOf(other);
            // A text shown inside a field is the field's own.
            if (!o.intersects(around) || f.contains(o) || o.contains(f) ||
                !paintsABand(other, c.paintingOf(other)))
                continue;
            if (!paintedIn(c.paintingOf(other), around.intersected(o).translated(-o.topLeft())))
                continue;
            if (!reported.insert({std::min(field, other), std::max(field, other)}).second)
                continue;
            const QString a = path(field, c.form);
            const QString b = path(other, c.form);
            if (!c.allowed(a, "touch") && !c.allowed(b, "touch"))
                c.report(QStringLiteral("the value field %1 %2 meets %3 %4 with no ground between "
                                        "them: they read as one")
                             .arg(a, describe(f), b, describe(o)));
        }
    }
}

} // namespace form_check
