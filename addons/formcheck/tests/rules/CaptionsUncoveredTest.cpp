// No caption lies under a widget that paints over it.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsUncovered : public RuleForm {};

TEST_F(CaptionsUncovered, ABackgroundsCaptionUnderAControl) {
    // The field spans x 100 to 159 and the caption 70 to 89, so they start 10 px apart.
    CVPopup* field = popup({100, 100, 60, 12});
    FormScan scan = form_check::scanForm(&form);
    scan.texts.push_back(row(QStringLiteral("Name"), {70, 102, 20, 7}, {QStringLiteral("field")}));
    EXPECT_EQ(text(check("covered", scan)), "");
    field->move(60, 100);
    // Scanning again after the move replaces the whole scan, the added row included, so the row is
    // pushed once more. The field now spans x 60 to 119 and covers the caption entirely.
    scan = form_check::scanForm(&form);
    scan.texts.push_back(row(QStringLiteral("Name"), {70, 102, 20, 7}, {QStringLiteral("field")}));
    EXPECT_TRUE(mentions(check("covered", scan), "the caption \"Name\" (captions.csv:1) of rows "
                                                 "(70,102 20x7) lies under field (60,100 60x12)"))
        << text(check("covered", scan));
}

} // namespace
