// Every control has a caption of its own beside it, within the caption distance above it or
// left of it; the copies of one parameter share the first one's, along a column at one step.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsOfControls : public RuleForm {};

// Above or left of it within the distance, and only there: a caption to the side of its row
// stands no further than one above it.
TEST_F(CaptionsOfControls, ACaptionStandsAboveOrLeftOfItsControlWithinTheDistance) {
    value({100, 100, 40, 10});
    EXPECT_TRUE(mentions(check("caption"), "has no caption of its own within 10 px"));
    CExpress* caption = label({100, 70, 40, 9}, QStringLiteral("Level"));
    struct Case {
        const char* where;
        QRect at;
        bool captioned;
    } cases[] = {
        {"21 px above", {100, 70, 40, 9}, false},
        {"6 px above", {100, 85, 40, 9}, true},
        {"diagonally apart", {50, 85, 40, 9}, false},
        {"left along its row", {72, 100, 24, 9}, true},
        {"below it", {100, 112, 40, 9}, false},
    };
    for (const Case& c : cases) {
        caption->setGeometry(c.at);
        const QStringList findings = check("caption");
        EXPECT_EQ(findings.isEmpty(), c.captioned) << c.where << "\n" << text(findings);
    }
}

// A row's caption left of its knob stands as near as one above it: a "Q" moved from 5 to 14 px
// left of its knob no longer captions it, nothing between them or not.
TEST_F(CaptionsOfControls, ASideCaptionStandsNoFurtherThanOneAbove) {
    CTextSlider* q = value({100, 100, 31, 31}, "00kSystemParam8/kMasterVolume", "dialMidQ");
    FormScan scan;
    scan.controls = {control(q, "q")};
    for (const auto& [gap, captioned] :
         {std::pair{5, true}, {10, true}, {11, false}, {14, false}}) {
        scan.texts = {
            row(QStringLiteral("Q"), {100 - gap - 5, 110, 5, 7}, {QStringLiteral("dialMidQ")})};
        const QStringList findings = check("caption", scan);
        EXPECT_EQ(findings.isEmpty(), captioned) << gap << " px\n" << text(findings);
    }
}

// A caption row counts for the controls it names only: a knob whose own caption is missing does
// not borrow its neighbour's.
TEST_F(CaptionsOfControls, AControlNeedsItsOwnCaptionNotItsNeighbours) {
    CTextSlider* attack = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "attack");
    CTextSlider* decay = value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune", "decay");
    FormScan scan;
    scan.controls = {control(attack, "attack"), control(decay, "decay")};
    scan.texts = {row(QStringLiteral("Attack"), {100, 90, 30, 7}, {QStringLiteral("attack")})};
    const QStringList missing = check("caption", scan);
    EXPECT_TRUE(mentions(missing, "decay (150,100 40x10) [decay] has no caption of its own"));
    EXPECT_FALSE(mentions(missing, "[attack]"));
    scan.texts.push_back(row(QStringLiteral("Decay"), {150, 90, 25, 7}, {QStringLiteral("decay")}));
    EXPECT_EQ(text(check("caption", scan)), "");
}

// A grid's row caption names the controls of its row, reached from it control by control, each
// within the distance of the one before.
TEST_F(CaptionsOfControls, AGridRowIsCaptionedByTheCaptionThatNamesItsControls) {
    CTextSlider* low1 = value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "low1");
    CTextSlider* high1 = value({150, 100, 40, 10}, "00kSystemParam8/kMasterTune", "high1");
    CTextSlider* low2 = value({100, 120, 40, 10}, "00kSystemParam8/kNoteShift", "low2");
    CTextSlider* high2 = value({150, 120, 40, 10}, "00kSystemParam8/kDeviceNumber", "high2");
    FormScan scan;
    scan.controls = {control(low1, "low1"), control(high1, "high1"), control(low2, "low2"),
                     control(high2, "high2")};
    scan.texts = {row(QStringLiteral("Freq"), {76, 101, 20, 7},
                      {QStringLiteral("low1"), QStringLiteral("high1")}),
                  // Left along the second row, the caption of a control further left.
                  row(QStringLiteral("Mode"), {76, 121, 20, 7}, {QStringLiteral("mode")}),
                  row(QStringLiteral("Low"), {100, 90, 15, 7}, {QStringLiteral("low1")}),
                  row(QStringLiteral("High"), {150, 90, 20, 7}, {QStringLiteral("high1")})};
    const QStringList uncaptioned = check("caption", scan);
    EXPECT_TRUE(mentions(uncaptioned, "[low2] has no caption of its own"));
    EXPECT_TRUE(mentions(uncaptioned, "[high2] has no caption of its own"));
    EXPECT_FALSE(mentions(uncaptioned, "[high1]")) << "reached along the Freq row";
    scan.texts[1] = row(QStringLiteral("Gain"), {76, 121, 20, 7},
                        {QStringLiteral("low2"), QStringLiteral("high2")});
    EXPECT_EQ(text(check("caption", scan)), "");
    // Too far from the cell before it, the cell is no longer in the row.
    scan.controls[3].rect.moveLeft(230);
    EXPECT_TRUE(mentions(check("caption", scan), "[high2] has no caption of its own"));
}

