// A ground picture drawn at scale 2 is its pixels doubled: one a painter smooths as it scales
// shows grey between its lines.
#include "addons/formcheck/SharpPictures.h"
#include "addons/formcheck/tests/rules/RuleForm.h"
#include "widgets/frames/CBgFrame.h"

#include <QFrame>

namespace {

using namespace rule_test;

class SharpPictures : public RuleForm {
protected:
    // A field's lines and a caption's strokes: one pixel wide, light on the frame's grey.
    static QPixmap fieldPicture() {
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(QColor(51, 51, 51));
        QPainter painter(&picture);
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(3, 10, 50, 12);
        painter.drawLine(6, 3, 6, 8);
        painter.drawLine(9, 3, 12, 3);
        painter.end();
        return QPixmap::fromImage(picture);
    }
};

TEST_F(SharpPictures, APictureDrawnAsAFramesBackgroundStaysSharp) {
    auto* frame = new CBgFrame(&form, "framed");
    frame->setGeometry(10, 10, 60, 30);
    frame->setBackgroundPixmap(fieldPicture());
    frame->show();
    EXPECT_EQ(text(form_check::blurredPictures(&form)), "");
}

// The textured window brush is the picture Qt scales smoothly at a device pixel ratio of 2.
TEST_F(SharpPictures, APictureFilledAsAWindowBrushIsFoundSmoothed) {
    auto* frame = new QFrame(&form);
    frame->setObjectName(QStringLiteral("filled"));
    frame->setGeometry(10, 10, 60, 30);
    QPalette palette = frame->palette();
    palette.setBrush(frame->backgroundRole(), fieldPicture());
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    frame->show();
    const QStringList found = form_check::blurredPictures(&form);
    ASSERT_EQ(found.size(), 1) << text(found);
    EXPECT_TRUE(mentions(found, "the picture filled paints under its children (60x30) is "
                                "smoothed at scale 2"))
        << text(found);
}

} // namespace
