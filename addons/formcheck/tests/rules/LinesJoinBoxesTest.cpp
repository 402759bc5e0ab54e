// A line ends on what it joins and crosses no border: a wire from box to box passes; one that
// stops a pixel short, an arrow whose tip stops short, and one through a frame's border are found.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace rule_test;

class LinesJoinBoxes : public RuleForm {
protected:
    static Outline box(const QRect& r) { return {Outline::Box, r, r}; }
    static Outline line(int x0, int y0, int x1, int y1) {
        const QRect r = QRect(QPoint(x0, y0), QPoint(x1, y1)).normalized();
        return {Outline::Line, r, r};
    }
};

TEST_F(LinesJoinBoxes, AWireFromBoxToBox) {
    FormScan scan;
    scan.backgrounds = {
        background({box({10, 40, 40, 20}), box({100, 40, 40, 20}), line(50, 50, 99, 50)})};
    EXPECT_EQ(text(check("joins", scan)), "");
    // A pixel short of the second box.
    scan.backgrounds[0].outlines[2] = line(50, 50, 98, 50);
    EXPECT_TRUE(mentions(check("joins", scan), "the line (50,50 49x1) of panel ends at (98,50) on "
                                               "no box or frame"))
        << text(check("joins", scan));
    // Turning down into a line that joins a third box.
    scan.backgrounds[0].outlines = {box({10, 40, 40, 20}), box({60, 100, 40, 20}),
                                    line(50, 50, 80, 50), line(80, 50, 80, 99)};
    EXPECT_EQ(text(check("joins", scan)), "");
}

// A tree's connector running from a node to the pane's divider ends beside whatever row the
// divider passes there; two dividers meeting still join.
TEST_F(LinesJoinBoxes, AConnectorEndingOnADivider) {
    FormScan scan;
    Outline divider = line(120, 0, 120, 199);
    divider.divider = true;
    scan.backgrounds = {background({box({10, 40, 40, 20}), divider, line(50, 50, 119, 50)})};
    EXPECT_TRUE(mentions(check("joins", scan), "the line (50,50 70x1) of panel ends at (119,50) "
                                               "on no box or frame"))
        << text(check("joins", scan));
    // Nor does a layer lying over the whole line (a tree's link layer) join it.
    label({0, 0, 300, 200}, QString())->show();
    QApplication::processEvents();
    EXPECT_TRUE(mentions(check("joins", scan), "ends at (119,50) on no box or frame"))
        << text(check("joins", scan));
    Outline across = line(0, 100, 119, 100);
    across.divider = true;
    scan.backgrounds[0].outlines = {divider, across};
    EXPECT_EQ(text(check("joins", scan)), "");
}

TEST_F(LinesJoinBoxes, AnArrowsTipOnTheFrameItPointsAt) {
    FormScan scan;
    const Outline frame{Outline::Frame, {100, 10, 80, 100}, {100, 10, 80, 100}};
    scan.backgrounds = {background({box({10, 40, 40, 20}), frame, line(50, 50, 99, 50),
                                    line(95, 46, 99, 50), line(95, 54, 99, 50)})};
    EXPECT_EQ(text(check("joins", scan)), "");
    scan.backgrounds[0].outlines = {box({10, 40, 40, 20}), frame, line(50, 50, 98, 50),
                                    line(94, 46, 98, 50), line(94, 54, 98, 50)};
    EXPECT_TRUE(mentions(check("joins", scan), "ends at (98,50) on no box or frame"))
        << text(check("joins", scan));
}

TEST_F(LinesJoinBoxes, ALineThroughAFramesBorder) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {0, 0, 80, 120}, {0, 0, 80, 120}},
                                    box({10, 40, 40, 20}),
                                    box({100, 40, 40, 20}),
                                    line(50, 50, 99, 50)})};
    EXPECT_TRUE(mentions(check("joins", scan), "crosses the border of the frame (0,0 80x120) at "
                                               "(79,50)"))
        << text(check("joins", scan));
}

} // namespace

// A display's wires lie wholly inside its field: one that ends on what the field's widget paints
// joins it, one that ends where nothing is painted breaks off in the open.
class LinesInsideAField : public LinesJoinBoxes {
protected:
    FormScan display() {
        QImage picture(form.size(), QImage::Format_ARGB32);
        picture.fill(QColor(10, 20, 30));
        QPainter painter(&picture);
        painter.setPen(QColor(30, 140, 220));
        painter.drawLine(20, 50, 99, 50);
        painter.end();
        const QString file = showAsGround(picture, dir, "display.png");
        FormScan scan;
        scan.backgrounds = {background({{Outline::Field, {0, 0, 300, 200}, {0, 0, 300, 200}},
                                        box({10, 40, 10, 20}),
                                        line(20, 50, 99, 50)})};
        scan.backgrounds[0].image = file;
        return scan;
    }
    // What the display's widget paints over its picture: a knob's face.
    void knob(const QRect& at) {
        auto* w = new QWidget(&form);
        w->setGeometry(at);
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, Qt::white);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
        w->show();
        QApplication::processEvents();
    }
    QTemporaryDir dir;
};

TEST_F(LinesInsideAField, AWireEndsOnWhatTheDisplayPaints) {
    const FormScan scan = display();
    QApplication::processEvents();
    EXPECT_TRUE(mentions(check("joins", scan), "ends at (99,50) on no box or frame"))
        << text(check("joins", scan));
    knob({100, 45, 11, 11});
    EXPECT_EQ(text(check("joins", scan)), "");
}
