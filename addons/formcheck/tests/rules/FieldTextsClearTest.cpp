// A text in a field keeps a pixel from the field's edge.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class FieldTextsClear : public RuleForm {};

TEST_F(FieldTextsClear, AValueHardAgainstItsFieldsLeftEdge) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Field, {20, 40, 60, 12}, {19, 39, 62, 14}}})};
    FormText value{QStringLiteral("127"),
                   {21, 42, 15, 7},
                   {20, 40, 60, 12},
                   QStringLiteral("v"),
                   &form,
                   false,
                   false,
                   false,
                   {}};
    scan.texts = {value};
    EXPECT_TRUE(mentions(check("edge", scan), "\"127\" of v (21,42 15x7) lies hard against the "
                                              "edge of the field (20,40 60x12) of panel"))
        << text(check("edge", scan));
    scan.texts[0].rect.moveLeft(23);
    EXPECT_EQ(text(check("edge", scan)), "");
}

} // namespace
