/*
 * Builds the widgets of the bulk transfer window at fixed pixel positions and stores them in the
 * form's public pointers, which the dialog then uses directly. Nearly all of them are children of
 * one background frame and are owned through Qt's parent chain. The order of creation matters,
 * because a later sibling is stacked above an earlier one.
 */
#include "addons/sync/datasync/BulkDialogForm.h"

#include "addons/sync/SyncFormStyles.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"

#include <QFrame>
#include <QMetaObject>

namespace {

// A null path leaves the label without a picture. The two direction arrows are made that way, as
// BulkDialog::setDirection paints them.
CExpress* image(QWidget* parent, const char* name, const QRect& at, const char* path) {
    auto* label = new CExpress(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(at);
    if (path != nullptr)
        label->setBackgroundPixmap(QPixmap(QLatin1String(path)));
    return label;
}

// A block choice: a small square that switches on and off when pressed.
COnOffButton* choice(QWidget* parent, const char* name, const QRect& at) {
    COnOffButton* button = sync_form::onOff(parent, name, at);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCombinedImage(QPixmap(QStringLiteral(":/img/kolq_nsw_2_l.png")));
    return button;
}

} // namespace

namespace Ui {

void bulkDialog::setupUi(QFrame* dialog) {
    sync_form::setupDialogFrame(dialog, "bulkDialog");
    bulkBackground = sync_form::background(dialog, "bulkBackground", {0, 0, 1014, 655},
                                           ":/img/kolq_bak_bulk.png");
    QWidget* bg = bulkBackground;
    // Both warnings take the same rectangle, which works because updateGUI shows at most one of
    // them at a time.
    lblMessage1 = image(bg, "lblMessage1", {303, 101, 406, 16}, ":/img/kolq_txt_alert_bulk.png");
    lblMessage2 = image(bg, "lblMessage2", {303, 101, 406, 16}, ":/img/kolq_txt_alert_2_bulk.png");
    btnClose = sync_form::pushButton(bg, "btnClose", {77, 60, 21, 21}, ":/img/kolq_nsw_close.png");
    // Two pixels larger than btnStart on each side (449 against 451, 45 wide against 41), and
    // created first so that the button lies on top of its glow.
    frameEnter = sync_form::enterFrame(bg, {449, 447, 45, 21});
    btnStart =
        sync_form::pushButton(bg, "btnStart", {451, 449, 41, 17}, ":/img/kolq_nsw_set_start.png");
    btnStop =
        sync_form::pushButton(bg, "btnStop", {520, 449, 41, 17}, ":/img/kolq_nsw_set_stop.png");
    guiGurad = new CBgFrame(bg, "guiGurad");
    guiGurad->setObjectName(QStringLiteral("guiGurad"));
    guiGurad->setGeometry(180, 140, 691, 281);
    labelTransmit = image(bg, "labelTransmit", {340, 183, 23, 7}, nullptr);
    labelReceive = image(bg, "labelReceive", {340, 227, 23, 7}, nullptr);

    // The two radio buttons get a parent of their own, since Qt applies auto-exclusion among
    // buttons of one parent. Their positions count from this frame: btnReceive at y 42 lies at 178
    // + 42 = 220 on the background, level with its arrow at 227.
    directionBackground = new QFrame(bg);
    directionBackground->setObjectName(QStringLiteral("directionBackground"));
    directionBackground->setGeometry(220, 178, 170, 61);
    directionBackground->setFrameShape(QFrame::NoFrame);
    directionBackground->setFrameShadow(QFrame::Raised);
    btnReceive = sync_form::radio(directionBackground, "btnReceive", {0, 42, 170, 19});
    btnTransmit = sync_form::radio(directionBackground, "btnTransmit", {0, 0, 170, 19});

    btnAll = sync_form::pushButton(bg, "btnAll", {484, 179, 41, 17}, ":/img/kolq_nsw_set_all.png");
    btnClear =
        sync_form::pushButton(bg, "btnClear", {533, 179, 41, 17}, ":/img/kolq_nsw_set_clear.png");
    btnCurrentMix = choice(bg, "btnCurrentMix", {485, 244, 15, 15});
    btnMaster = choice(bg, "btnMaster", {587, 244, 15, 15});
    btnDrumUserBank = choice(bg, "btnDrumUserBank", {689, 305, 15, 15});
    btnPresetFavorites = choice(bg, "btnPresetFavorites", {485, 305, 15, 15});

    btnsNormalUserBank = new CPluralButtons(bg);
    btnsNormalUserBank->setObjectName(QStringLiteral("btnsNormalUserBank"));
    btnsNormalUserBank->setGeometry(584, 302, 79, 22);
    btnsNormalUserBank->setFocusPolicy(Qt::ClickFocus);
    btnsNormalUserBank->setButtonImage(QPixmap(QStringLiteral(":/img/kolq_nsw_2_l.png")));
    btnsNormalUserBank->setButtonCount(3);
    btnsNormalUserBank->setSubImages(2);
    btnsNormalUserBank->setStartButtonPoint(QPoint(3, 3));
    btnsNormalUserBank->setVertical(false);
    // Counted from one button's left edge to the next: the three start at x 3, 32 and 61, which is
    // 587, 616 and 645 on the background. With the start point's y of 3 they sit at y 305, in line
    // with the single choices of that row.
    btnsNormalUserBank->setButtonInterval(29);

    QObject::connect(btnClose, &QAbstractButton::clicked, dialog, &QWidget::close);
    QMetaObject::connectSlotsByName(dialog);
}

} // namespace Ui
