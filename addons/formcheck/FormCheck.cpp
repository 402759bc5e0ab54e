#include "addons/formcheck/FormCheck.h"

#include "addons/formcheck/FormObjects.h"
#include "memapi/TMemProxy_vst_rack_qx.h"
#include "widgets/curves/CEqCurve.h"
#include "widgets/frames/CExpress.h"
#include "widgets/graphs/CGraphEdit.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/popups/CVPopupPrivatePopup.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

namespace form_check {

namespace {

constexpr int kFar = std::numeric_limits<int>::max();

// How far a caption lies from a control when it lies above it (overlapping it across) or left
// of it (overlapping it in height), as captions are placed; none when it lies elsewhere.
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

// How far apart two rectangles lie, whichever side: for a caption that is near its control but
// not above or left of it.
int distanceBetween(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::max(dx, dy);
}

QString normalised(const QString& text) {
    return text.simplified().toCaseFolded();
}

QString describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A caption row's place in the table, or its drawer for a label's text.
QString where(const FormText& t) {
    if (t.line > 0)
        return QStringLiteral("\"%1\" (captions.csv:%2) of %3")
            .arg(t.text)
            .arg(t.line)
            .arg(t.owner);
    return QStringLiteral("\"%1\" of %2").arg(t.text, t.owner);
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
    }
    return "outline";
}

bool allowed(const FormRules& rules, const QString& object, const char* rule) {
    for (const Allowance& a : rules.allowances)
        if (rules.form.contains(QLatin1String(a.form)) && object == QLatin1String(a.object) &&
            qstrcmp(a.rule, rule) == 0)
            return true;
    return false;
}

// A graph or a curve: a picture of several parameters with handles to drag.
bool isGraph(const QObject* widget) {
    return dynamic_cast<const CGraphEdit*>(widget) || dynamic_cast<const CEqCurve*>(widget);
}

bool isAncestor(const QObject* above, const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (o == above)
            return true;
    return false;
}

class Check {
public:
    Check(const FormScan& scan, QWidget* form, const FormRules& rules)
        : scan(scan), form(form), rules(rules), d(rules.captionDistance),
          objects(formObjects(form)) {
        for (size_t i = 0; i < scan.controls.size(); ++i)
            groups[scan.controls[i].key].push_back(i);
        texts = scan.texts;
        for (FormText& t : texts)
            if (t.left)
                narrowLeftBox(t);
        for (size_t i = 0; i < texts.size(); ++i)
            named.push_back(namedBy(texts[i]));
        for (size_t i = 0; i < texts.size(); ++i)
            reach.push_back(reached(i));
    }

    QStringList run() {
        for (const QString& f : scan.findings)
            findings << rules.form + QStringLiteral(": ") + f;
        captionsOfControls();
        captionsBesideOthers();
        captionsReadAsTheirOwn();
        captionsNameControls();
        textsFitAndApart();
        captionsUncovered();
        captionsRoomy();
        captionsNameSomething();
        bordersKept();
        boxesApart();
        framesHoldSomething();
        platesAlike();
        headingsFramed();
        boxesShowSomething();
        frameLinesShow();
        childrenInside();
        // Last: opening the lists may make and drop widgets of the form.
        popupListsFit();
        return findings;
    }

private:
    // A left caption may use its row up to the next caption, text or widget on it.
    void narrowLeftBox(FormText& t) const {
        int right = t.area.right();
        auto limit = [&](const QRect& r) {
            const bool along = r.top() <= t.rect.bottom() && r.bottom() >= t.rect.top();
            if (along && r.left() > t.rect.left())
                right = std::min(right, r.left() - 1);
        };
        for (const FormText& other : scan.texts)
            if (&other != &t && !(other.rect == t.rect && other.text == t.text))
                limit(other.rect);
        for (QObject* object : objects) {
            if (object == form || object == t.source || isContainer(object) ||
                t.names.contains(object->objectName()))
                continue;
            const QRect r = formRect(object, form);
            if (!r.contains(t.rect.topLeft()))
                limit(r);
        }
        for (const FormControl& c : scan.controls)
            if (c.widget != c.identity && !t.names.contains(c.name))
                limit(c.rect);
        t.area.setRight(std::max(right, t.area.left() - 1));
    }

    // A background's row names the controls of that name that lie on the background; a row of a
    // panel inside a page may name a control of the page around it.
    bool namesControl(const FormText& t, const FormControl& c) const {
        if (!t.names.contains(c.name))
            return false;
        if (!t.background)
            return true;
        if (isAncestor(hostOf(t.source), c.widget))
            return true;
        for (const FormControl& other : scan.controls)
            if (other.name == c.name && isAncestor(hostOf(t.source), other.widget))
                return false;
        return true;
    }

