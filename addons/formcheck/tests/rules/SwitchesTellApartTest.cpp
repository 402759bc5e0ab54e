// Like switches of one setting in a row show each its position: five alike under one caption are
// found; a mark of its own beside each is not.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QPushButton>

namespace {

using namespace rule_test;

class SwitchesTellApart : public RuleForm {};

TEST_F(SwitchesTellApart, AlikeSwitchesUnderOneCaptionAreFound) {
    FormScan scan;
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(&form);
        b->setObjectName(QStringLiteral("slot%1").arg(i + 1));
        b->setGeometry(20 + 31 * i, 100, 28, 11);
        b->show();
        scan.controls.push_back(control(b, QStringLiteral("slot")));
        names << b->objectName();
    }
    scan.texts = {row(QStringLiteral("Arpeggio"), {20, 90, 40, 7}, names)};
    const QStringList alike = check("alike", scan);
    EXPECT_TRUE(mentions(alike, "the 5 switches of slot from slot1 stand alike")) << text(alike);
    // Each with its slot's number over it: marks that name nothing alone, under a caption that
    // names the setting.
    scan.texts.clear();
    for (int i = 0; i < 5; ++i)
        scan.texts.push_back(row(QString::number(i + 1), {20 + 31 * i, 90, 28, 7}, {names[i]}));
    const QStringList marks = check("alike", scan);
    EXPECT_TRUE(mentions(marks, "carry only the marks \"1\" \"2\" \"3\" \"4\" \"5\", under no "
                                "heading"))
        << text(marks);
    scan.texts.push_back(row(QStringLiteral("Arpeggio"), {20, 80, 40, 7}, {}));
    EXPECT_EQ(text(check("alike", scan)), "");
}

} // namespace
