// Two position marks on one line keep a digit's height of ground between them: "12" and "16"
// five pixels apart are found, side by side or a row or two off each other's line; the same
// marks a digit's height apart, or on lines of their own, are not; nor is a number beside a word.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include "addons/formcheck/rules/TextInk.h"

namespace {

using namespace rule_test;

class MarksApart : public RuleForm {
protected:
    // "12" at 100,100 and the second text the given gap right of its ink, dy rows lower.
    QStringList marks(int gap, int dy, const QString& second = QStringLiteral("16")) {
        FormScan scan;
        FormText a = row(QStringLiteral("12"), {100, 100, 12, 7}, {QStringLiteral("stage")});
        FormText b = row(second, {0, 100 + dy, 12, 7}, {QStringLiteral("stage")});
        const int x =
            form_check::inkOf(a).bounds.right() + 1 + gap - form_check::inkOf(b).bounds.left();
        b.rect.translate(x, 0);
        b.area = b.rect;
        scan.texts = {a, b};
        return check("together", scan);
    }
};

TEST_F(MarksApart, MarksNearerThanADigitsHeightOnOneLineAreFound) {
    for (const int dy : {0, 2, -2}) {
        SCOPED_TRACE(dy);
        const QStringList found = marks(5, dy);
        EXPECT_TRUE(mentions(found, "stand 5 px apart on one line")) << text(found);
        EXPECT_EQ(found.size(), 1) << text(found);
    }
}

TEST_F(MarksApart, MarksFarEnoughApartOnTheirOwnLinesOrBesideWordsAreNotFound) {
    const int height =
        form_check::inkOf(row(QStringLiteral("12"), {0, 0, 12, 7}, {})).bounds.height();
    EXPECT_EQ(text(marks(height, 0)), "");
    EXPECT_EQ(text(marks(3, height)), "");
    EXPECT_EQ(text(marks(3, 0, QStringLiteral("Stage"))), "");
}

} // namespace