// The copies of one parameter (each strip's, each row's) share the caption over the first: down
// the column at one step, and to the copy right beside a captioned one. A copy off the column's
// step (a row slipped) or apart from the others needs a caption of its own.
TEST_F(CaptionsOfControls, ACaptionCarriesDownAColumnOfCopiesAtOneStepOnly) {
    label({100, 78, 40, 9}, QStringLiteral("Volume"));
    std::vector<CTextSlider*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(value(
            {100, 90 + 20 * i, 40, 10},
            qPrintable(QStringLiteral("%1kMultiPartParam8/kVolume").arg(i, 2, 10, QChar('0')))));
    EXPECT_EQ(text(check("caption")), "");
    // The last row 5 px off the step.
    rows[3]->move(100, 155);
    EXPECT_TRUE(mentions(check("caption"), "value (100,155 40x10) [kMultiPartParam8/kVolume] has "
                                           "no caption of its own within 10 px: its caption "
                                           "\"Volume\""))
        << text(check("caption"));
    // Apart from the others.
    rows[3]->move(200, 180);
    EXPECT_TRUE(mentions(check("caption"), "value (200,180 40x10)"));
    // Right beside a captioned copy, whatever its step.
    rows[3]->move(146, 150);
    EXPECT_EQ(text(check("caption")), "");
    // Beside that one in turn, no longer: a caption carries to the next control, not down a
    // chain of them.
    value({192, 162, 40, 10}, "05kMultiPartParam8/kVolume");
    EXPECT_TRUE(mentions(check("caption"), "value (192,162 40x10)")) << text(check("caption"));
}

// A switch with a caption of words is captioned by it, not by the digits of its scale: moved
// off its switch, the word leaves it uncaptioned though the marks still stand beside it; right
// under it, the word and the marks over it caption it together. A row of numbered buttons under
// one row caption is captioned by the row's word along it, and a step's value by its number.
TEST_F(CaptionsOfControls, AWordCaptionedSwitchIsNotCaptionedByItsMarks) {
    CTextSlider* stage = value({100, 100, 31, 31}, "00kSystemParam8/kMasterVolume", "stage");
    FormScan scan;
    scan.controls = {control(stage, "stage")};
    const QStringList names = {QStringLiteral("stage")};
    for (const auto& [at, captioned] : {std::pair{QRect(100, 88, 31, 7), true},
                                        {QRect(65, 88, 31, 7), false},
                                        // Right under it, its marks ringing it above.
                                        {QRect(100, 133, 31, 7), true}}) {
        scan.texts = {row(QStringLiteral("Stage"), at, names),
                      row(QStringLiteral("4"), {93, 120, 5, 7}, names),
                      row(QStringLiteral("8"), {133, 100, 5, 7}, names)};
        const QStringList findings = check("caption", scan);
        EXPECT_EQ(findings.isEmpty(), captioned) << at.x() << "," << at.y() << "\n"
                                                 << text(findings);
        if (!captioned)
            EXPECT_TRUE(mentions(findings, "stage (100,100 31x31) [stage] has no caption of its "
                                           "own within 10 px: its caption \"Stage\""))
                << text(findings);
    }
    FormScan parts;
    for (int i = 0; i < 3; ++i) {
        CTextSlider* part = value({200 + 29 * i, 60, 15, 10}, "00kSystemParam8/kMasterTune",
                                  qPrintable(QStringLiteral("part%1").arg(i + 1)));
        parts.controls.push_back(control(part, "part"));
        parts.texts.push_back(row(QString::number(i + 1), {200 + 29 * i, 48, 15, 10},
                                  {QStringLiteral("part%1").arg(i + 1)}));
    }
    parts.texts.push_back(row(QStringLiteral("Part"), {178, 61, 18, 7}, {QStringLiteral("part1")}));
    EXPECT_EQ(text(check("caption", parts)), "");
    // A step's number captions that step's value, though a word names the sliders of the same
    // parameter beside it.
    CTextSlider* sliders = value({200, 100, 60, 40}, "00kSystemParam8/kNoteShift", "sliders");
    CTextSlider* step = value({200, 150, 20, 10}, "00kSystemParam8/kNoteShift", "step1");
    FormScan steps;
    steps.controls = {control(sliders, "step"), control(step, "step")};
    steps.texts = {row(QStringLiteral("Templates"), {200, 60, 40, 7}, {QStringLiteral("sliders")}),
                   row(QStringLiteral("1"), {207, 141, 5, 7}, {QStringLiteral("step1")})};
    EXPECT_EQ(text(check("caption", steps)), "");
}

// An allowance for one control excuses that control, not the other copies of its parameter.
TEST_F(CaptionsOfControls, AnAllowanceExcusesTheOneControlItNames) {
    value({100, 100, 40, 10}, "01kMultiPartParam8/kPan", "first");
    value({200, 160, 40, 10}, "02kMultiPartParam8/kPan", "second");
    const Allowance first[] = {{{"test"}, "first", "caption", "a picture of its own"}};
    const QStringList findings = check("caption", first);
    EXPECT_FALSE(mentions(findings, "first (100,100"));
    EXPECT_TRUE(mentions(findings, "second (200,160 40x10) [kMultiPartParam8/kPan] has no "
                                   "caption"))
        << text(findings);
}

} // namespace
