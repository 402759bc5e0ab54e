/*
 * Prepares the data the rules share for one form, then answers their questions and collects their
 * findings. The constructor works in stages: object rectangles, controls grouped by key, captions
 * with narrowed boxes, the controls each caption names, then those it reaches. The named and
 * reached sets hold indexes into the scan's controls and run parallel to the texts, so neither
 * order may change afterwards. Findings go through find(), which asks the allowances first, or
 * straight to report(). Images are made on first request and kept. The free functions measure
 * distances and build the strings that allowances are matched by.
 */
#include "addons/formcheck/rules/RuleContext.h"

#include "addons/formcheck/FormObjects.h"
#include "widgets/curves/CEqCurve.h"
#include "widgets/graphs/CGraphEdit.h"

#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace form_check {

// One-way: only a control below or right of the caption has a gap; one above, left or diagonal
// gives kFar. QRect edges are inclusive, hence the -1: a caption with bottom 19 over a control
// with top 24 has 4 pixels between, and touching ones have 0.
int gapBetween(const QRect& caption, const QRect& control) {
    if (caption.intersects(control))
        return 0;
    const bool across = caption.left() <= control.right() && caption.right() >= control.left();
    const bool along = caption.top() <= control.bottom() && caption.bottom() >= control.top();
    if (across && caption.bottom() < control.top())
        return control.top() - caption.bottom() - 1;
    if (along && caption.right() < control.left())
        return control.left() - caption.right() - 1;
    return kFar;
}

// The same in both directions, unlike gapBetween(), and diagonal neighbours count too: the larger
// of the two axis gaps is taken, so 3 across and 7 down gives 7. Overlap on an axis counts as 0
// there.
int distanceBetween(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::max(dx, dy);
}

QString normalised(const QString& text) {
    return text.simplified().toCaseFolded();
}

// allowedWithin() reads this format back from the allowances with its pattern, so the two must
// change together.
QString describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString where(const FormText& t) {
    if (t.line > 0)
        return QStringLiteral("\"%1\" (captions.csv:%2) of %3")
            .arg(t.text)
            .arg(t.line)
            .arg(t.owner);
    return objectOf(t);
}

// This string is the key an allowance must equal, so a change in its wording stops existing
// allowances from matching.
QString objectOf(const FormText& t) {
    return QStringLiteral("\"%1\" of %2").arg(t.text, t.owner);
}

// Cuts the owner at its first bracket, so copies share one allowance key: "a[2]" and "a[3]" both
// give "a".
QString objectOf(const FormControl& c) {
    return c.owner.section(QLatin1Char('['), 0, 0);
}

const char* kindName(Artwork::PanelOutline::Kind kind) {
    switch (kind) {
    case Artwork::PanelOutline::Frame:
        return "frame";
    case Artwork::PanelOutline::Field:
        return "field";
    case Artwork::PanelOutline::Graph:
        return "graph";
    case Artwork::PanelOutline::Box:
        return "box";
    case Artwork::PanelOutline::Plate:
        return "plate";
    case Artwork::PanelOutline::Line:
        return "line";
    case Artwork::PanelOutline::Band:
        return "band";
    }
    // Reached only by a value outside the cases above; without a default case, compilers can warn
    // when a new kind is not handled.
    return "outline";
}

// An object counts as its own ancestor; callers that need a strict one must exclude equality
// themselves, as liesOn() does. A null object gives false.
bool isAncestor(const QObject* above, const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (o == above)
            return true;
    return false;
}

bool isGraph(const QObject* widget) {
    return dynamic_cast<const CGraphEdit*>(widget) || dynamic_cast<const CEqCurve*>(widget);
}

