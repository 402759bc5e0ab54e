/*
 * Builds the controls of the mixing initialisation dialog on one background and gives them their
 * texts. Apart from Close, which is wired here, the form leaves all behaviour to the dialog class
 * that calls setupUi.
 */
#include "addons/sync/init/InitMixingForm.h"

#include "addons/sync/SyncFormStyles.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/plural/CPluralButtons.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>

namespace Ui {

void initMixing::setupUi(QFrame* dialog) {
    using namespace sync_form;
    setupDialogFrame(dialog, "initMixing");
    initMixingBackground = background(dialog, "initMixingBackground", {0, 0, 1014, 655},
                                      ":/img/kolq_bak_mix_init.png");
    QWidget* bg = initMixingBackground;
    closeButton = pushButton(bg, "closeButton", {77, 60, 21, 21}, ":/img/kolq_nsw_close.png");
    lstTemplate = popup(bg, "lstTemplate", {390, 243, 124, 17}, kTemplatePopup);
    outputTemplate = popup(bg, "outputTemplate", {546, 243, 54, 17}, kOutputPopup);
    btnsPart = switchRow(bg, "btnsPart", {278, 302, 457, 22}, 16);
    btnClear = pushButton(bg, "btnClear", {330, 179, 41, 17}, ":/img/kolq_nsw_set_clear.png");
    btnClear->setFocusPolicy(Qt::NoFocus);
    btnAll = pushButton(bg, "btnAll", {281, 179, 41, 17}, ":/img/kolq_nsw_set_all.png");
    btnAll->setFocusPolicy(Qt::NoFocus);
    btnMaster = checkSwitch(bg, "btnMaster", {281, 244, 15, 15});
    btnHBUS = checkSwitch(bg, "btnHBUS", {281, 366, 15, 15});
    frameEnter = enterFrame(bg, {449, 447, 45, 21});
    // Lies 2 pixels inside frameEnter on each side (451 against 449, width 41 against 45), so the
    // frame shows as a border around Start.
    btnStart = pushButton(bg, "btnStart", {451, 449, 41, 17}, ":/img/kolq_nsw_set_start.png");
    btnStart->setFocusPolicy(Qt::NoFocus);
    // Has to follow the creation of the popups and the part row, whose pointers it uses.
    retranslateUi(dialog);
    QObject::connect(closeButton, &QAbstractButton::clicked, dialog, &QWidget::close);
}

void initMixing::retranslateUi(QFrame*) {
    auto tr = [](const char* text) { return QCoreApplication::translate("initMixing", text); };
    // The entry order is fixed by kNormal 0 and kGM 1, and below by kHBusOutput 1. Translations
    // must keep the semicolons. Setting the labels again drops any templates that initialize
    // appended.
    lstTemplate->setLabels(tr("Normal;GM"));
    lstTemplate->setUndoNamedAddressList(QString());
    lstTemplate->setNamedAddress(QString());
    outputTemplate->setLabels(tr("L&R;hBus"));
    btnsPart->setNamedAddress(QString());
}

} // namespace Ui
