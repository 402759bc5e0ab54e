// Every control has a caption of its own beside it, within the form's caption distance above it
// or left of it; the copies of one control (the same parameter in each strip or row) share the
// caption of the first. A caption carries from a captioned copy to the one right beside it, from
// button to button of one group of buttons, and down a column (or along a row) of copies
// standing at one step; no further. A control that has a caption of words is captioned by one
// of them: the marks of its scale (the digits around a switch) caption it only where its word
// stands right under it (a switch whose marks ring it above), and a word caption moved away
// from it leaves it uncaptioned however near its marks stand.
#include "addons/formcheck/rules/CaptionPlacement.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

namespace {

// Whether the widget holds the buttons of one parameter and nothing else that needs a caption
// (a group of radio buttons): its buttons read as one control.
bool isButtonGroup(const RuleContext& c, const QObject* parent, const QString& key) {
    if (!parent || parent == c.form)
        return false;
    return std::all_of(c.scan.controls.begin(), c.scan.controls.end(), [&](const auto& control) {
        return control.widget->parent() != parent || control.key == key;
    });
}

// The members the captions reach, those right beside one of them (a dial's value text, within
// the distance), and the copies in line with any of these at one step (a table's rows).
std::set<size_t> captionedMembers(const RuleContext& c, const std::vector<size_t>& members,
                                  const std::set<size_t>& reached) {
    std::set<size_t> captioned = reached;
    for (size_t i : members)
        for (size_t j : reached)
            if (distanceBetween(c.scan.controls[i].rect, c.scan.controls[j].rect) <= c.d)
                captioned.insert(i);
    // The buttons of one group (a widget holding the radio buttons of one parameter) are one
    // control: captioned from button to button.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i : members) {
            const FormControl& button = c.scan.controls[i];
            if (captioned.count(i) || !isButtonGroup(c, button.widget->parent(), button.key))
                continue;
            for (size_t j : captioned)
                if (c.scan.controls[j].widget->parent() == button.widget->parent() &&
                    c.scan.controls[j].widget != button.widget &&
                    distanceBetween(button.rect, c.scan.controls[j].rect) <= c.d) {
                    captioned.insert(i);
                    grew = true;
                    break;
                }
        }
    }
    for (size_t j : std::set<size_t>(captioned))
        for (size_t i : c.lineOfCopies(j, members))
            captioned.insert(i);
    // A graph draws the values of controls the page shows with their captions, and is read by
    // its curve: it is captioned when one of them is.
    if (!captioned.empty())
        for (size_t i : members)
            if (isGraph(c.scan.controls[i].widget))
                captioned.insert(i);
    return captioned;
}

// Whether the caption names the control itself, not only another of its key (a step's number
// names that step's value, not the row of sliders of the same parameter).
bool namesItself(const RuleContext& c, size_t ti, size_t i) {
    const FormText& t = c.texts[ti];
    return t.names.isEmpty() ? c.named[ti].count(i) != 0 : c.namesControl(t, c.scan.controls[i]);
}

// Whether the caption stands right under the control, across it, within the distance.
bool rightUnder(const RuleContext& c, const QRect& caption, const QRect& control) {
    return caption.left() <= control.right() && caption.right() >= control.left() &&
           caption.top() > control.bottom() && caption.top() - control.bottom() - 1 <= c.d;
}

// The members the captions reach. A mark (a scale's digit) captions a member that a caption of
// words names only where those words stand right under it (a switch ringed by its marks above):
// elsewhere the words are its caption, and must reach it themselves.
std::set<size_t> reachedMembers(const RuleContext& c, const std::vector<size_t>& members,
                                const std::vector<size_t>& near) {
    std::set<size_t> out;
    for (size_t i : members) {
        bool worded = false;
        bool wordUnder = false;
        for (size_t ti = 0; ti < c.texts.size(); ++ti)
            if (isWordCaption(c.texts[ti]) && namesItself(c, ti, i)) {
                worded = true;
                wordUnder = wordUnder || rightUnder(c, c.texts[ti].rect, c.scan.controls[i].rect);
            }
        for (size_t ti : near)
            if (c.reach[ti].count(i) && (isWordCaption(c.texts[ti]) || !worded || wordUnder))
                out.insert(i);
    }
    return out;
}

} // namespace

void captionsOfControls(RuleContext& c) {
    for (const auto& group : c.groups) {
        const QString& key = group.first;
        const std::vector<size_t>& members = group.second;
        std::vector<size_t> own;  // the captions that name the group: its words, if it has any
        std::vector<size_t> near; // the captions that reach a member
        auto mine = [&](const std::set<size_t>& set) {
            return std::any_of(members.begin(), members.end(),
                               [&](size_t i) { return set.count(i) != 0; });
        };
        bool worded = false;
        for (size_t ti = 0; ti < c.texts.size(); ++ti)
            worded = worded || (isWordCaption(c.texts[ti]) && mine(c.named[ti]));
        for (size_t ti = 0; ti < c.texts.size(); ++ti) {
            if (!mine(c.named[ti]))
                continue;
            if (!worded || isWordCaption(c.texts[ti]))
                own.push_back(ti);
            if (mine(c.reach[ti]))
                near.push_back(ti);
        }
        const std::set<size_t> captioned =
            captionedMembers(c, members, reachedMembers(c, members, near));
        for (size_t i : members) {
            const FormControl& control = c.scan.controls[i];
            if (captioned.count(i) || c.allowed(objectOf(control), "caption"))
                continue;
            QString finding = QStringLiteral("%1 %2 [%3] has no caption of its own within %4 px")
                                  .arg(control.owner, describe(control.rect), key)
                                  .arg(c.d);
            if (!own.empty()) {
                const auto best = std::min_element(own.begin(), own.end(), [&](size_t a, size_t b) {
                    return distanceBetween(c.texts[a].rect, control.rect) <
                           distanceBetween(c.texts[b].rect, control.rect);
                });
                finding += QStringLiteral(": its caption %1 lies %2 px away at %3")
                               .arg(where(c.texts[*best]))
                               .arg(distanceBetween(c.texts[*best].rect, control.rect))
                               .arg(describe(c.texts[*best].rect));
            }
            c.report(finding);
            // Copies of one control far apart (every strip of a mixer) are reported once.
            if (near.empty())
                break;
        }
    }
}

} // namespace form_check