    // The controls a caption is the caption of: those its row names, with the controls that
    // share their key; for a label's text that names none, the controls nearest to it.
    std::set<size_t> namedBy(const FormText& t) const {
        std::set<size_t> out;
        if (!t.caption || t.heading)
            return out;
        std::set<QString> keys;
        if (!t.names.isEmpty()) {
            for (const FormControl& c : scan.controls)
                if (namesControl(t, c))
                    keys.insert(c.key);
        } else {
            int nearest = kFar;
            for (const FormControl& c : scan.controls) {
                if (t.source == c.widget && t.source == c.identity)
                    continue;
                const int gap = gapBetween(t.rect, c.rect);
                if (gap > d || gap > nearest)
                    continue;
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

    // Whether the lower control stands in the upper one's column: with no control or text in
    // between, or (for copies of one control, sameKey) at the very same place across, whatever a
    // table's rows hold besides.
    bool columnOfCopies(const QRect& upper, const QRect& lower, bool sameKey = false) const {
        if (lower.top() <= upper.bottom() || lower.left() > upper.right() ||
            lower.right() < upper.left())
            return false;
        if (sameKey && lower.left() == upper.left() && lower.width() == upper.width())
            return true;
        const QRect between(std::max(upper.left(), lower.left()), upper.bottom() + 1,
                            std::min(upper.right(), lower.right()) -
                                std::max(upper.left(), lower.left()) + 1,
                            lower.top() - upper.bottom() - 1);
        if (between.isEmpty())
            return true;
        for (const FormText& t : texts)
            if (t.rect.intersects(between))
                return false;
        for (const FormControl& c : scan.controls)
            if (c.rect.intersects(between))
                return false;
        return true;
    }

    // A row's caption may stand further left of its own control, up to eight times the
    // distance, when nothing lies between them on the row: a column of captions before a column
    // of sliders.
    bool openRowBetween(const FormText& t, const QRect& control) const {
        const bool along = t.rect.top() <= control.bottom() && t.rect.bottom() >= control.top();
        const int gap = control.left() - t.rect.right() - 1;
        if (!along || gap < 0 || gap > 8 * d)
            return false;
        const QRect between(t.rect.right() + 1, t.rect.top(), gap, t.rect.height());
        for (const FormText& other : texts)
            if (&other != &t && other.rect.intersects(between))
                return false;
        for (const FormControl& c : scan.controls)
            if (c.rect.intersects(between) && c.rect != control)
                return false;
        return true;
    }

    // The controls of its own a caption reaches: those within the distance below it or right of
    // it, then from control to control of its own down its column or along its row.
    std::set<size_t> reached(size_t ti) const {
        const FormText& t = texts[ti];
        std::set<size_t> out;
        std::vector<size_t> todo;
        for (size_t i : named[ti])
            if (!(t.source == scan.controls[i].widget && t.source == scan.controls[i].identity) &&
                (gapBetween(t.rect, scan.controls[i].rect) <= d ||
                 openRowBetween(t, scan.controls[i].rect))) {
                out.insert(i);
                todo.push_back(i);
            }
        while (!todo.empty()) {
            const FormControl& source = scan.controls[todo.back()];
            const QRect from = source.rect;
            todo.pop_back();
            for (size_t i : named[ti]) {
                if (out.count(i))
                    continue;
                if (gapBetween(from, scan.controls[i].rect) <= d ||
                    columnOfCopies(from, scan.controls[i].rect,
                                   source.key == scan.controls[i].key)) {
                    out.insert(i);
                    todo.push_back(i);
                }
            }
        }
        return out;
    }

    // Every control has a caption of its own beside it; controls of one key share one.
    void captionsOfControls() {
        for (const auto& [key, members] : groups) {
            const FormControl& first = scan.controls[members.front()];
            bool excused = false;
            for (size_t i : members)
                excused = excused || allowed(rules, scan.controls[i].owner, "caption");
            std::vector<size_t> own;
            std::vector<size_t> near;
            for (size_t ti = 0; ti < texts.size(); ++ti) {
                const bool mine = std::any_of(members.begin(), members.end(),
                                              [&](size_t i) { return named[ti].count(i) != 0; });
                if (!mine)
                    continue;
                own.push_back(ti);
                if (std::any_of(members.begin(), members.end(),
                                [&](size_t i) { return reach[ti].count(i) != 0; }))
                    near.push_back(ti);
            }
            // The members a caption reaches are captioned, and so are those next to a captioned
            // member (a dial's value text beside it, the same control in the next strip) or below
            // it in its column with nothing between (the rows of a table of elements); a member
            // standing apart (a value shown elsewhere on the page) needs its own.
            std::set<size_t> captioned;
            for (size_t ti : near)
                for (size_t i : members)
                    if (reach[ti].count(i))
                        captioned.insert(i);
            for (bool grew = true; grew;) {
                grew = false;
                for (size_t i : members) {
                    if (captioned.count(i))
                        continue;
                    for (size_t j : std::set<size_t>(captioned))
                        if (distanceBetween(scan.controls[i].rect, scan.controls[j].rect) <= d ||
                            columnOfCopies(scan.controls[j].rect, scan.controls[i].rect, true)) {
                            captioned.insert(i);
                            grew = true;
                            break;
                        }
                }
            }
            // A graph draws the values of controls the page shows with their captions, and is
            // read by its curve: it is captioned when one of them is.
            if (!captioned.empty())
                for (size_t i : members)
                    if (isGraph(scan.controls[i].widget))
                        captioned.insert(i);
            for (size_t i : members) {
                const FormControl& c = scan.controls[i];
                if (captioned.count(i) || excused)
                    continue;
                if (own.empty()) {
                    findings << QStringLiteral(
                                    "%1: %2 %3 [%4] has no caption of its own within %5 px")
                                    .arg(rules.form, c.owner, describe(c.rect), key)
                                    .arg(d);
                } else {
                    size_t best = own.front();
                    int bestDistance = kFar;
                    for (size_t ti : own) {
                        const int gap = distanceBetween(texts[ti].rect, c.rect);
                        if (gap < bestDistance) {
                            bestDistance = gap;
                            best = ti;
                        }
                    }
                    findings << QStringLiteral("%1: %2 %3 [%4] has no caption of its own within %5 "
                                               "px: its caption %6 lies %7 px away at %8")
                                    .arg(rules.form, c.owner, describe(c.rect), key)
                                    .arg(d)
                                    .arg(where(texts[best]))
                                    .arg(bestDistance)
                                    .arg(describe(texts[best].rect));
                }
                // Copies of one control far apart (every strip of a mixer) are reported once.
                if (near.empty())
                    break;
            }
            // A caption drawn twice: at one control, a background's caption and another
            // caption with the same words.
            bool reported = false;
            for (size_t i : members) {
                // Those right at it: a caption that reaches it down a column of copies
                // (insertion B's label under insertion A's) is the copy's caption.
                std::vector<size_t> at;
                for (size_t ti : near)
                    if (reach[ti].count(i) &&
                        gapBetween(texts[ti].rect, scan.controls[i].rect) <= d)
                        at.push_back(ti);
                for (size_t a = 0; a < at.size() && !reported; ++a)
                    for (size_t b = a + 1; b < at.size() && !reported; ++b) {
                        const FormText& x = texts[at[a]];
                        const FormText& y = texts[at[b]];
                        if ((x.background || y.background) &&
                            normalised(x.text) == normalised(y.text) &&
                            !allowed(rules, first.owner, "twice")) {
                            findings << QStringLiteral("%1: the caption \"%2\" of %3 is drawn "
                                                       "twice, by %4 and by %5")
                                            .arg(rules.form, x.text, scan.controls[i].owner,
                                                 x.owner, y.owner);
                            reported = true;
                        }
                    }
            }
        }
    }

    // A caption stands beside its own control: no other control lies nearer below it or right
    // of it, where a musician would read it as that control's.
    void captionsBesideOthers() {
        for (size_t ti = 0; ti < texts.size(); ++ti) {
            const FormText& t = texts[ti];
            if (t.names.isEmpty() || !t.caption || named[ti].empty())
                continue;
            int own = kFar;
            for (size_t i : named[ti])
                own = std::min(own, gapBetween(t.rect, scan.controls[i].rect));
            const FormControl* other = nullptr;
            int nearest = kFar;
            for (size_t i = 0; i < scan.controls.size(); ++i) {
                if (named[ti].count(i) || scan.controls[i].identity == t.source)
                    continue;
                const int gap = gapBetween(t.rect, scan.controls[i].rect);
                if (gap <= d && gap < own && gap < nearest) {
                    nearest = gap;
                    other = &scan.controls[i];
                }
            }
            if (other && !allowed(rules, t.owner, "beside") && !allowed(rules, t.text, "beside"))
                findings << QStringLiteral("%1: the caption %2 %3 lies beside %4 %5, not beside "
                                           "%6")
                                .arg(rules.form, where(t), describe(t.rect), other->owner,
                                     describe(other->rect), t.names.join(QLatin1Char('|')));
        }
    }

    // A caption's words are its own control's: a caption none of whose words begins a word of
    // its control's parameter, where one of them begins a word of another control's near it,
    // is that control's caption at the wrong one (two neighbours' captions swapped).
    void captionsReadAsTheirOwn() {
        for (size_t ti = 0; ti < texts.size(); ++ti) {
            const FormText& t = texts[ti];
            if (t.names.isEmpty() || !t.caption || named[ti].empty())
                continue;
            int own = 0;
            for (size_t i : named[ti])
                own = std::max(own, wordsShared(t.text, scan.controls[i]));
            if (own > 0)
                continue;
            for (size_t i = 0; i < scan.controls.size(); ++i) {
                const FormControl& other = scan.controls[i];
                if (named[ti].count(i) || other.identity == t.source ||
                    distanceBetween(t.rect, other.rect) > 4 * d || wordsShared(t.text, other) == 0)
                    continue;
                if (!allowed(rules, t.text, "words"))
                    findings << QStringLiteral("%1: the caption %2 %3 names %4, but its words are "
                                               "those of %5 %6 near it")
                                    .arg(rules.form, where(t), describe(t.rect),
                                         t.names.join(QLatin1Char('|')), other.owner,
                                         describe(other.rect));
                break;
            }
        }
    }

    // How many words of a caption begin a word of a control's parameter ("kAegAttackTime": aeg,
    // attack, time) or of its name ("filterEG": filter, eg); words of one letter are left out.
    static int wordsShared(const QString& caption, const FormControl& control) {
        static const QRegularExpression split(QStringLiteral("[^A-Za-z]+|(?<=[a-z])(?=[A-Z])"));
        QStringList parts = control.name.split(split, Qt::SkipEmptyParts);
        for (const QString& entry : control.key.split(QLatin1Char(';')))
            parts += entry.section(QLatin1Char('/'), -1).mid(1).split(split, Qt::SkipEmptyParts);
        int shared = 0;
        for (const QString& word : caption.split(split, Qt::SkipEmptyParts)) {
            if (word.size() < 2)
                continue;
            if (std::any_of(parts.begin(), parts.end(), [&](const QString& part) {
                    return part.startsWith(word, Qt::CaseInsensitive);
                }))
                ++shared;
        }
        return shared;
    }

    // The names of a background's rows are controls the form holds and shows.
    void captionsNameControls() {
        for (const FormText& t : texts) {
            if (!t.background || t.names.isEmpty())
                continue;
            const FormBackground* b = backgroundOf(t);
            QStringList missing;
            bool shown = false;
            for (const QString& name : t.names) {
                const bool known = b && !b->controlNames.isEmpty()
                                       ? b->controlNames.contains(name)
                                       : !form->findChildren<QObject*>(name).isEmpty();
                if (!known)
                    missing << name;
                for (QObject* object : objects)
                    if (object->objectName() == name)
                        shown = true;
                for (const FormControl& c : scan.controls)
                    if (namesControl(t, c))
                        shown = true;
            }
            if (!missing.isEmpty())
                findings << QStringLiteral("%1: the caption %2 names %3, which is no control of "
                                           "the form")
                                .arg(rules.form, where(t), missing.join(QLatin1Char('|')));
            else if (!shown && !allowed(rules, t.text, "alone"))
                findings << QStringLiteral("%1: the caption %2 %3 names %4, which the form does "
                                           "not show")
                                .arg(rules.form, where(t), describe(t.rect),
                                     t.names.join(QLatin1Char('|')));
        }
    }

    const FormBackground* backgroundOf(const FormText& t) const {
        for (const FormBackground& b : scan.backgrounds)
            if (b.object == t.source && b.image == t.owner)
                return &b;
        return nullptr;
    }

    void textsFitAndApart() {
        for (size_t i = 0; i < texts.size(); ++i) {
            const FormText& a = texts[i];
            // Cut off: the text runs past what draws it, or past the row a left caption may use.
            const bool wide = a.rect.left() < a.area.left() || a.rect.right() > a.area.right();
            if (a.elided && !allowed(rules, a.owner, "wide"))
                findings << QStringLiteral("%1: \"%2\" of %3 is cut to fit its field %4")
                                .arg(rules.form, a.text, a.owner, describe(a.area));
            if (wide && !allowed(rules, a.owner, "wide"))
                findings << QStringLiteral("%1: \"%2\" of %3 is %4 wide in %5 %6")
                                .arg(rules.form, a.text, a.owner)
                                .arg(a.rect.width())
                                .arg(a.area.width())
                                .arg(describe(a.area));
            // A widget's text cut at its top or bottom (a descender under the field's edge); a
            // background's caption is drawn whole whatever its box.
            const bool cut =
                !a.background && (a.rect.top() < a.area.top() || a.rect.bottom() > a.area.bottom());
            if (cut && !wide && !allowed(rules, a.owner, "cut"))
                findings << QStringLiteral("%1: \"%2\" of %3 %4 is cut by %5: its line is %6 "
                                           "high")
                                .arg(rules.form, a.text, a.owner, describe(a.rect),
                                     describe(a.area))
                                .arg(a.rect.height());
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const FormText& b = texts[j];
                if (!a.rect.intersects(b.rect))
                    continue;
                // One run recorded twice (a widget drawn through two paths) is one text.
                if (a.source == b.source && a.rect == b.rect && a.text == b.text)
                    continue;
                if (a.caption && b.caption && normalised(a.text) == normalised(b.text)) {
                    if (!allowed(rules, a.owner, "twice") && !allowed(rules, b.owner, "twice"))
                        findings << QStringLiteral("%1: \"%2\" is drawn twice, by %3 and by %4")
                                        .arg(rules.form, a.text, a.owner, b.owner);
                    continue;
                }
                if (!allowed(rules, a.owner, "overlap") && !allowed(rules, b.owner, "overlap"))
                    findings << QStringLiteral("%1: %2 %3 overlaps %4 %5")
                                    .arg(rules.form, where(a), describe(a.rect), where(b),
                                         describe(b.rect));
            }
        }
    }

    // No caption lies under a control, or under anything else that paints over it: a
    // background's caption is covered by what lies above the background, a label's by the
    // controls.
    void captionsUncovered() {
        for (const FormText& t : texts) {
            if (!t.caption)
                continue;
            for (QObject* object : objects) {
                if (object == t.source || object == form)
                    continue;
                if (!t.background && !qobject_cast<TMemProxy_vst_rack_qx*>(object))
                    continue; // a label may lie on a picture
                if (!paintsAbove(hostOf(object), hostOf(t.source), object))
                    continue;
                const QRect r = formRect(object, form);
                if (!r.intersects(t.rect))
                    continue;
                auto painting = paintings.find(object);
                if (painting == paintings.end())
                    painting = paintings.emplace(object, ownPainting(object)).first;
                if (!paintedIn(painting->second, t.rect.translated(-r.topLeft())))
                    continue;
                const QString owner = path(object, form);
                if (!allowed(rules, owner, "overlap") && !allowed(rules, t.owner, "overlap"))
                    findings << QStringLiteral("%1: the caption %2 %3 lies under %4 %5")
                                    .arg(rules.form, where(t), describe(t.rect), owner,
                                         describe(r));
            }
        }
    }

    // A caption keeps room around it: a widget that paints within three pixels beside it or two
    // above or below it (a box whose edge all but meets its first letter) squeezes it; a
    // caption closer to a widget beside it reads as that widget's.
    void captionsRoomy() {
        for (size_t ti = 0; ti < texts.size(); ++ti) {
            const FormText& t = texts[ti];
            if (!t.caption)
                continue;
            const QRect around = t.rect.adjusted(-3, -2, 3, 2);
            for (QObject* object : objects) {
                if (object == t.source || object == form || isContainer(object) ||
                    isAncestor(object, hostOf(t.source)) || isOwnControl(ti, object))
                    continue;
                const QRect r = formRect(object, form);
                if (!r.intersects(around) || r.intersects(t.rect))
                    continue;
                auto painting = paintings.find(object);
                if (painting == paintings.end())
                    painting = paintings.emplace(object, ownPainting(object)).first;
                if (!paintedIn(painting->second, around.intersected(r).translated(-r.topLeft())))
                    continue;
                const QString owner = path(object, form);
                if (!allowed(rules, owner, "room") && !allowed(rules, t.text, "room"))
                    findings << QStringLiteral("%1: the caption %2 %3 is squeezed against %4 %5")
                                    .arg(rules.form, where(t), describe(t.rect), owner,
                                         describe(r));
            }
        }
    }

    // Whether the object is, holds or lies in a control the caption names (its spin part): a
    // caption stands close to its own control.
    bool isOwnControl(size_t ti, QObject* object) const {
        for (size_t i : named[ti]) {
            const FormControl& c = scan.controls[i];
            if (c.identity != c.widget)
                continue;
            if (isAncestor(object, c.widget) || isAncestor(c.widget, object))
                return true;
        }
        return false;
    }

    // Every caption of a background names something the form shows beside it: a caption with
    // nothing beside it names a control that is not there.
    void captionsNameSomething() {
        for (size_t ti = 0; ti < texts.size(); ++ti) {
            const FormText& t = texts[ti];
            if (!t.background || t.heading)
                continue;
            bool names = !reach[ti].empty();
            for (QObject* object : objects) {
                if (object == form || object == t.source || isContainer(object))
                    continue;
                if (names || gapBetween(t.rect, formRect(object, form)) <= d) {
                    names = true;
                    break;
                }
            }
            for (const FormControl& c : scan.controls)
                names = names || (c.identity != c.widget && gapBetween(t.rect, c.rect) <= d);
            if (!names && !allowed(rules, t.text, "alone"))
                findings << QStringLiteral("%1: the caption %2 %3 names nothing beside it")
                                .arg(rules.form, where(t), describe(t.rect));
        }
    }

    // No text and no widget lies across a border its background draws: a box holds what lies
    // in it whole, and a widget that fills a field covers the field.
    void bordersKept() {
        for (const FormBackground& b : scan.backgrounds) {
            for (const Artwork::PanelOutline& o : b.outlines) {
                if (o.kind == Artwork::PanelOutline::Plate)
                    continue;
                const QRect inside = o.edge.adjusted(1, 1, -1, -1);
                auto crosses = [&](const QRect& r) {
                    return r.intersects(o.edge) && !inside.contains(r) && !r.contains(o.edge);
                };
                const QString box = QStringLiteral("the %1 %2 of %3")
                                        .arg(kindName(o.kind), describe(o.area), b.image);
                // A text in a field keeps a pixel from its edge: a descender on the bottom
                // line, or the first letter on the left one, reads as cut.
                if (o.kind == Artwork::PanelOutline::Field)
                    for (const FormText& t : texts) {
                        if (!inside.contains(t.rect) || !liesOn(t.source, b))
                            continue;
                        const bool hard = t.rect.bottom() >= inside.bottom() ||
                                          t.rect.top() <= inside.top() ||
                                          t.rect.left() <= inside.left() + 1 ||
                                          t.rect.right() >= inside.right() - 1;
                        if (hard && !allowed(rules, t.owner, "border"))
                            findings << QStringLiteral("%1: %2 %3 lies hard against the edge of "
                                                       "%4")
                                            .arg(rules.form, where(t), describe(t.rect), box);
                    }
                for (const FormText& t : texts) {
                    if (!crosses(t.rect) || !liesOn(t.source, b))
                        continue;
                    if (!allowed(rules, t.owner, "border") && !allowed(rules, t.text, "border"))
                        findings << QStringLiteral("%1: %2 %3 lies across the border of %4")
                                        .arg(rules.form, where(t), describe(t.rect), box);
                }
                for (QObject* object : objects) {
                    if (object == form || object == b.object || isContainer(object) ||
                        isAncestor(object, hostOf(b.object)) || !liesOn(object, b))
                        continue;
                    const QRect r = formRect(object, form);
                    if (!crosses(r) || insideFiller(object, o))
                        continue;
                    // A widget lies across a border where it paints over the border's line.
                    if (!paintsOnEdge(object, r, o.edge))
                        continue;
                    const QString owner = path(object, form);
                    if (!allowed(rules, owner, "border"))
                        findings << QStringLiteral("%1: %2 %3 lies across the border of %4")
                                        .arg(rules.form, owner, describe(r), box);
                }
                for (const FormControl& c : scan.controls) {
                    if (c.identity == c.widget || c.widget != b.object)
                        continue;
                    const bool fills =
                        o.kind != Artwork::PanelOutline::Frame && c.rect.contains(o.area);
                    if (crosses(c.rect) && !fills && !allowed(rules, c.owner, "border"))
                        findings << QStringLiteral("%1: %2 %3 lies across the border of %4")
                                        .arg(rules.form, c.owner, describe(c.rect), box);
                }
            }
        }
    }

    // A widget that fills a field, graph or block covers its edge, and so do the widgets inside
    // it (a popup's spin buttons).
    bool insideFiller(QObject* object, const Artwork::PanelOutline& o) const {
        if (o.kind == Artwork::PanelOutline::Frame)
            return false;
        for (QObject* up = object; up && up != form; up = up->parent())
            if (up->isWidgetType() && formRect(up, form).contains(o.area))
                return true;
        return false;
    }

    bool paintsOnEdge(QObject* object, const QRect& at, const QRect& edge) {
        auto painting = paintings.find(object);
        if (painting == paintings.end())
            painting = paintings.emplace(object, ownPainting(object)).first;
        const QRect lines[] = {QRect(edge.left(), edge.top(), edge.width(), 1),
                               QRect(edge.left(), edge.bottom(), edge.width(), 1),
                               QRect(edge.left(), edge.top(), 1, edge.height()),
                               QRect(edge.right(), edge.top(), 1, edge.height())};
        for (const QRect& line : lines)
            if (paintedIn(painting->second, line.intersected(at).translated(-at.topLeft())))
                return true;
        return false;
    }

    // What lies on a background: its own captions, and what the widgets on it draw.
    bool liesOn(QObject* object, const FormBackground& b) const {
        if (object == b.object)
            return true;
        QWidget* host = hostOf(b.object);
        return host && object != host && isAncestor(host, object);
    }

    // Boxes stand clear of the edges around them: a block or field whose edge lies against
    // a frame's or the picture's line (one pixel apart, or on it) reads as cut by that edge.
    void boxesApart() {
        for (const FormBackground& b : scan.backgrounds)
            for (const Artwork::PanelOutline& inner : b.outlines) {
                if (inner.kind != Artwork::PanelOutline::Box &&
                    inner.kind != Artwork::PanelOutline::Field &&
                    inner.kind != Artwork::PanelOutline::Graph)
                    continue;
                for (const Artwork::PanelOutline& outer : b.outlines) {
                    if (&outer == &inner || (outer.kind != Artwork::PanelOutline::Frame &&
                                             outer.kind != Artwork::PanelOutline::Line))
                        continue;
                    if (!againstEdge(inner.edge, outer))
                        continue;
                    if (!allowed(rules, b.image, "border"))
                        findings << QStringLiteral("%1: the %2 %3 of %4 lies against the %5 %6: "
                                                   "it reads as cut by that edge")
                                        .arg(rules.form, kindName(inner.kind), describe(inner.area),
                                             b.image, kindName(outer.kind), describe(outer.area));
                }
            }
    }

    // Whether a box's edge lies along one of the outer outline's lines, on it or next to it.
    static bool againstEdge(const QRect& box, const Artwork::PanelOutline& outer) {
        const QRect& e = outer.edge;
        auto spans = [](int a0, int a1, int b0, int b1) { return a0 <= b1 && b0 <= a1; };
        const bool vertical = outer.kind == Artwork::PanelOutline::Line ? e.width() == 1 : true;
        const bool horizontal = outer.kind == Artwork::PanelOutline::Line ? e.height() == 1 : true;
        const int lefts[] = {e.left(), e.right()};
        const int tops[] = {e.top(), e.bottom()};
        if (vertical && spans(box.top(), box.bottom(), e.top(), e.bottom()))
            for (int x : lefts)
                if (std::abs(box.left() - x) <= 1 || std::abs(box.right() - x) <= 1)
                    return !(outer.kind == Artwork::PanelOutline::Frame &&
                             !e.contains(box)); // a box outside the frame meets it elsewhere
        if (horizontal && spans(box.left(), box.right(), e.left(), e.right()))
            for (int y : tops)
                if (std::abs(box.top() - y) <= 1 || std::abs(box.bottom() - y) <= 1)
                    return !(outer.kind == Artwork::PanelOutline::Frame && !e.contains(box));
        return false;
    }

    // A frame that holds no other frame holds something: a caption, a control, a drawn box.
    // A field or a graph's box holds what it is drawn for: a value, a control, a caption (a
    // field the page leaves empty, a graph whose control is hidden, reads as a control gone).
    void framesHoldSomething() {
        for (const FormBackground& b : scan.backgrounds)
            for (const Artwork::PanelOutline& o : b.outlines) {
                const bool frame = o.kind == Artwork::PanelOutline::Frame;
                if (!frame && o.kind != Artwork::PanelOutline::Field &&
                    o.kind != Artwork::PanelOutline::Graph)
                    continue;
                const QRect inside = o.edge.adjusted(1, 1, -1, -1);
                bool holds =
                    frame && std::any_of(b.outlines.begin(), b.outlines.end(), [&](const auto& x) {
                        return &x != &o && x.kind != Artwork::PanelOutline::Line &&
                               inside.intersects(x.edge);
                    });
                for (const FormText& t : texts)
                    holds = holds || inside.intersects(t.rect);
                for (const FormControl& c : scan.controls)
                    holds = holds || inside.intersects(c.rect);
                for (QObject* object : objects) {
                    if (holds)
                        break;
                    if (object == form || object == b.object || isContainer(object) ||
                        isAncestor(object, hostOf(b.object)))
                        continue;
                    holds = inside.intersects(formRect(object, form));
                }
                // What a widget draws over its own background (an effect editor's display)
                // shows as pixels the picture does not have.
                holds = holds || drawnOver(b, inside);
                const QString box = b.image + QLatin1Char(' ') + describe(o.area);
                if (!holds && !allowed(rules, b.image, "empty") && !allowed(rules, box, "empty"))
                    findings << QStringLiteral("%1: the %2 %3 of %4 holds nothing: an empty "
                                               "box with no caption or control")
                                    .arg(rules.form, QLatin1String(kindName(o.kind)),
                                         describe(o.area), b.image);
            }
    }

    // Whether the form shows, inside the box, pixels other than its background picture's.
    bool drawnOver(const FormBackground& b, const QRect& inside) {
        if (shot.isNull())
            shot = form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = QImage(b.image).convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull() || shot.devicePixelRatio() != 1.0)
            return false;
        const QRect area = inside.intersected(b.rect).intersected(shot.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint at = QPoint(x, y) - b.rect.topLeft();
                if (picture.rect().contains(at) && shot.pixel(x, y) != picture.pixel(at))
                    return true;
            }
        return false;
    }

    // A light plate under one caption of a row makes it read as a pressed button when the
    // row's other captions have none.
    void platesAlike() {
        for (const FormBackground& b : scan.backgrounds)
            for (const Artwork::PanelOutline& o : b.outlines) {
                if (o.kind != Artwork::PanelOutline::Plate)
                    continue;
                for (const FormText& t : texts) {
                    if (!t.caption || !o.area.intersects(t.rect))
                        continue;
                    for (const FormText& other : texts) {
                        if (&other == &t || !other.caption || other.heading ||
                            other.rect.top() > t.rect.bottom() + d ||
                            other.rect.bottom() < t.rect.top() - d)
                            continue;
                        const bool onPlate =
                            std::any_of(b.outlines.begin(), b.outlines.end(), [&](const auto& x) {
                                return x.kind == Artwork::PanelOutline::Plate &&
                                       x.area.intersects(other.rect);
                            });
                        if (onPlate)
                            continue;
                        if (!allowed(rules, t.text, "plate"))
                            findings << QStringLiteral("%1: the caption %2 %3 alone is drawn on "
                                                       "the plate %4 of %5: it reads as a pressed "
                                                       "button beside %6")
                                            .arg(rules.form, where(t), describe(t.rect),
                                                 describe(o.area), b.image, where(other));
                        break;
                    }
                }
            }
    }

    // A frame's lines show: a widget that paints over a stretch of a frame's border line (a
    // panel filled over the line between two frames) leaves the groups in one frame. Read from
    // the form as it shows against the background's own picture.
    void frameLinesShow() {
        const QImage shown = form->grab().toImage();
        for (const FormBackground& b : scan.backgrounds) {
            const QImage picture = QPixmap(b.image).toImage();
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
                    if (const QPoint at = hiddenStretch(shown, picture, b.rect.topLeft(), start,
                                                        step, out, length);
                        at.x() >= 0) {
                        QWidget* over = form->childAt(at);
                        const QString owner = over ? path(over, form) : QString();
                        if (!allowed(rules, owner, "border") && !allowed(rules, b.image, "border"))
                            findings << QStringLiteral("%1: the line of the frame %2 of %3 is "
                                                       "hidden at (%4,%5) under %6")
                                            .arg(rules.form, describe(o.area), b.image)
                                            .arg(at.x())
                                            .arg(at.y())
                                            .arg(owner);
                    }
                }
            }
        }
    }

