// An allowance excuses what it names exactly: one of its forms by its whole name, its one object
// and its one rule; and says so when it did.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class Allowances : public RuleForm {};

TEST_F(Allowances, AnAllowanceExcusesItsFormsObjectAndRuleOnly) {
    auto* child = new QWidget(&form);
    child->setObjectName(QStringLiteral("strip"));
    child->setGeometry(280, 10, 40, 10);
    child->show();
    struct Case {
        const char* what;
        Allowance allowance;
        bool excused;
    } cases[] = {
        {"its form", {{"test"}, "strip", "outside", "why"}, true},
        {"one of its forms", {{"other", "test"}, "strip", "outside", "why"}, true},
        {"a part of the form's name", {{"tes"}, "strip", "outside", "why"}, false},
        {"a longer name", {{"test/sliding"}, "strip", "outside", "why"}, false},
        {"every form", {{""}, "strip", "outside", "why"}, false},
        {"another object", {{"test"}, "stri", "outside", "why"}, false},
        {"another rule", {{"test"}, "strip", "border", "why"}, false},
    };
    for (const Case& c : cases) {
        const Allowance one[] = {c.allowance};
        std::set<const Allowance*> used;
        const QStringList findings =
            form_check::checkRule("outside", form_check::scanForm(&form), &form, rules(one, &used));
        EXPECT_EQ(findings.isEmpty(), c.excused) << c.what << "\n" << text(findings);
        EXPECT_EQ(used.count(&one[0]) == 1, c.excused) << c.what;
    }
}

} // namespace
