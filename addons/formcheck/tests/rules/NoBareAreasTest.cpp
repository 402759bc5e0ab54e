// A stretch of a frame's own colour, or of page colour outside every frame, that would hold a
// control, with nothing on it, is found, and so is a strip of page colour between frames as high as
// a row of knobs; a background whose controls leave only narrow gaps is not, and an allowance
// excuses one named area.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace rule_test;

class NoBareAreas : public RuleForm {
protected:
    // The form's background: a picture of the form's size in one colour, framed, with a line
    // down its middle, shown as the form's window brush.
    FormScan filled() {
        QImage picture(form.size(), QImage::Format_ARGB32);
        picture.fill(QColor(40, 60, 80));
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.drawRect(QRect(0, 0, 299, 199));
        painter.fillRect(QRect(150, 0, 1, 200), Qt::white);
        painter.end();
        const QString file = showAsGround(picture, dir, "panel.png");
        FormScan scan;
        scan.backgrounds = {background({{Outline::Frame, {0, 0, 300, 200}, {0, 0, 300, 200}}})};
        scan.backgrounds[0].image = file;
        return scan;
    }
    // A control's face: a widget painting black.
    void face(const QRect& at) {
        auto* w = new QWidget(&form);
        w->setGeometry(at);
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, Qt::black);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
        w->show();
    }
    QTemporaryDir dir;
};

TEST_F(NoBareAreas, AnEmptyStretchIsFound) {
    FormScan scan = filled();
    // The left half filled with values 40 apart; the right half bare.
    for (int x = 10; x < 120; x += 40)
        for (int y = 10; y < 190; y += 40)
            face({x, y, 30, 30});
    QApplication::processEvents();
    const QStringList found = check("bare", scan);
    EXPECT_TRUE(mentions(found, "shows bare areas (151,1 148x198) inside its frame (0,0 300x200)"))
        << text(found);
    EXPECT_EQ(found.size(), 1) << text(found);
    const QByteArray object =
        (scan.backgrounds[0].image + QStringLiteral(" frame (0,0 300x200)")).toUtf8();
    const Allowance allowance{
        {"test"}, object.constData(), "bare", "the instrument's own panel leaves this area empty"};
    EXPECT_EQ(text(check("bare", scan, std::span(&allowance, 1))), "");
}

TEST_F(NoBareAreas, AnEmptyStretchOutsideEveryFrameIsFound) {
    FormScan scan = filled();
    // Only the left half is framed; the right half is page colour with nothing on it.
    scan.backgrounds[0].outlines = {{Outline::Frame, {0, 0, 151, 200}, {0, 0, 151, 200}}};
    for (int x = 10; x < 120; x += 40)
        for (int y = 10; y < 190; y += 40)
            face({x, y, 30, 30});
    QApplication::processEvents();
    const QStringList found = check("bare", scan);
    EXPECT_TRUE(
        mentions(found, "shows bare areas (151,1 148x198) of page colour outside its frames"))
        << text(found);
    EXPECT_EQ(found.size(), 1) << text(found);
    // Filled, it is not.
    for (int x = 160; x < 300; x += 40)
        for (int y = 10; y < 190; y += 40)
            face({x, y, 30, 30});
    QApplication::processEvents();
    EXPECT_EQ(text(check("bare", scan)), "");
}

TEST_F(NoBareAreas, AnAllowanceOutsideTheFramesExcusesItsPartOfThePictureOnly) {
    FormScan scan = filled();
    scan.backgrounds[0].outlines = {{Outline::Frame, {0, 0, 151, 200}, {0, 0, 151, 200}}};
    for (int x = 10; x < 120; x += 40)
        for (int y = 10; y < 190; y += 40)
            face({x, y, 30, 30});
    // The right half's upper part filled, its lower part left bare by the design.
    for (int x = 160; x < 300; x += 40)
        for (int y = 10; y < 100; y += 40)
            face({x, y, 30, 30});
    QApplication::processEvents();
    const QByteArray lower =
        (scan.backgrounds[0].image + QStringLiteral(" outside its frames (151,110 149x90)"))
            .toUtf8();
    const Allowance allowance{
        {"test"}, lower.constData(), "bare", "the instrument's own panel leaves this area empty"};
    std::set<const Allowance*> used;
    EXPECT_EQ(
        text(form_check::checkRule("bare", scan, &form, rules(std::span(&allowance, 1), &used))),
        "");
    EXPECT_EQ(used.size(), 1u);
    // A bare area appearing elsewhere on the picture is found: the upper controls taken away.
    for (QWidget* w : form.findChildren<QWidget*>())
        if (w->x() >= 160 && w->y() < 100)
            w->hide();
    QApplication::processEvents();
    const QStringList found = check("bare", scan, std::span(&allowance, 1));
    EXPECT_TRUE(mentions(found, "shows bare areas (151,1 148x198) of page colour outside its "
                                "frames"))
        << text(found);
    EXPECT_EQ(found.size(), 1) << text(found);
}

// Between two frames, a strip of page colour as high as a row of knobs reads as a row left out;
// the frames' usual few pixels apart, or a strip lower than a row, do not.
TEST_F(NoBareAreas, AStripOfPageColourBetweenFramesIsFound) {
    FormScan scan = filled();
    face({1, 1, 298, 68});
    face({1, 123, 298, 76});
    QApplication::processEvents();
    struct Case {
        int lowerFrameTop;
        bool found;
    } cases[] = {{122, true}, {110, false}, {74, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowerFrameTop);
        scan.backgrounds[0].outlines = {{Outline::Frame, {0, 0, 300, 70}, {0, 0, 300, 70}},
                                        {Outline::Frame,
                                         {0, c.lowerFrameTop, 300, 200 - c.lowerFrameTop},
                                         {0, c.lowerFrameTop, 300, 200 - c.lowerFrameTop}}};
        const QStringList found = check("bare", scan);
        if (c.found) {
            EXPECT_TRUE(mentions(found, "shows bare areas (1,70 149x52), (151,70 148x52) of page "
                                        "colour outside its frames"))
                << text(found);
        } else {
            EXPECT_EQ(text(found), "");
        }
    }
}

TEST_F(NoBareAreas, NarrowGapsBetweenControls) {
    FormScan scan = filled();
    for (int x = 10; x < 300; x += 40)
        for (int y = 10; y < 190; y += 40)
            face({x, y, 30, 30});
    QApplication::processEvents();
    EXPECT_EQ(text(check("bare", scan)), "");
}

} // namespace
