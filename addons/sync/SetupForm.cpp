#include "addons/sync/SetupForm.h"

#include "addons/sync/SyncFormStyles.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QCoreApplication>

namespace {

using sync_form::onOff;
using sync_form::popup;
using sync_form::pushButton;
using sync_form::radio;

} // namespace

namespace Ui {

void setup::setupUi(QFrame* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("setup"));
    dialog->resize(1014, 655);
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    dialog->setFont(font);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);

    setupBackground = new CBgFrame(dialog, "setupBackground");
    setupBackground->setObjectName(QStringLiteral("setupBackground"));
    setupBackground->setGeometry(0, 0, 1014, 655);
    setupBackground->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_bak_setup.png")));
    QWidget* bg = setupBackground;
    btnClose = pushButton(bg, "btnClose", {77, 60, 21, 21}, ":/img/kolq_nsw_close.png");
    btnCancel = pushButton(bg, "btnCancel", {520, 535, 41, 17}, ":/img/kolq_nsw_set_cancel.png");
    frameEnter = sync_form::enterFrame(bg, {449, 533, 45, 21});
    btnOK = pushButton(bg, "btnOK", {451, 535, 41, 17}, ":/img/kolq_nsw_set_ok.png");

    velocityBackground = new QFrame(bg);
    velocityBackground->setObjectName(QStringLiteral("velocityBackground"));
    velocityBackground->setGeometry(406, 480, 160, 15);
    velocityBackground->setFrameShape(QFrame::NoFrame);
    velocityBackground->setFrameShadow(QFrame::Raised);
    btnVelocityFix = radio(velocityBackground, "btnVelocityFix", {0, 0, 40, 15});
    txtVelocity = new CTextSlider(velocityBackground, "txtVelocity");
    txtVelocity->setObjectName(QStringLiteral("txtVelocity"));
    txtVelocity->setGeometry(47, 4, 35, 10);
    txtVelocity->setOrientation(Qt::Horizontal);
    txtVelocity->setProperty("editable", true);
    txtVelocity->setForegroundColor(QColor(204, 102, 0));
    txtVelocity->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)));
    btnVelocityFree = radio(velocityBackground, "btnVelocityFree", {110, 0, 50, 15});

    btnKnobGuid = onOff(bg, "btnKnobGuid", {326, 443, 41, 17});
    lstKnobMouseControl =
        popup(bg, "lstKnobMouseControl", {382, 444, 124, 17}, sync_form::kPopupL5);
    lstSliderMouseControl =
        popup(bg, "lstSliderMouseControl", {521, 444, 124, 17}, sync_form::kPopupL5);
    lstIncDecAction = popup(bg, "lstIncDecAction", {689, 444, 94, 17}, sync_form::kPopupM);
    lstStartupMode = popup(bg, "lstStartupMode", {689, 480, 94, 17}, sync_form::kPopupM5);

    retranslateUi(dialog);
}

void setup::retranslateUi(QFrame*) {
    auto tr = [](const char* text) { return QCoreApplication::translate("setup", text); };
    lstKnobMouseControl->setLabels(tr("Circular;Relative Circular;Linear"));
    lstSliderMouseControl->setLabels(tr("Jump;Touch;Ramp;Relative"));
    lstIncDecAction->setLabels(tr("Inc / Inc;Inc / Dec;Dec / Inc;Dec / Dec"));
    lstStartupMode->setLabels(tr("Voice;Multi"));
    txtVelocity->setProperty("formatLabel", tr("%.0f"));
}

} // namespace Ui
