// A caption's ink keeps a pixel of background from every line: a caption whose first letter
// stands on the first pixel inside its frame touches the frame's line, one a pixel further in
// is clear; so with what a widget paints beside it.
#include "addons/formcheck/rules/TextInk.h"
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class InkClearOfLines : public RuleForm {
protected:
    // The caption placed so that its ink's top left lies at the point.
    FormText inkAt(const QPoint& at) {
        FormText t = row(QStringLiteral("Source"), {0, 0, 30, 7}, {});
        const QRect ink = form_check::inkOf(t).bounds;
        t.rect.translate(at - ink.topLeft());
        t.area = t.rect;
        return t;
    }
};

TEST_F(InkClearOfLines, ACaptionTouchingItsFramesLine) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 120, 60}, {10, 30, 120, 60}}})};
    struct Case {
        const char* where;
        QPoint ink;
        bool clear;
    } cases[] = {{"on the first pixel under the top line", {20, 31}, false},
                 {"on the first pixel right of the left line", {11, 40}, false},
                 {"a pixel of background under the top line", {20, 32}, true},
                 {"a pixel of background right of the left line", {12, 40}, true},
                 {"outside, right against the top line", {20, 20}, true}};
    for (const Case& c : cases) {
        scan.texts = {inkAt(c.ink)};
        const QStringList findings = check("ink", scan);
        EXPECT_EQ(findings.isEmpty(), c.clear) << c.where << "\n" << text(findings);
    }
    // Outside, its bottom pixel right above the line.
    scan.texts = {inkAt({20, 0})};
    const QRect ink = form_check::inkOf(scan.texts[0]).bounds;
    scan.texts = {inkAt({20, 30 - ink.height()})};
    EXPECT_TRUE(mentions(check("ink", scan), "the ink of \"Source\" (captions.csv:1) of rows"))
        << text(check("ink", scan));
    EXPECT_TRUE(mentions(check("ink", scan), "touches the line of the frame (10,30 120x60) of "
                                             "panel"));
}

TEST_F(InkClearOfLines, ACaptionOfAControlKeepsTwoPixelsFromALineNotItsCells) {
    // "Source" over its value at (20,50), a pixel of ground between its ink and a line.
    CTextSlider* own = value({20, 50, 40, 10}, "00kSystemParam8/kMasterVolume", "source");
    CTextSlider* other = value({90, 50, 40, 10}, "00kSystemParam8/kMasterVolume", "other");
    struct Case {
        const char* where;
        Outline outline;
        QPoint ink;
        bool clear;
    } cases[] = {
        {"under a graph's bottom line",
         {Outline::Graph, {10, 10, 120, 28}, {10, 10, 120, 28}},
         {20, 39},
         false},
        {"two pixels under a graph's bottom line",
         {Outline::Graph, {10, 10, 120, 28}, {10, 10, 120, 28}},
         {20, 40},
         true},
        {"in a frame that holds another's control too",
         {Outline::Frame, {10, 36, 150, 40}, {10, 36, 150, 40}},
         {20, 38},
         false},
        {"in its own cell's frame",
         {Outline::Frame, {10, 36, 60, 40}, {10, 36, 60, 40}},
         {20, 38},
         true},
    };
    for (const Case& k : cases) {
        FormScan scan;
        scan.backgrounds = {background({k.outline})};
        scan.controls = {control(own, QStringLiteral("source")),
                         control(other, QStringLiteral("other"))};
        FormText t = inkAt(k.ink);
        t.names = {QStringLiteral("source")};
        t.heading = false;
        scan.texts = {t};
        const QStringList findings = check("ink", scan);
        EXPECT_EQ(findings.isEmpty(), k.clear) << k.where << "\n" << text(findings);
        if (!k.clear)
            EXPECT_TRUE(mentions(findings, "stands one pixel from the line of the")) << k.where;
    }
}

TEST_F(InkClearOfLines, ACaptionTouchingWhatAWidgetPaints) {
    auto* block = new QWidget(&form);
    block->setObjectName(QStringLiteral("block"));
    block->setAutoFillBackground(true);
    block->show();
    FormScan scan;
    scan.texts = {inkAt({50, 50})};
    const QRect ink = form_check::inkOf(scan.texts[0]).bounds;
    block->setGeometry(ink.right() + 2, 50, 10, 7);
    EXPECT_EQ(text(check("ink", scan)), "");
    block->move(ink.right() + 1, 50);
    EXPECT_TRUE(mentions(check("ink", scan), "touches what block")) << text(check("ink", scan));
}

// A picture of words laid on a panel (a tree's title) keeps the pixel too: its ink is what it
// draws, so a line starting right under its last row touches it, one starting a pixel lower
// does not.
TEST_F(InkClearOfLines, APictureOfWordsTouchingALine) {
    const QString words = QStringLiteral(":/img/center/kolq_txt_inf_voicecommon.png");
    const QImage picture = QImage(words).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    const QPoint at(20, 20);
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                ink |= QRect(at + QPoint(x, y), QSize(1, 1));
    ASSERT_FALSE(ink.isEmpty());
    const int x = ink.center().x();
    for (const auto& [top, found] :
         {std::pair{ink.bottom() + 1, true}, {ink.bottom() + 2, false}}) {
        FormScan scan;
        const QRect line(x, top, 1, 100);
        scan.backgrounds = {background({{Outline::Line, line, line}}),
                            {words, QRect(at, picture.size()), &form, &form, {}, {}}};
        EXPECT_EQ(mentions(check("ink", scan), "the ink of the words of :/img/center/"
                                               "kolq_txt_inf_voicecommon.png"),
                  found)
            << top << ": " << text(check("ink", scan));
    }
}

} // namespace
