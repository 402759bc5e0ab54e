// A widget's text is not cut at its top or bottom.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class TextsFitInHeight : public RuleForm {};

TEST_F(TextsFitInHeight, ALabelLowerThanItsLine) {
    FormScan scan;
    // Built by hand because row() never makes the area lower than the text: the line covers y 10
    // to 18, the area only 10 to 16.
    FormText cut{QStringLiteral("Gain"),
                 {10, 10, 20, 9},
                 {10, 10, 40, 7},
                 QStringLiteral("label"),
                 &form,
                 true,
                 false,
                 false,
                 {}};
    scan.texts = {cut};
    EXPECT_TRUE(mentions(check("cut", scan), "\"Gain\" of label (10,10 20x9) is cut by "
                                             "(10,10 40x7): its line is 9 high"))
        << text(check("cut", scan));
    // The top stays at 10, so the area now ends at 18 with the line; an exact fit passes.
    scan.texts[0].area.setHeight(9);
    EXPECT_EQ(text(check("cut", scan)), "");
}

} // namespace
