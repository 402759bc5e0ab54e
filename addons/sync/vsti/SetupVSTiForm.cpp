/*
 * Builds the dialog's fixed layout on its background picture and connects Close and Cancel to
 * closing the window. OK, Auto and Clear are only created here; the dialog class connects them.
 */
#include "addons/sync/vsti/SetupVSTiForm.h"

#include "addons/sync/SyncFormStyles.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/popups/CVPopup.h"

#include <QCoreApplication>

namespace Ui {

void setupVSTi::setupUi(QFrame* dialog) {
    using namespace sync_form;
    setupDialogFrame(dialog, "setupVSTi");
    setupBackground =
        background(dialog, "setupBackground", {0, 0, 1014, 655}, ":/img/kolq_bak_set_vsti.png");
    QWidget* bg = setupBackground;
    btnClose = pushButton(bg, "btnClose", {77, 60, 21, 21}, ":/img/kolq_nsw_close.png");
    frameEnter = enterFrame(bg, {449, 533, 45, 21});
    btnAuto = pushButton(bg, "btnAuto", {564, 136, 41, 17}, ":/img/kolq_nsw_set_auto.png");
    btnClear = pushButton(bg, "btnClear", {613, 136, 41, 17}, ":/img/kolq_nsw_set_clear.png");
    for (int n = 1; n <= kChannels; ++n) {
        // Integer division pairs the channels: 1 and 2 give output 1, 15 and 16 give output 8.
        // Channel 6 is on output 3, so it stands at x 529 and y 179 + 42 * 2 = 263.
        const int output = (n + 1) / 2;
        const QByteArray name = "lstAudioInputPort" + QByteArray::number(n);
        lstAudioInputPort[static_cast<std::size_t>(n - 1)] =
            popup(bg, name.constData(), {n % 2 == 1 ? 384 : 529, 179 + 42 * (output - 1), 124, 17},
                  kPortPopup);
    }
    btnOK = pushButton(bg, "btnOK", {451, 535, 41, 17}, ":/img/kolq_nsw_set_ok.png");
    btnCancel = pushButton(bg, "btnCancel", {520, 535, 41, 17}, ":/img/kolq_nsw_set_cancel.png");
    // Needs the loop above finished, since it dereferences every popup in the array.
    retranslateUi(dialog);
    QObject::connect(btnClose, &QAbstractButton::clicked, dialog, &QWidget::close);
    QObject::connect(btnCancel, &QAbstractButton::clicked, dialog, &QWidget::close);
}

void setupVSTi::retranslateUi(QFrame*) {
    auto tr = [](const char* text) { return QCoreApplication::translate("setupVSTi", text); };
    for (CVPopup* popup : lstAudioInputPort) {
        // The single text shown until initialize supplies the port names.
        popup->setLabels(tr("Not Assigned"));
        popup->setProperty("trimLabel", QString(QChar(0xFB02)));
    }
}

} // namespace Ui
