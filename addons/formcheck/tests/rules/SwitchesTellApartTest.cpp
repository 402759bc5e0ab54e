// Like switches of one setting in a row show each its position: five alike under one caption are
// found; a mark of its own beside each is not, nor a number heading each lamp's column of a row
// widget.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include "widgets/plural/CPluralButtons.h"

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

// The lamps of one row widget (one per element) share its name: a number over each lamp's column
// marks it, a caption over the row or a number between two columns marks none.
TEST_F(SwitchesTellApart, ARowWidgetsLampsAreMarkedByTheNumbersOverTheirColumns) {
    auto* lamps = new CPluralButtons(&form);
    lamps->setObjectName(QStringLiteral("lamps"));
    lamps->setGeometry(20, 100, 104, 15);
    lamps->setButtonImage(QPixmap(QStringLiteral(":/img/common/kolq_nsw_1_s.png")));
    lamps->setButtonCount(4);
    lamps->setSubImages(2);
    lamps->setStartButtonPoint({3, 3});
    lamps->setButtonInterval(26);
    lamps->show();
    FormScan scan;
    for (int i = 0; i < 4; ++i) {
        FormControl lamp = control(lamps, QStringLiteral("lamp"));
        lamp.rect = lamps->buttonRect(i).translated(lamps->pos());
        lamp.owner = QStringLiteral("lamps[%1]").arg(i + 1);
        scan.controls.push_back(lamp);
    }
    const FormText heading = row(QStringLiteral("Element Switch"), {20, 80, 70, 7}, {});
    auto numbers = [&](int shift) {
        std::vector<FormText> out = {heading};
        for (int i = 0; i < 4; ++i)
            out.push_back(row(QString::number(i + 1),
                              {scan.controls[size_t(i)].rect.center().x() - 2 + shift, 92, 5, 7},
                              {QStringLiteral("lamps")}));
        return out;
    };
    scan.texts = {
        row(QStringLiteral("Element Switch"), {20, 90, 70, 7}, {QStringLiteral("lamps")})};
    EXPECT_TRUE(mentions(check("alike", scan), "the 4 switches of lamp from lamps[1] stand alike"))
        << text(check("alike", scan));
    // Half a step aside, each number stands between two lamps.
    scan.texts = numbers(13);
    EXPECT_TRUE(mentions(check("alike", scan), "the 4 switches of lamp from lamps[1] stand alike"))
        << text(check("alike", scan));
    scan.texts = numbers(0);
    EXPECT_EQ(text(check("alike", scan)), "");
}

} // namespace
