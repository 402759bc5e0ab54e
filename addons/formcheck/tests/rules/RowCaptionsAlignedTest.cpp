// Captions on one row stand on one line: a caption a few pixels above its neighbours on the row
// is found; captions far apart, or with a control between them, are not compared.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class RowCaptionsAligned : public RuleForm {};

TEST_F(RowCaptionsAligned, ACaptionOffItsRowsLineIsFound) {
    FormScan scan;
    scan.texts = {row(QStringLiteral("Porta"), {20, 113, 22, 7}, {}),
                  row(QStringLiteral("Mode"), {60, 113, 20, 7}, {}),
                  row(QStringLiteral("Time"), {100, 113, 20, 7}, {})};
    for (FormText& t : scan.texts)
        t.heading = false;
    EXPECT_EQ(text(check("row", scan)), "");
    scan.texts[1].rect.moveTop(110);
    const QStringList slipped = check("row", scan);
    EXPECT_TRUE(mentions(slipped, "the caption \"Porta\" (captions.csv:1) of rows (20,113 22x7) "
                                  "stands 3 px below its neighbour \"Mode\""))
        << text(slipped);
    EXPECT_TRUE(mentions(slipped, "the caption \"Mode\" (captions.csv:1) of rows (60,110 20x7) "
                                  "stands 3 px above its neighbour \"Time\""));
    // Far along the row: another group's.
    scan.texts[1].rect.moveLeft(200);
    scan.texts[2].rect.moveLeft(270);
    EXPECT_EQ(text(check("row", scan)), "");
    // Past a control: a caption left of its field, and the next group's.
    scan.texts[1].rect.moveLeft(60);
    scan.texts[2].rect.moveTopLeft({100, 110});
    CVPopup* field = popup({44, 111, 14, 10});
    scan.controls = {control(field, "field")};
    EXPECT_EQ(text(check("row", scan)), "");
}

} // namespace

namespace {

using namespace rule_test;

// Captions over one row of controls of different heights stand on one line however far apart;
// a caption's second line heads its control with its first.
TEST_F(RowCaptionsAligned, CaptionsOverOneRowOfControlsStandOnOneLine) {
    CTextSlider* mode = value({20, 80, 60, 17}, "00kSystemParam8/kMasterVolume", "mode");
    CTextSlider* group = value({100, 73, 31, 31}, "00kSystemParam8/kMasterTune", "group");
    FormScan scan;
    scan.controls = {control(mode, "mode"), control(group, "group")};
    scan.texts = {row(QStringLiteral("Mode"), {20, 70, 22, 7}, {QStringLiteral("mode")}),
                  row(QStringLiteral("Group"), {100, 64, 25, 7}, {QStringLiteral("group")})};
    const QStringList off = check("row", scan);
    EXPECT_TRUE(mentions(off, "the caption \"Mode\" (captions.csv:1) of rows (20,70 22x7) stands "
                              "6 px below its neighbour \"Group\""))
        << text(off);
    scan.texts[0].rect.moveTop(64);
    EXPECT_EQ(text(check("row", scan)), "");
    // "Mode" the second line of a caption "Play" over it: the row is its first line's.
    scan.texts[0].rect.moveTop(70);
    FormText first = row(QStringLiteral("Play"), {20, 60, 20, 7}, {QStringLiteral("mode")});
    first.source = nullptr;
    first.background = false;
    scan.texts.push_back(first);
    EXPECT_EQ(text(check("row", scan)), "");
}

} // namespace

namespace {

using namespace rule_test;

// Over two neighbouring faders of one row, a caption set a whole line higher than the other's is
// staggered: found however far their lines stand apart; on one line, or over faders of rows
// apart, not.
TEST_F(RowCaptionsAligned, StaggeredCaptionsOverNeighbouringFadersAreFound) {
    CTextSlider* depth = value({20, 80, 17, 86}, "00kSystemParam8/kMasterVolume", "depth");
    CTextSlider* offset = value({50, 80, 17, 86}, "00kSystemParam8/kMasterTune", "offset");
    FormScan scan;
    scan.controls = {control(depth, "depth"), control(offset, "offset")};
    scan.texts = {row(QStringLiteral("Dpt"), {20, 72, 14, 7}, {QStringLiteral("depth")}),
                  row(QStringLiteral("Ofs"), {50, 72, 14, 7}, {QStringLiteral("offset")})};
    EXPECT_EQ(text(check("row", scan)), "");
    for (int top : {64, 70}) {
        scan.texts[0].rect.moveTop(top);
        const QStringList staggered = check("row", scan);
        EXPECT_TRUE(mentions(staggered, qPrintable(QStringLiteral("stands %1 px above its "
                                                                  "neighbour \"Ofs\"")
                                                       .arg(72 - top))))
            << text(staggered);
    }
    // The second fader a row lower: not one row.
    offset->move(50, 180);
    scan.controls[1] = control(offset, "offset");
    scan.texts[1].rect.moveTop(172);
    EXPECT_EQ(text(check("row", scan)), "");
}

// A table's first row: a list beside a knob, their tops 7 px apart, each heading over its own
// control. The list's own field is no line between the headings. Headings whose lines overlap by
// a row or a few, less than half their height, stand off one line as plainly as headings wholly
// apart.
TEST_F(RowCaptionsAligned, HeadingsOverAListAndAKnobOfOneBandStandOnOneLine) {
    CTextSlider* wave = value({212, 48, 108, 10}, "00kSystemParam8/kMasterVolume", "wave");
    CTextSlider* coarse = value({332, 55, 23, 23}, "00kSystemParam8/kMasterTune", "coarse");
    FormScan scan;
    scan.backgrounds = {background({{Outline::Field, {212, 48, 108, 10}, {211, 47, 110, 12}}})};
    scan.controls = {control(wave, "wave"), control(coarse, "coarse")};
    scan.texts = {row(QStringLiteral("Wave"), {212, 36, 20, 7}, {QStringLiteral("wave")}),
                  row(QStringLiteral("Coarse"), {328, 44, 30, 7}, {QStringLiteral("coarse")})};
    for (int top : {44, 42, 40}) {
        scan.texts[1].rect.moveTop(top);
        const QStringList found = check("row", scan);
        EXPECT_TRUE(mentions(found, qPrintable(QStringLiteral("stands %1 px above its neighbour "
                                                              "\"Coarse\"")
                                                   .arg(top - 36))))
            << top << "\n"
            << text(found);
    }
    scan.texts[1].rect.moveTop(36);
    EXPECT_EQ(text(check("row", scan)), "");
}

} // namespace