    // Where a stretch of a line the picture draws (in the form's coordinates) is hidden for
    // twelve pixels or more: the form shows other pixels there, the same as on both sides of
    // it, so no edge is seen (a block filled over its frame shows its own edge); (-1, -1) where
    // the line shows.
    static QPoint hiddenStretch(const QImage& shown, const QImage& picture, QPoint origin,
                                QPoint start, QPoint step, QPoint out, int length) {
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
            const QRgb seen = shown.pixel(at);
            const bool hidden = seen != picture.pixel(in) && seen == shown.pixel(at + out) &&
                                seen == shown.pixel(at - out);
            run = hidden ? run + 1 : 0;
            if (run == kStretch)
                return at - step * (kStretch - 1);
        }
        return {-1, -1};
    }

    // A group's heading stands at the top of its own frame: a heading inside a frame that holds
    // no other frame, below its top, where the frame has a heading at its top already, names a
    // group that has no frame of its own. The frame and the headings may be drawn by different
    // backgrounds (a dialog's panel over its frame).
    void headingsFramed() {
        std::vector<QRect> frames;
        for (const FormBackground& b : scan.backgrounds)
            for (const Artwork::PanelOutline& o : b.outlines)
                if (o.kind == Artwork::PanelOutline::Frame)
                    frames.push_back(o.edge);
        for (const QRect& frame : frames) {
            const bool holdsFrames = std::any_of(frames.begin(), frames.end(), [&](const QRect& f) {
                return f != frame && frame.contains(f);
            });
            if (holdsFrames)
                continue;
            auto inFrame = [&](const FormText& t) { return t.heading && frame.contains(t.rect); };
            const FormText* top = nullptr;
            for (const FormText& t : texts)
                if (inFrame(t) && t.rect.top() - frame.top() <= d)
                    top = &t;
            if (!top)
                continue;
            for (const FormText& t : texts)
                if (inFrame(t) && t.rect.top() - frame.top() > d &&
                    !allowed(rules, t.text, "heading"))
                    findings << QStringLiteral("%1: the heading %2 %3 lies inside the frame %4 "
                                               "of \"%5\": its group has no frame of its own")
                                    .arg(rules.form, where(t), describe(t.rect), describe(frame),
                                         top->text);
        }
    }

    // A popup's list window holds as many rows as it has names: a list of more rows opens as a
    // tall box around its few names, over what lies above and below it. Each list is opened
    // and closed again to see it.
    void popupListsFit() {
        // Held by guards: what a list does when it opens and closes may drop widgets.
        std::vector<std::pair<QPointer<CVPopup>, QString>> popups;
        for (const FormControl& c : scan.controls)
            if (auto* popup = c.identity == c.widget ? qobject_cast<CVPopup*>(c.widget) : nullptr)
                popups.emplace_back(popup, c.owner);
        for (const auto& [popup, owner] : popups) {
            if (!popup || !popup->isVisible() || !popup->isEnabled() || popup->isOpen())
                continue;
            popup->popupOpen(false, true);
            const CVPopupPrivatePopup_vst_rack_qx* list = popup ? popup->listWindow() : nullptr;
            const int rows = list ? list->rowsAbove() + list->rowsBelow() + 1 : 0;
            const int names = list ? int(list->itemTexts().size()) : 0;
            if (popup)
                popup->popupClose();
            if (names >= 1 && rows > names && !allowed(rules, owner, "list"))
                findings << QStringLiteral("%1: %2 opens a list of %3 rows for its %4 names")
                                .arg(rules.form, owner)
                                .arg(rows)
                                .arg(names);
        }
    }

    // A box in a row of like boxes that show their values (the keyboard's controller sets)
    // shows one too: an empty one reads as a control without a value or a caption.
    void boxesShowSomething() {
        std::vector<CExpress*> boxes;
        for (QObject* object : objects)
            if (auto* label = qobject_cast<CExpress*>(object);
                label &&
                (!label->backgroundPixmap().isNull() ||
                 (label->backgroundColor().isValid() && label->backgroundColor().alpha() != 0)))
                boxes.push_back(label);
        for (CExpress* box : boxes) {
            if (!box->text().trimmed().isEmpty())
                continue;
            const QRect r = formRect(box, form);
            const bool inRowOfShown = std::any_of(boxes.begin(), boxes.end(), [&](CExpress* other) {
                const QRect o = formRect(other, form);
                return other != box && o.size() == r.size() && o.top() == r.top() &&
                       other->parentWidget() == box->parentWidget() &&
                       !other->text().trimmed().isEmpty();
            });
            const QString owner = path(box, form);
            if (inRowOfShown && !allowed(rules, owner, "empty"))
                findings << QStringLiteral("%1: %2 %3 shows nothing in a row of boxes that show "
                                           "their values")
                                .arg(rules.form, owner, describe(r));
        }
    }

    // Every child inside its parent.
    void childrenInside() {
        for (QObject* object : objects) {
            if (object == form)
                continue;
            QWidget* parent = qobject_cast<CExpress*>(object)
                                  ? hostOf(object)
                                  : static_cast<QWidget*>(object)->parentWidget();
            if (!parent)
                continue;
            const QRect own = ownRect(object);
            // A widget of no size shows nothing, wherever it lies.
            if (own.isEmpty())
                continue;
            const QString owner = path(object, form);
            if (!QRect(QPoint(), parent->size()).contains(own) && !allowed(rules, owner, "outside"))
                findings << QStringLiteral("%1: %2 %3 lies outside its parent %4")
                                .arg(rules.form, owner, describe(own),
                                     describe(QRect(QPoint(), parent->size())));
        }
        // An effect editor's controls inside the editor.
        for (const FormControl& c : scan.controls) {
            if (c.identity == c.widget)
                continue;
            const QRect editor = formRect(c.widget, form);
            if (!editor.contains(c.rect) && !allowed(rules, c.owner, "outside"))
                findings << QStringLiteral("%1: %2 %3 lies outside its editor %4")
                                .arg(rules.form, c.owner, describe(c.rect), describe(editor));
        }
    }

    const FormScan& scan;
    QWidget* form;
    const FormRules& rules;
    const int d;
    const std::vector<QObject*> objects;
    QImage shot; // the form as it shows, grabbed when a box is first looked into
    std::map<QString, std::vector<size_t>> groups;
    std::vector<FormText> texts;
    std::vector<std::set<size_t>> named;
    std::vector<std::set<size_t>> reach;  // of its own controls, those each caption reaches
    std::map<QObject*, QImage> paintings; // what each object paints by itself
    QStringList findings;
};

} // namespace

