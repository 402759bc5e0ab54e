// A popup's list holds as many rows as the popup has names: a looping list of three names in a
// window of seven rows opens as a tall box around them.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class PopupListsFit : public RuleForm {};

TEST_F(PopupListsFit, AListOfMoreRowsThanNames) {
    CVPopup* mode = popup({100, 100, 60, 11}, "mode");
    mode->setLabels(QStringLiteral("Mono;Poly;Legato"));
    mode->setProperty("popupGeometry", QRect(0, -33, 60, 77));
    mode->setProperty("popupItems", 3);
    mode->setLoop(true);
    EXPECT_EQ(text(check("list")), "");
    mode->setProperty("popupItems", 7);
    EXPECT_TRUE(mentions(check("list"), "mode opens a list of 7 rows for its 3 names"))
        << text(check("list"));
}

} // namespace
