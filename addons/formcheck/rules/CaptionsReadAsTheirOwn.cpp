// A caption's words are its own control's: a caption that shares more of its words with
// another control near it than with any of its own (its words swapped with a neighbour's) is
// that control's caption at the wrong one. Numbers beside words count as words ("Decay 1" is not
// "Decay 2"), so do the words that tell two controls apart ("Ins Send" is not "Send").
#include "addons/formcheck/rules/CaptionWords.h"
#include "addons/formcheck/rules/FormRuleList.h"
#include "addons/formcheck/rules/RuleContext.h"

#include <algorithm>

namespace form_check {

namespace {

// How many words of a caption a control's words have: a number as itself, a word of letters
// (one letter is left out) as the start of one of them.
int wordsShared(const QStringList& caption, const QStringList& control) {
    int shared = 0;
    for (const QString& word : caption) {
        const bool number = word.front().isDigit();
        if (!number && word.size() < 2)
            continue;
        if (std::any_of(control.begin(), control.end(), [&](const QString& part) {
                return number ? part == word : part.startsWith(word, Qt::CaseInsensitive);
            }))
            ++shared;
    }
    return shared;
}

} // namespace

void captionsReadAsTheirOwn(RuleContext& c) {
    std::vector<QStringList> controlWords;
    for (const FormControl& control : c.scan.controls)
        controlWords.push_back(wordsOf(control));
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        if (t.names.isEmpty() || !t.caption || c.named[ti].empty())
            continue;
        const QStringList words = wordsOf(t.text);
        // A number alone (a row's number, a switch's position) is a mark, not a control's words.
        if (std::none_of(words.begin(), words.end(),
                         [](const QString& w) { return w.size() > 1 && w.front().isLetter(); }))
            continue;
        int own = 0;
        for (size_t i : c.named[ti])
            own = std::max(own, wordsShared(words, controlWords[i]));
        for (size_t i = 0; i < c.scan.controls.size(); ++i) {
            const FormControl& other = c.scan.controls[i];
            if (c.named[ti].count(i) || other.identity == t.source ||
                distanceBetween(t.rect, other.rect) > 4 * c.d ||
                wordsShared(words, controlWords[i]) <= own)
                continue;
            c.find("words", objectOf(t),
                   QStringLiteral("the caption %1 %2 names %3, but its words are those of %4 %5 "
                                  "near it")
                       .arg(where(t), describe(t.rect), t.names.join(QLatin1Char('|')), other.owner,
                            describe(other.rect)));
            break;
        }
    }
}

} // namespace form_check