namespace {

// With FORM_CHECK_DEBUG set, what the scan read; with FORM_CHECK_PROPOSE set, the control
// nearest to each caption row, by the row's line: where a row names none yet, what it would.
void print(const FormScan& scan, QWidget* form, const FormRules& rules) {
    if (qEnvironmentVariableIsSet("FORM_CHECK_DEBUG")) {
        for (const FormText& t : scan.texts)
            qWarning("%s text %s (%d,%d %dx%d) L%d %s%s [%s]", qPrintable(rules.form),
                     qPrintable(t.owner), t.rect.x(), t.rect.y(), t.rect.width(), t.rect.height(),
                     t.line,
                     t.background ? "caption "
                     : t.caption  ? "label "
                                  : "value ",
                     qPrintable(t.text), qPrintable(t.names.join(QLatin1Char('|'))));
        for (const FormControl& c : scan.controls)
            qWarning("%s control %s (%d,%d %dx%d) %s %s %s %d %d", qPrintable(rules.form),
                     qPrintable(c.owner), c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height(),
                     qPrintable(c.key), qPrintable(c.name), qPrintable(c.background),
                     c.backgroundOrigin.x(), c.backgroundOrigin.y());
        for (QObject* object : formObjects(form)) {
            const QRect r = formRect(object, form);
            qWarning("%s object %s (%d,%d %dx%d) %s", qPrintable(rules.form),
                     qPrintable(path(object, form)), r.x(), r.y(), r.width(), r.height(),
                     object->metaObject()->className());
        }
        for (const FormBackground& b : scan.backgrounds)
            qWarning("%s background %s (%d,%d %dx%d)", qPrintable(rules.form), qPrintable(b.image),
                     b.rect.x(), b.rect.y(), b.rect.width(), b.rect.height());
    }
    if (qEnvironmentVariableIsSet("FORM_CHECK_PROPOSE"))
        for (const FormText& t : scan.texts) {
            if (t.line == 0)
                continue;
            const FormControl* nearest = nullptr;
            int best = kFar;
            for (const FormControl& c : scan.controls) {
                const int gap = gapBetween(t.rect, c.rect);
                if (gap <= 8 * rules.captionDistance && gap < best) {
                    best = gap;
                    nearest = &c;
                }
            }
            QString name = nearest ? nearest->name : QString();
            if (!nearest) {
                int closest = kFar;
                for (QObject* object : formObjects(form)) {
                    if (object == form || object == t.source || isContainer(object) ||
                        object->objectName().isEmpty())
                        continue;
                    const int gap = gapBetween(t.rect, formRect(object, form));
                    if (gap <= rules.captionDistance && gap < closest) {
                        closest = gap;
                        name = QLatin1Char('*') + object->objectName();
                    }
                }
            }
            std::printf("propose %d\t%s\t%s\t%s\n", t.line, qPrintable(rules.form),
                        qPrintable(name), qPrintable(t.text));
        }
}

} // namespace

QStringList checkScan(const FormScan& scan, QWidget* form, const FormRules& rules) {
    print(scan, form, rules);
    return Check(scan, form, rules).run();
}

QStringList checkForm(QWidget* form, const FormRules& rules) {
    return checkScan(scanForm(form), form, rules);
}

} // namespace form_check
