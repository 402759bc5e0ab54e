// A caption's ink keeps a pixel of background from every line: a caption whose first letter
// stands on the first pixel inside its frame touches the frame's line, one a pixel further in
// is clear; so with what a widget paints beside it.
#include "addons/formcheck/rules/TextInk.h"
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QLabel>

namespace {

using namespace rule_test;

// A dial's face: a ring meeting its box's edges at one point each (a widget that paints, not a
// plain container).
class Ring : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::white);
        painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }
};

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

// Its own control's box is a line like another's once the control is taller than a field of one
// line: a caption a pixel over a row of sliders, whether the background draws the box or the
// control paints it, hangs from its line. Over its field of one value it is that field's label;
// over a dial, the ring is no box.
TEST_F(InkClearOfLines, ACaptionKeepsTwoPixelsFromItsOwnTallControlsBox) {
    CTextSlider* field = value({20, 60, 40, 10}, "00kSystemParam8/kMasterVolume", "field");
    auto* sliders = new QWidget(&form);
    sliders->setObjectName(QStringLiteral("sliders"));
    sliders->setGeometry(20, 60, 100, 60);
    sliders->show();
    auto* dial = new Ring(&form);
    dial->setObjectName(QStringLiteral("dial"));
    dial->setGeometry(150, 60, 40, 40);
    dial->show();
    const int inkHeight = form_check::inkOf(inkAt({0, 0})).bounds.height();
    const Outline fieldBox{Outline::Field, {19, 59, 42, 12}, {18, 58, 44, 14}};
    const Outline slidersBox{Outline::Field, {19, 59, 102, 62}, {18, 58, 104, 64}};
    struct Case {
        const char* where;
        QWidget* own;
        std::vector<Outline> outlines;
        bool painted;    // the control paints its own box
        int groundAbove; // the pixels of ground between the ink and the box's top line
        const char* found;
    } cases[] = {
        {"a pixel over its field's box", field, {fieldBox}, false, 1, nullptr},
        {"a pixel over its sliders' box", sliders, {slidersBox}, false, 1, "the line of the field"},
        {"two pixels over its sliders' box", sliders, {slidersBox}, false, 2, nullptr},
        {"a pixel over the box its sliders paint",
         sliders,
         {},
         true,
         1,
         "stands one pixel from the box sliders (20,60 100x60) paints"},
        {"two pixels over the box its sliders paint", sliders, {}, true, 2, nullptr},
        {"a pixel over its dial's ring", dial, {}, false, 1, nullptr},
    };
    for (const Case& k : cases) {
        sliders->setAutoFillBackground(k.painted);
        FormScan scan;
        scan.backgrounds = {background(k.outlines)};
        scan.controls = {control(k.own, k.own->objectName())};
        const int top = k.outlines.empty() ? k.own->y() : k.outlines[0].edge.top();
        FormText t = inkAt({k.own->x(), top - k.groundAbove - inkHeight});
        t.names = {k.own->objectName()};
        t.heading = false;
        scan.texts = {t};
        const QStringList findings = check("ink", scan);
        EXPECT_EQ(findings.isEmpty(), !k.found) << k.where << "\n" << text(findings);
        if (k.found)
            EXPECT_TRUE(mentions(findings, k.found)) << k.where << "\n" << text(findings);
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
