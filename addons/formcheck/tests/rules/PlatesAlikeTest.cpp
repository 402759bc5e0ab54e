// A plate under one caption of a row reads as a pressed button beside the others.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class PlatesAlike : public RuleForm {};

TEST_F(PlatesAlike, OneCaptionOfARowOnAPlate) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Plate, {18, 48, 30, 11}, {18, 48, 30, 11}}})};
    scan.texts = {row(QStringLiteral("Mono"), {20, 50, 20, 7}, {}),
                  row(QStringLiteral("Poly"), {60, 50, 20, 7}, {})};
    scan.texts[1].heading = false;
    EXPECT_TRUE(mentions(check("plate", scan), "the caption \"Mono\" (captions.csv:1) of rows "
                                               "(20,50 20x7) alone is drawn on the plate"))
        << text(check("plate", scan));
    scan.backgrounds[0].outlines.push_back({Outline::Plate, {58, 48, 30, 11}, {58, 48, 30, 11}});
    EXPECT_EQ(text(check("plate", scan)), "");
}

} // namespace
