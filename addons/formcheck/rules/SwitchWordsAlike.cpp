/*
 * Collects the word that marks each radio button of a form and compares these words across forms.
 * switchWordsOf builds a RuleContext for one form and asks markOf for each button's word;
 * SwitchWordsAcrossForms files the results by key and value. Its findings cover only the forms
 * added before the call.
 */
#include "addons/formcheck/rules/SwitchWordsAlike.h"

#include "addons/formcheck/rules/RuleContext.h"
#include "widgets/buttons/CRadioButton.h"

#include <algorithm>

namespace form_check {

namespace {

// The caption that marks the switch: it names the switch and none of the others of its setting.
QString markOf(const RuleContext& c, size_t i, const std::vector<size_t>& members) {
    const FormControl& m = c.scan.controls[i];
    for (size_t ti = 0; ti < c.texts.size(); ++ti) {
        const FormText& t = c.texts[ti];
        // A key's controls may differ in name, so the caption must also list this switch's own
        // name.
        if (!t.caption || t.heading || !c.named[ti].count(i) || !t.names.contains(m.name))
            continue;
        // Compares names, not indices: members sharing this switch's name don't count as others,
        // so one caption can mark them all.
        const bool others = std::any_of(members.begin(), members.end(), [&](size_t j) {
            return c.scan.controls[j].name != m.name && t.names.contains(c.scan.controls[j].name);
        });
        if (!others)
            return t.text.simplified();
    }
    // The words it draws on its own face.
    QStringList face;
    for (const FormText& t : c.texts)
        if (t.source == m.widget && !t.background)
            face << t.text.simplified();
    return face.join(QLatin1Char(' '));
}

} // namespace

std::vector<SwitchWord> switchWordsOf(const FormScan& scan, QWidget* form, const FormRules& rules) {
    const RuleContext c(scan, form, rules);
    std::vector<SwitchWord> out;
    for (const auto& [key, members] : c.groups) {
        for (size_t i : members) {
            const FormControl& m = scan.controls[i];
            auto* button = qobject_cast<CRadioButton*>(m.widget);
            // Skips buttons whose identity is not the widget itself.
            if (!button || m.widget != m.identity)
                continue;
            const QString word = markOf(c, i, members);
            // With neither caption nor face text there is no word to compare, so the switch is
            // left out.
            if (!word.isEmpty())
                out.push_back({key, button->onValue(), word, rules.form, m.owner});
        }
    }
    return out;
}

void SwitchWordsAcrossForms::add(const std::vector<SwitchWord>& words) {
    // try_emplace keeps the first switch for a word: "A" from two forms stays one entry, while "A"
    // and "B" make two and yield a finding.
    for (const SwitchWord& w : words)
        seen[{w.key, w.value}].try_emplace(w.word, w);
}

void SwitchWordsAcrossForms::add(const FormScan& scan, QWidget* form, const FormRules& rules) {
    add(switchWordsOf(scan, form, rules));
}

QStringList SwitchWordsAcrossForms::findings() const {
    QStringList out;
    for (const auto& [setting, words] : seen) {
        if (words.size() < 2)
            continue;
        QStringList where;
        // The map yields words in sorted order, not the order the forms were added.
        for (const auto& [word, w] : words)
            where << QStringLiteral("\"%1\" on %2 (%3)").arg(word, w.form, w.owner);
        out << QStringLiteral("the switches of %1 that choose %2 read %3: one setting's position "
                              "reads alike wherever it stands")
                   .arg(setting.first)
                   .arg(setting.second)
                   .arg(where.join(QStringLiteral(" and ")));
    }
    return out;
}

} // namespace form_check
