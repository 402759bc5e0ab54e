// A frame that ends short of the frame beside it, over bare page colour, is found though the
// bare rule's allowance excuses the stretch; frames ending together are not.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace rule_test;

class FramesEndTogether : public RuleForm {
protected:
    // The form's background in page colour with two frames side by side: the left one from x 0
    // to 139 and down to the bottom given, the right one from 150 to 299 and down to 199.
    FormScan frames(int leftBottom) {
        const QRect left(0, 0, 140, leftBottom + 1);
        const QRect right(150, 0, 150, 200);
        QImage picture(form.size(), QImage::Format_ARGB32);
        picture.fill(QColor(40, 60, 80));
        QPainter painter(&picture);
        for (const QRect& r : {left, right}) {
            painter.fillRect(r, QColor(90, 90, 90));
            painter.setPen(Qt::white);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter.end();
        const QString file = showAsGround(picture, dir, "panel.png");
        form.update();
        QApplication::processEvents();
        FormScan scan;
        scan.backgrounds = {
            background({{Outline::Frame, left, left}, {Outline::Frame, right, right}})};
        scan.backgrounds[0].image = file;
        return scan;
    }
    QTemporaryDir dir;
};

TEST_F(FramesEndTogether, AFrameEndingShortOfItsNeighbour) {
    EXPECT_EQ(text(check("short", frames(199))), "");
    const FormScan scan = frames(99);
    const Allowance bare[] = {
        {{"test"}, "panel.png outside its frames (0,0 300x200)", "bare", "left empty"}};
    const QStringList found = check("short", scan, bare);
    EXPECT_TRUE(mentions(found, "the frame (0,0 140x100) of ")) << text(found);
    EXPECT_TRUE(mentions(found, "ends short above the bottom of its neighbour (150,0 150x200)"))
        << text(found);
}

} // namespace