RuleContext::RuleContext(const FormScan& scan, QWidget* form, const FormRules& rules)
    : scan(scan), form(form), rules(rules), d(rules.captionDistance),
      objects(scan.objects.empty() ? formObjects(form) : scan.objects) {
    // Must come before the boxes are narrowed, which look these rectangles up through rectOf().
    for (QObject* object : objects)
        rects.insert(object, formRect(object, form));
    // namedBy() looks keys up with at(), which throws on a missing key, so the groups have to be
    // complete before it runs.
    for (size_t i = 0; i < scan.controls.size(); ++i)
        groups[scan.controls[i].key].push_back(i);
    texts = scan.texts;
    for (FormText& t : texts)
        if (t.left)
            narrowLeftBox(t);
    for (const FormText& t : texts)
        named.push_back(namedBy(t));
    // A second loop, since reached() reads named at the same index.
    for (size_t i = 0; i < texts.size(); ++i)
        reach.push_back(reached(i));
}

// The object must match exactly and the form must be listed; an allowance with no forms never
// applies. The first match ends the search, so a later duplicate is not marked as used by the same
// finding.
bool RuleContext::allowed(const QString& object, const char* rule) const {
    for (const Allowance& a : rules.allowances) {
        if (object != QString::fromUtf8(a.object) || qstrcmp(a.rule, rule) != 0)
            continue;
        if (std::none_of(a.forms.begin(), a.forms.end(),
                         [&](const char* f) { return rules.form == QLatin1String(f); }))
            continue;
        if (rules.used)
            rules.used->insert(&a);
        return true;
    }
    // With FORM_CHECK_KEYS set, what an allowance of the finding asked about would name.
    if (qEnvironmentVariableIsSet("FORM_CHECK_KEYS"))
        std::printf("key\t%s\t%s\t%s\n", qPrintable(rules.form), rule, qPrintable(object));
    return false;
}

bool RuleContext::allowedWithin(const QString& object, const QRect& area, const char* rule) const {
    static const QRegularExpression rect(QStringLiteral("\\((-?\\d+),(-?\\d+) (\\d+)x(\\d+)\\)"));
    // The trailing space keeps "a" from matching an allowance for "ab", and the search for
    // rectangles starts after this prefix, so one inside the object's own name is not read.
    const QString prefix = object + QLatin1Char(' ');
    for (const Allowance& a : rules.allowances) {
        const QString named = QString::fromUtf8(a.object);
        if (qstrcmp(a.rule, rule) != 0 || !named.startsWith(prefix) ||
            std::none_of(a.forms.begin(), a.forms.end(),
                         [&](const char* f) { return rules.form == QLatin1String(f); }))
            continue;
        for (auto m = rect.globalMatch(named, prefix.size()); m.hasNext();) {
            const QRegularExpressionMatch r = m.next();
            const QRect allowedArea(r.captured(1).toInt(), r.captured(2).toInt(),
                                    r.captured(3).toInt(), r.captured(4).toInt());
            // The whole area has to lie inside one rectangle: "(10,20 30x40)" covers x 10 to 39
            // and y 20 to 59. Several rectangles in one allowance are tried singly, not joined.
            if (!allowedArea.contains(area))
                continue;
            if (rules.used)
                rules.used->insert(&a);
            return true;
        }
    }
    if (qEnvironmentVariableIsSet("FORM_CHECK_KEYS"))
        std::printf("key\t%s\t%s\t%s %s\n", qPrintable(rules.form), rule, qPrintable(object),
                    qPrintable(describe(area)));
    return false;
}

void RuleContext::find(const char* rule, const QString& object, const QString& finding) {
    if (!allowed(object, rule))
        report(finding);
}

// Does not ask the allowances: a rule that calls it directly checks them itself, as the row rule
// does for both captions of a pair.
void RuleContext::report(const QString& finding) {
    findings << rules.form + QStringLiteral(": ") + finding;
}

// Known objects keep the rectangle they had at construction, even if moved since; others are
// measured afresh on each call and not stored.
QRect RuleContext::rectOf(QObject* object) const {
    const auto found = rects.constFind(object);
    return found == rects.constEnd() ? formRect(object, form) : *found;
}

const QImage& RuleContext::paintingOf(QObject* object) {
    auto painting = paintings.find(object);
    if (painting == paintings.end())
        painting = paintings.emplace(object, ownPainting(object)).first;
    return painting->second;
}

