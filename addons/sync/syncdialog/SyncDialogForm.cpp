/*
 * Builds the window's widgets at fixed pixel positions and stores them in the form's members. The
 * inner ones are children of the background, so their positions count from its corner.
 */
#include "addons/sync/syncdialog/SyncDialogForm.h"

#include "addons/sync/SyncFormStyles.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"

#include <QFrame>
#include <QMetaObject>

namespace Ui {

void syncDialog::setupUi(QFrame* dialog) {
    sync_form::setupDialogFrame(dialog, "syncDialog");
    syncBackground = sync_form::background(dialog, "syncBackground", {0, 0, 1014, 655},
                                           ":/img/kolq_bak_sync.png");
    QWidget* bg = syncBackground;
    btnClose = sync_form::pushButton(bg, "btnClose", {77, 60, 21, 21}, ":/img/kolq_nsw_close.png");
    frameEnter = sync_form::enterFrame(bg, {449, 533, 45, 21});
    btnStart =
        sync_form::pushButton(bg, "btnStart", {451, 535, 41, 17}, ":/img/kolq_nsw_set_start.png");
    btnStop =
        sync_form::pushButton(bg, "btnStop", {520, 535, 41, 17}, ":/img/kolq_nsw_set_stop.png");
    guiGurad = new CBgFrame(bg, "guiGurad");
    guiGurad->setObjectName(QStringLiteral("guiGurad"));
    // Covers the place where the dialog later puts its panel; the dialog also takes the size of
    // the guard's picture from here.
    guiGurad->setGeometry(225, 81, 564, 300);

    // Runs last because it finds widgets by object name among the children that exist by now.
    QMetaObject::connectSlotsByName(dialog);
}

} // namespace Ui
