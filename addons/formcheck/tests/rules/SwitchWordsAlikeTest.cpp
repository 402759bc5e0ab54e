// One setting's switches read alike on every form: an output switch marked "TH" on one form and
// "T" on another is found, whatever the buttons are called there; a caption naming the whole row
// marks no position, and other parameters' words are their own.
#include "addons/formcheck/rules/SwitchWordsAlike.h"
#include "addons/formcheck/tests/rules/RuleForm.h"

#include "widgets/buttons/CRadioButton.h"

namespace {

using namespace rule_test;

constexpr const char* kOutput = "kVoiceElementParam8/kInsertionEffectSwitch";

class SwitchWordsAlike : public RuleForm {
protected:
    // A row of switches of the parameter, one for each value, with the marks given over them
    // (none for an empty mark); the buttons named with the prefix.
    FormScan switches(const char* prefix, const QStringList& marks, const char* key = kOutput,
                      int y = 100) {
        FormScan scan;
        for (int v = 0; v < marks.size(); ++v) {
            auto* b = new CRadioButton(&form);
            b->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(v));
            b->setGeometry(20 + 14 * v, y, 11, 13);
            b->setOnValue(v);
            b->show();
            scan.controls.push_back(control(b, QLatin1String(key)));
            if (!marks[v].isEmpty())
                scan.texts.push_back(row(marks[v], {20 + 14 * v, y - 9, 11, 7}, {b->objectName()}));
        }
        return scan;
    }
    form_check::FormRules on(const char* name) const { return {QLatin1String(name), kDistance}; }
};

TEST_F(SwitchWordsAlike, OneValueWithTwoWordsIsFoundWhereverEachStands) {
    struct Case {
        QStringList drum, effect;
        const char* finding; // empty: none
    };
    const Case cases[] = {
        {{"TH", "A", "B"}, {"TH", "A", "B"}, ""},
        {{"T", "A", "B"},
         {"TH", "A", "B"},
         "the switches of " // the planted page
         "kVoiceElementParam8/kInsertionEffectSwitch that "
         "choose 0 read \"T\" on drum (drum0) and \"TH\" on "
         "effect (effect0)"},
        {{"TH", "B", "A"},
         {"TH", "A", "B"},
         "that choose 1 read \"A\" on effect (effect1) and "
         "\"B\" on drum (drum1)"},
        // A switch without a mark of its own says nothing of its value.
        {{"", "A", "B"}, {"TH", "A", "B"}, ""},
    };
    for (const Case& k : cases) {
        form_check::SwitchWordsAcrossForms words;
        words.add(switches("drum", k.drum), &form, on("drum"));
        words.add(switches("effect", k.effect, kOutput, 150), &form, on("effect"));
        const QStringList found = words.findings();
        if (*k.finding)
            EXPECT_TRUE(mentions(found, k.finding)) << text(found);
        else
            EXPECT_EQ(text(found), "") << k.drum.join(' ').toStdString();
        qDeleteAll(form.findChildren<CRadioButton*>());
    }
}

// "Output" over the whole row names the setting, not one position; another parameter's switches
// may call their positions otherwise.
TEST_F(SwitchWordsAlike, OnlyOneParametersOwnMarksAreCompared) {
    FormScan headed = switches("drum", {"", "", ""});
    QStringList all;
    for (const FormControl& c : headed.controls)
        all << c.name;
    headed.texts.push_back(row(QStringLiteral("Output"), {20, 80, 30, 7}, all));
    form_check::SwitchWordsAcrossForms words;
    words.add(headed, &form, on("drum"));
    words.add(switches("effect", {"TH", "A", "B"}, kOutput, 150), &form, on("effect"));
    words.add(switches("mode", {"Off", "A", "B"}, "kVoiceCommonParam8/kMode", 180), &form,
              on("effect"));
    EXPECT_EQ(text(words.findings()), "");
}

} // namespace