// Shows the form as it was at the first call; later changes are not seen. A null grab is not kept,
// so the next call tries again.
const QImage& RuleContext::shot() {
    if (grabbed.isNull())
        grabbed = form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return grabbed;
}

const QImage& RuleContext::pictureOf(const QString& image) {
    // The table's images never change: each is read once for every form that shows it.
    static std::map<QString, QImage> pictures;
    auto picture = pictures.find(image);
    if (picture == pictures.end())
        picture =
            pictures.emplace(image, QPixmap(image).toImage().convertToFormat(QImage::Format_ARGB32))
                .first;
    // Map nodes stay in place on insertion, so the reference holds while other pictures are added.
    // A picture that fails to load is kept as a null image and not read again.
    return picture->second;
}

bool RuleContext::namesControl(const FormText& t, const FormControl& c) const {
    if (!t.names.contains(c.name))
        return false;
    if (!t.background)
        return true;
    if (isAncestor(hostOf(t.source), c.widget))
        return true;
    // The control lies outside the background's host, so it is named only if no control of that
    // name lies inside. With the same name on two pages, each background's caption keeps to its
    // own page.
    for (const FormControl& other : scan.controls)
        if (other.name == c.name && isAncestor(hostOf(t.source), other.widget))
            return false;
    return true;
}

bool RuleContext::liesOn(QObject* object, const FormBackground& b) const {
    if (object == b.object)
        return true;
    QWidget* host = hostOf(b.object);
    return host && object != host && isAncestor(host, object);
}

// Kinship counts both ways: the object may hold the control or be a part inside it.
bool RuleContext::isOwnControl(size_t ti, QObject* object) const {
    for (size_t i : named[ti]) {
        const FormControl& c = scan.controls[i];
        if (c.identity != c.widget)
            continue;
        if (isAncestor(object, c.widget) || isAncestor(c.widget, object))
            return true;
    }
    return false;
}

// Returns only the copies after the first one, down its column and along its row, each line ending
// at the first copy that breaks it.
std::vector<size_t> RuleContext::lineOfCopies(size_t first,
                                              const std::vector<size_t>& members) const {
    const QRect from = scan.controls[first].rect;
    std::vector<size_t> out;
    for (const bool column : {true, false}) {
        // The copies in its column (or its row), in order down (or along) it.
        std::vector<size_t> line;
        for (size_t i : members) {
            const QRect r = scan.controls[i].rect;
            if (column ? r.left() == from.left() && r.width() == from.width()
                       : r.top() == from.top() && r.height() == from.height())
                line.push_back(i);
        }
        auto start = [&](size_t i) {
            return column ? scan.controls[i].rect.top() : scan.controls[i].rect.left();
        };
        std::sort(line.begin(), line.end(),
                  [&](size_t a, size_t b) { return start(a) < start(b); });
        const auto at = std::find(line.begin(), line.end(), first);
        if (at == line.end())
            continue;
        auto gap = [&](size_t before, size_t after) {
            const QRect a = scan.controls[before].rect;
            const QRect b = scan.controls[after].rect;
            return column ? b.top() - a.bottom() - 1 : b.left() - a.right() - 1;
        };
        // A table's rows stand at one step, at most four times the caption distance apart: the
        // step of the copy before it, where it is in such a line already. A copy off that step,
        // or further, stands elsewhere.
        int step = 0;
        // With tops 16, 40 and 64 and height 20, starting at 40, the step is 24 and the gap 4, so
        // 64 is taken while 66 would end the line. Step 0 means not yet known: the next copy then
        // sets it.
        if (at != line.begin() && gap(*(at - 1), first) >= 0 && gap(*(at - 1), first) <= 4 * d)
            step = start(first) - start(*(at - 1));
        for (auto i = at + 1; i != line.end(); ++i) {
            const int next = start(*i) - start(*(i - 1));
            if (gap(*(i - 1), *i) < 0 || gap(*(i - 1), *i) > 4 * d || (step != 0 && next != step))
                break;
            step = next;
            out.push_back(*i);
        }
    }
    return out;
}

