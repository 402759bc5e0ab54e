/*
 * Creates the box's widgets at fixed pixel positions, with no layout behind them. The background
 * covers the whole box and is the parent of the button and the text lines, so they are drawn on
 * top of it and deleted with it. The lines start without text, and the picture set here is the
 * plug-in one; about::initialize fills in the former and may replace the latter.
 */
#include "addons/about/aboutForm.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QFrame>

namespace {

// The box's text colour on its dark ground.
const QColor kTextColour(102, 102, 102);

QFont formFont(const char* family, int pointSize) {
    QFont font{QString::fromLatin1(family)};
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// Callers pass just the horizontal alignment; vertical centring is added here. The label belongs
// to its parent.
CExpress* textLine(QWidget* parent, const char* name, const QRect& at, Qt::Alignment alignment) {
    auto* label = new CExpress(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(at);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setForegroundColor(kTextColour);
    return label;
}

} // namespace

void Ui_about::setupUi(QFrame* box) {
    // A name the creator gave the box earlier is kept.
    if (box->objectName().isEmpty())
        box->setObjectName(QStringLiteral("about"));
    box->resize(1014, 655);
    box->setFont(formFont("KORAL QX font 8", 6));
    box->setContextMenuPolicy(Qt::NoContextMenu);

    aboutBackground = new CBgFrame(box, "aboutBackground");
    aboutBackground->setObjectName(QStringLiteral("aboutBackground"));
    // Repeats the size of the box: with no layout, a change to one of the two has to be made to
    // the other as well.
    aboutBackground->setGeometry(0, 0, 1014, 655);
    aboutBackground->setFont(formFont("KORAL QX font 7 Reg", 5));
    aboutBackground->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_bak_about.png")));

    closeButton = new COnOffButton(aboutBackground, "closeButton");
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(77, 60, 21, 21);
    // A click then just emits clicked and leaves no "on" state behind.
    closeButton->setCheckable(false);
    closeButton->setCombinedImage(QPixmap(QStringLiteral(":/img/kolq_nsw_close.png")));
    closeButton->setnSubImages(2);

    // The first line covers y 341 to 351 and the next starts at 353, which leaves one free pixel
    // row; a taller font needs both rectangles moved.
    labelVersion = textLine(aboutBackground, "labelVersion", {150, 341, 714, 11}, Qt::AlignLeft);
    labelCopyright =
        textLine(aboutBackground, "labelCopyright", {150, 353, 714, 11}, Qt::AlignLeft);
    labelPlugInInfo =
        textLine(aboutBackground, "labelPlugInInfo", {150, 543, 680, 11}, Qt::AlignRight);
}
