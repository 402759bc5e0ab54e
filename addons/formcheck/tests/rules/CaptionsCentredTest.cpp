// A caption over its control stands centred on it, or set from its left edge as its row's
// others are, at one distance: a caption slid half a knob sideways is found.
#include "addons/formcheck/rules/TextInk.h"
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <array>

namespace {

using namespace rule_test;

class CaptionsCentred : public RuleForm {
protected:
    // Three controls in a row, 40 apart (or as given), each with its caption over it at the x
    // given.
    FormScan row3(std::array<int, 3> captionX, int width = 24, int step = 40) {
        FormScan scan;
        const char* names[] = {"attack", "decay", "sustain"};
        const char* words[] = {"Atck", "Decy", "Sust"};
        for (int i = 0; i < 3; ++i) {
            CTextSlider* knob =
                value({40 + step * i, 100, width, 24}, "00kSystemParam8/kMasterVolume", names[i]);
            scan.controls.push_back(control(knob, QLatin1String(names[i])));
            scan.texts.push_back(row(QLatin1String(words[i]), {captionX[size_t(i)], 90, 20, 7},
                                     {QLatin1String(names[i])}));
        }
        return scan;
    }
};

TEST_F(CaptionsCentred, ACaptionSlidOffItsKnobIsFound) {
    FormScan scan = row3({42, 82, 122});
    const QStringList centred = check("centred", scan);
    EXPECT_EQ(text(centred), "");
    scan.texts[2].rect.moveLeft(122 + 15);
    const QStringList slid = check("centred", scan);
    EXPECT_TRUE(mentions(slid, "the caption \"Sust\" (captions.csv:1) of rows")) << text(slid);
    EXPECT_TRUE(mentions(slid, "off the centre of its control (120,100 24x24)")) << text(slid);
    EXPECT_EQ(slid.size(), 1) << text(slid);
}

// A caption whose line box reaches its switch while its words end short of it stands beside the
// switch, over its marks, not over it; a row caption right before the numbers of its cells on
// its own line heads them.
TEST_F(CaptionsCentred, WordsBesideTheirSwitchAreFoundUnlessTheyHeadARowOfNumbers) {
    CTextSlider* stage = value({100, 100, 40, 40}, "00kSystemParam8/kMasterVolume", "stage");
    const QStringList names = {QStringLiteral("stage")};
    FormText caption = row(QStringLiteral("Stage"), {0, 88, 40, 7}, names);
    const QRect ink = form_check::inkOf(caption).bounds;
    // The box's right edge on the switch's first column, its words short of it.
    const int shortBy = caption.rect.right() - ink.right();
    ASSERT_GT(shortBy, 0);
    caption.rect.moveRight(100);
    FormScan scan;
    scan.controls = {control(stage, QStringLiteral("stage"))};
    struct Case {
        const char* where;
        int slide; // the caption's move right
        bool numbers;
        bool found;
    } cases[] = {{"words short of the switch", 0, false, true},
                 {"before the numbers on its line", 0, true, false},
                 {"words over the switch", shortBy + 2, false, false}};
    for (const Case& k : cases) {
        FormText t = caption;
        t.rect.translate(k.slide, 0);
        t.area = t.rect;
        scan.texts = {t};
        const QRect words = form_check::inkOf(t).bounds;
        if (k.numbers)
            scan.texts.push_back(row(QStringLiteral("1"), {words.right() + 3, 88, 5, 7}, names));
        const QStringList findings = check("centred", scan);
        EXPECT_EQ(mentions(findings, "stand beside its control (100,100 40x40)"), k.found)
            << k.where << "\n"
            << text(findings);
    }
}

// A pixel off centre is a face or an ink a pixel off its box; two pixels off read as set aside.
TEST_F(CaptionsCentred, TwoPixelsOffCentreAreFoundAndOneIsNot) {
    // Knobs as wide as let "Sust"'s ink stand exactly centred over its own (at 160), and wide
    // enough that the ink slid off stands well clear of the knob's left edge.
    const QRect ink = form_check::inkOf(row(QStringLiteral("Sust"), {0, 90, 20, 7}, {})).bounds;
    const int width = 48 + ((ink.left() + ink.right() + 2 * 160 + 47) & 1);
    const int centred = (2 * 160 + width - 1 - ink.left() - ink.right()) / 2;
    ASSERT_GT(width, 2 * ink.width());
    FormScan scan = row3({centred - 120, centred - 60, centred}, width, 60);
    for (const auto& [slide, found] :
         {std::pair{0, false}, {1, false}, {-1, false}, {2, true}, {-2, true}, {3, true}}) {
        scan.texts[2].rect.moveLeft(centred + slide);
        const QStringList findings = check("centred", scan);
        EXPECT_EQ(mentions(findings, "\"Sust\""), found) << slide << "\n" << text(findings);
        EXPECT_FALSE(mentions(findings, "\"Decy\"")) << text(findings);
    }
}

TEST_F(CaptionsCentred, ARowSetFromItsControlsLeftEdges) {
    // Each caption at its field's left edge (two pixels in, as the whole row): the row's way.
    FormScan scan = row3({42, 102, 162}, 50, 60);
    EXPECT_EQ(text(check("centred", scan)), "");
    // One of them not: neither centred nor as the row.
    scan.texts[1].rect.moveLeft(111);
    EXPECT_TRUE(mentions(check("centred", scan), "\"Decy\"")) << text(check("centred", scan));
}

TEST_F(CaptionsCentred, OverAFieldWithItsValueAtTheLeftTheCaptionStandsAtThatEdge) {
    // A field 60 wide showing "1": at its left edge, or centred in it; its caption "CH" centred
    // over it or set from its left edge.
    struct Case {
        const char* what;
        int valueX;
        int captionX;
        bool found;
    } cases[] = {{"value left, caption centred", 102, 123, true},
                 {"value set in from the left, caption centred", 108, 123, true},
                 {"value left, caption at the field's edge", 102, 100, false},
                 {"value left, caption at the value", 102, 102, false},
                 {"value centred, caption centred", 127, 123, false}};
    for (const Case& k : cases) {
        CTextSlider* field = value({100, 100, 60, 12}, "00kSystemParam8/kMasterVolume", "channel");
        FormScan scan;
        scan.controls = {control(field, QStringLiteral("channel"))};
        FormText shown = row(QStringLiteral("1"), {k.valueX, 102, 6, 8}, {});
        shown.caption = shown.background = shown.heading = false;
        shown.source = field;
        scan.texts = {
            row(QStringLiteral("CH"), {k.captionX, 90, 14, 7}, {QStringLiteral("channel")}), shown};
        const QStringList findings = check("centred", scan);
        EXPECT_EQ(mentions(findings, "shows at its left edge"), k.found) << k.what << "\n"
                                                                         << text(findings);
        delete field;
    }
}

TEST_F(CaptionsCentred, ACaptionKeepsAPixelFromItsDialsBox) {
    // A dial 30 px square under its caption, its ink a pixel above the box, on its edge, in it;
    // a field's box is the field's own to show.
    struct Case {
        const char* what;
        QSize size;
        int inkGap;
        bool found;
    } cases[] = {{"a pixel of ground over the dial", {30, 30}, 1, false},
                 {"on the dial's box", {30, 30}, 0, true},
                 {"in the dial's box", {30, 30}, -2, true},
                 {"in a field's box", {60, 12}, -2, false}};
    for (const Case& k : cases) {
        CTextSlider* dial =
            value({QPoint(100, 100), k.size}, "00kSystemParam8/kMasterVolume", "dial");
        FormScan scan;
        scan.controls = {control(dial, QStringLiteral("dial"))};
        scan.texts = {row(QStringLiteral("TYPE"), {105, 0, 20, 7}, {QStringLiteral("dial")})};
        const QRect ink = form_check::inkOf(scan.texts[0]).bounds;
        scan.texts[0].rect.moveTop(100 - k.inkGap - 1 - ink.bottom());
        const QStringList findings = check("centred", scan);
        EXPECT_EQ(mentions(findings, "reaches its dial's box"), k.found) << k.what << "\n"
                                                                         << text(findings);
        delete dial;
    }
}

TEST_F(CaptionsCentred, ARowKeepsOneDistance) {
    FormScan scan = row3({42, 82, 122});
    // The third knob stands 4 px lower than the others under the same row of captions.
    scan.controls[2].rect.moveTop(104);
    const QStringList lower = check("centred", scan);
    EXPECT_TRUE(mentions(lower, "a row keeps one distance")) << text(lower);
}

// A column of captions, each over its own field, keeps one distance from its baseline to the
// field's top as the musician sees it (a field line the background draws over the control's top
// counts): the effect pages' left column once stood 2, 4 and 3 px off.
TEST_F(CaptionsCentred, AColumnKeepsOneDistance) {
    const char* names[] = {"category", "type", "preset"};
    const char* words[] = {"Category", "Type", "Template"};
    const int tops[] = {25, 50, 78};
    FormScan scan;
    scan.backgrounds = {background({{Outline::Field, {4, 25, 60, 12}, {3, 24, 62, 14}}})};
    for (int i = 0; i < 3; ++i) {
        CTextSlider* field =
            value({4, tops[i], 60, i == 0 ? 12 : 17}, "00kSystemParam8/kMasterVolume", names[i]);
        scan.controls.push_back(control(field, QLatin1String(names[i])));
        scan.texts.push_back(
            row(QLatin1String(words[i]), {6, 0, 40, 7}, {QLatin1String(names[i])}));
    }
    const struct {
        std::array<int, 3> y;
        int found;
    } cases[] = {{{16, 42, 70}, 0}, {{16, 40, 69}, 2}, {{16, 42, 69}, 1}};
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i)
            scan.texts[size_t(i)].rect.moveTop(c.y[size_t(i)]);
        const QStringList findings = check("centred", scan);
        EXPECT_EQ(findings.filter(QStringLiteral("a column keeps one distance")).size(), c.found)
            << c.y[1] << " " << c.y[2] << "\n"
            << text(findings);
    }
}

TEST_F(CaptionsCentred, ATitlesSecondLineCentredUnderIt) {
    FormScan scan;
    FormText title = row(QStringLiteral("KORAL-RACK"), {100, 50, 80, 8}, {});
    FormText second = row(QStringLiteral("Ed"), {100, 60, 10, 8}, {});
    scan.texts = {title, second};
    // Set from the title's left edge: aligned.
    EXPECT_EQ(text(check("centred", scan)), "");
    // A few pixels in: neither.
    scan.texts[1].rect.moveLeft(112);
    EXPECT_TRUE(mentions(check("centred", scan), "the line \"Ed\" (captions.csv:1) of rows"))
        << text(check("centred", scan));
}

} // namespace