// A left caption may use its row up to the next caption, text or widget on it.
void RuleContext::narrowLeftBox(FormText& t) const {
    int right = t.area.right();
    // Only shrinks the box: what starts at or left of the text's left edge, or off its rows, sets
    // no limit.
    auto limit = [&](const QRect& r) {
        const bool along = r.top() <= t.rect.bottom() && r.bottom() >= t.rect.top();
        if (along && r.left() > t.rect.left())
            right = std::min(right, r.left() - 1);
    };
    // The caption being narrowed is a copy, so its address never matches one in the scan; equal
    // rectangle and text identify it instead.
    for (const FormText& other : scan.texts)
        if (&other != &t && !(other.rect == t.rect && other.text == t.text))
            limit(other.rect);
    for (QObject* object : objects) {
        if (object == form || object == t.source || isContainer(object) ||
            t.names.contains(object->objectName()))
            continue;
        const QRect r = rectOf(object);
        // An object under the caption's top left corner is taken as the surface it stands on, not
        // as a neighbour.
        if (!r.contains(t.rect.topLeft()))
            limit(r);
    }
    for (const FormControl& c : scan.controls)
        if (c.widget != c.identity && !t.names.contains(c.name))
            limit(c.rect);
    // Keeps the width from falling below 0.
    t.area.setRight(std::max(right, t.area.left() - 1));
}

// The controls a caption is the caption of: those its row names, with the controls that share
// their key; for a label's text that names none, the controls nearest to it.
std::set<size_t> RuleContext::namedBy(const FormText& t) const {
    std::set<size_t> out;
    if (!t.caption || t.heading)
        return out;
    std::set<QString> keys;
    // Names that match no control leave the set empty; the nearest controls are tried only for a
    // text without names.
    if (!t.names.isEmpty()) {
        for (const FormControl& c : scan.controls)
            if (namesControl(t, c))
                keys.insert(c.key);
    } else {
        int nearest = kFar;
        for (const FormControl& c : scan.controls) {
            // A control showing this text itself would have gap 0 wherever the text lies inside
            // it, and would shut out its neighbours.
            if (t.source == c.widget && t.source == c.identity)
                continue;
            const int gap = gapBetween(t.rect, c.rect);
            if (gap > d || gap > nearest)
                continue;
            // A nearer control drops those found so far, while equals are kept: gaps of 6, 4 and 4
            // within a distance of 8 leave both at 4.
            if (gap < nearest)
                keys.clear();
            nearest = gap;
            keys.insert(c.key);
        }
    }
    for (const QString& key : keys)
        for (size_t i : groups.at(key))
            out.insert(i);
    return out;
}

// The controls of its own a caption reaches: those within the distance below it or right of it,
// then from control to control of its own, each within the distance below or right of the one
// before, and along a line of its own at one step (a grid's row, a table's column).
std::set<size_t> RuleContext::reached(size_t ti) const {
    const FormText& t = texts[ti];
    std::set<size_t> out;
    std::vector<size_t> todo;
    for (size_t i : named[ti])
        if (!(t.source == scan.controls[i].widget && t.source == scan.controls[i].identity) &&
            gapBetween(t.rect, scan.controls[i].rect) <= d) {
            out.insert(i);
            todo.push_back(i);
        }
    while (!todo.empty()) {
        const size_t from = todo.back();
        todo.pop_back();
        std::vector<size_t> next;
        for (size_t i : named[ti])
            if (!out.count(i) && gapBetween(scan.controls[from].rect, scan.controls[i].rect) <= d)
                next.push_back(i);
        const std::vector<size_t> line(named[ti].begin(), named[ti].end());
        // Copies at a steady step may be four times the distance apart, where the search above
        // allows only one.
        for (size_t i : lineOfCopies(from, line))
            if (!out.count(i))
                next.push_back(i);
        // An index may come from both searches; queueing it only on first insertion makes the walk
        // end.
        for (size_t i : next)
            if (out.insert(i).second)
                todo.push_back(i);
    }
    return out;
}

} // namespace form_check
