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

// The next cell of a grid, another picture, has its own plate under its caption; a caption
// across the form, far from the row, is no neighbour.
TEST_F(PlatesAlike, ANeighbourOnAnotherPicturesPlateAndACaptionFarAlong) {
    FormScan scan;
    FormBackground next = background({{Outline::Plate, {58, 48, 30, 11}, {58, 48, 30, 11}}});
    next.image = QStringLiteral("next cell");
    scan.backgrounds = {background({{Outline::Plate, {18, 48, 30, 11}, {18, 48, 30, 11}}}), next};
    scan.texts = {row(QStringLiteral("Mono"), {20, 50, 20, 7}, {}),
                  row(QStringLiteral("Poly"), {60, 50, 20, 7}, {})};
    scan.texts[1].heading = false;
    EXPECT_EQ(text(check("plate", scan)), "");
    // "Poly" without its plate, 4 caption distances from "Mono" and then one pixel further.
    scan.backgrounds.pop_back();
    scan.texts[1].rect.moveLeft(40 + 4 * kDistance);
    EXPECT_TRUE(mentions(check("plate", scan), "alone is drawn on the plate"))
        << text(check("plate", scan));
    scan.texts[1].rect.moveLeft(41 + 4 * kDistance);
    EXPECT_EQ(text(check("plate", scan)), "");
}

} // namespace
