// A frame's line shows: a widget filled over a stretch of it, the same on both its sides (a panel
// laid over the line between two frames), leaves no edge, and the groups read as one.
#include "addons/formcheck/tests/rules/RuleForm.h"
#include "widgets/frames/CBgFrame.h"

namespace {

using namespace rule_test;

class FrameLinesShow : public RuleForm {};

TEST_F(FrameLinesShow, AFrameLineHiddenUnderAWidget) {
    // A panel whose frame stands at (30,6) 314x168.
    const QPixmap cell(QStringLiteral(":/img/editor/kolq_bak_efc_detail_mul_zlm.png"));
    ASSERT_FALSE(cell.isNull());
    form.resize(420, 220);
    auto* page = new CBgFrame(&form);
    page->setGeometry(20, 20, cell.width(), cell.height());
    page->setBackgroundPixmap(cell);
    page->show();
    auto* cover = new QWidget(&form);
    cover->setObjectName(QStringLiteral("cover"));
    cover->setAutoFillBackground(true);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, QColor(51, 51, 51));
    cover->setPalette(palette);
    cover->setGeometry(60, 24, 40, 5);
    cover->show();
    EXPECT_TRUE(mentions(check("line"), "the line of the frame (50,26 314x168) of "
                                        ":/img/editor/kolq_bak_efc_detail_mul_zlm.png is hidden at "
                                        "(60,26) under cover"))
        << text(check("line"));
    // A block over the line that shows its own edge against what lies outside.
    cover->setGeometry(60, 26, 40, 5);
    EXPECT_EQ(text(check("line")), "");
    // Inside the frame, clear of its line.
    cover->setGeometry(60, 30, 40, 5);
    EXPECT_EQ(text(check("line")), "");
}

} // namespace
