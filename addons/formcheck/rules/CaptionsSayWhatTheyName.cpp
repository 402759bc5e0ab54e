// A caption says what its control is: captions alike but for their numbers ("Controller 1",
// "Controller 2") over controls of different parameters, none of whose words carries the number,
// tell a musician only where a row stands in a count, not what it sets. Numbered copies of one
// parameter ("Element 1" over element 1's switch of a row of eight) count rightly, and a number
// the control's own words carry ("Decay 1" over kAegDecay1Time) names it.
#include "addons/formcheck/rules/CaptionWords.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

namespace {

struct Counted {
    QString letters; // its words of letters, in order, lower case
    QStringList numbers;
};

Counted countedOf(const QString& text) {
    Counted out;
    QStringList letters;
    for (const QString& word : wordsOf(text))
        (word.front().isDigit() ? out.numbers : letters) << word.toLower();
    out.letters = letters.join(QLatin1Char(' '));
    return out;
}

// Whether some control the caption names carries each of the caption's numbers in its words.
bool numbersAreTheControls(RuleContext& c, size_t ti, const QStringList& numbers) {
    return std::any_of(c.named[ti].begin(), c.named[ti].end(), [&](size_t i) {
        const QStringList words = wordsOf(c.scan.controls[i]);
        return std::all_of(numbers.begin(), numbers.end(),
                           [&](const QString& n) { return words.contains(n); });
    });
}

QStringList parametersNamed(RuleContext& c, size_t ti) {
    QStringList names;
    for (size_t i : c.named[ti])
        names += parameterNamesOf(c.scan.controls[i]);
    names.sort();
    names.removeDuplicates();
    return names;
}

} // namespace

void captionsSayWhatTheyName(RuleContext& c) {
    std::vector<Counted> counted;
    for (const FormText& t : c.texts)
        counted.push_back(countedOf(t.text));
    auto candidate = [&](size_t ti) {
        const FormText& t = c.texts[ti];
        return t.caption && !t.names.isEmpty() && !c.named[ti].empty() &&
               !counted[ti].letters.isEmpty() && !counted[ti].numbers.isEmpty() &&
               !numbersAreTheControls(c, ti, counted[ti].numbers);
    };
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        if (!candidate(ti))
            continue;
        const QStringList own = parametersNamed(c, ti);
        for (size_t tj = 0; tj < c.texts.size(); ++tj) {
            if (tj == ti || c.texts[tj].source != c.texts[ti].source ||
                counted[tj].letters != counted[ti].letters ||
                counted[tj].numbers == counted[ti].numbers || !candidate(tj))
                continue;
            const QStringList other = parametersNamed(c, tj);
            if (own.isEmpty() || other.isEmpty() || own == other)
                continue;
            c.find("count", objectOf(c.texts[ti]),
                   QStringLiteral("the caption %1 %2 names %3 (%4) by its place in a count, as %5 "
                                  "names %6 (%7): it does not say which control it is")
                       .arg(where(c.texts[ti]), describe(c.texts[ti].rect),
                            c.texts[ti].names.join(QLatin1Char('|')), own.join(QLatin1Char('|')),
                            where(c.texts[tj]), c.texts[tj].names.join(QLatin1Char('|')),
                            other.join(QLatin1Char('|'))));
            break;
        }
    }
}

} // namespace form_check
