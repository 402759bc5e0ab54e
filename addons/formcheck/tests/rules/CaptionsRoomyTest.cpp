// A caption keeps room around it: a widget painting within three pixels beside it squeezes it.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsRoomy : public RuleForm {};

TEST_F(CaptionsRoomy, AWidgetPaintingRightBesideACaption) {
    auto* block = new QWidget(&form);
    block->setObjectName(QStringLiteral("block"));
    block->setAutoFillBackground(true);
    block->setGeometry(72, 50, 10, 7);
    block->show();
    FormScan scan = form_check::scanForm(&form);
    scan.texts.push_back(row(QStringLiteral("Gain"), {50, 50, 20, 7}, {}));
    scan.texts.back().heading = false;
    EXPECT_TRUE(mentions(check("room", scan), "the caption \"Gain\" (captions.csv:1) of rows "
                                              "(50,50 20x7) is squeezed against block"))
        << text(check("room", scan));
    block->move(75, 50);
    EXPECT_EQ(text(check("room", scan)), "");
}

} // namespace
