#include "addons/sync/SetupUpperForm.h"

#include "addons/sync/SyncFormStyles.h"
#include "utilities/fonts/ProductFonts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CLabelDisplay.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace {

using sync_form::background;
using sync_form::onOff;
using sync_form::popup;
using sync_form::radio;

QString tr(const char* text) {
    return QCoreApplication::translate("setupUpper", text);
}

// An invisible press area over the middle of a row's arrow strip.
COnOffButton* toggleArea(QWidget* parent, const char* name, const QRect& at) {
    auto* button = new COnOffButton(parent, name);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(at);
    button->setCheckable(false);
    button->setOffStateTrigger(COnOffButton::buttonPush);
    button->setOnStateTrigger(COnOffButton::buttonPush);
    return button;
}

QFrame* group(QWidget* parent, const char* name, const QRect& at) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(at);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

CExpress* express(QWidget* parent, const char* name, const QRect& at) {
    auto* label = new CExpress(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(at);
    return label;
}

CLabelDisplay* directionText(QWidget* parent, const char* name, const QRect& at) {
    auto* text = new CLabelDisplay(parent, name);
    text->setObjectName(QLatin1String(name));
    text->setGeometry(at);
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(6);
    text->setFont(font);
    text->setForegroundColor(QColor(255, 255, 255));
    return text;
}

// One synchronisation row's direction group at y: the PC radio, the press area over the arrow
// strip, the QX radio and the arrow label between them.
void directionRow(QWidget* parent, int y, const char* groupName, const char* arrowName,
                  const char* pcName, const char* toggleName, const char* qxName, QFrame*& group_,
                  CExpress*& arrow, CRadioButton*& pc, COnOffButton*& toggle, CRadioButton*& qx) {
    group_ = group(parent, groupName, {231, y, 125, 19});
    arrow = express(group_, arrowName, {24, 1, 76, 17});
    pc = radio(group_, pcName, {0, 0, 45, 19});
    toggle = toggleArea(group_, toggleName, {45, 0, 35, 19});
    qx = radio(group_, qxName, {80, 0, 45, 19});
    qx->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

namespace Ui {

void setupUpper::setupUi(QFrame* panel) {
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("setupUpper"));
    panel->resize(564, 300);
    QFont font(QStringLiteral("KORAL QX font 8"));
    font.setPointSize(8);
    panel->setFont(font);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setFrameShadow(QFrame::Raised);

    lblMessage1 = express(panel, "lblMessage1", {78, 20, 406, 16});
    lblMessage1->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_txt_alert_setup.png")));
    lblMessage1->setVisible(false);
    lblMessage2 = express(panel, "lblMessage2", {78, 20, 406, 16});
    lblMessage2->setBackgroundPixmap(QPixmap(QStringLiteral(":/img/kolq_txt_alert_2_setup.png")));
    lblMessage2->setVisible(false);

    setupUpperBackground = background(panel, "setupUpperBackground", {0, 52, 564, 248},
                                      ":/img/kolq_bak_set_and_sync.png");
    QWidget* bg = setupUpperBackground;
    portTypeBackground = group(bg, "portTypeBackground", {3, 61, 95, 37});
    btnHBUS = radio(portTypeBackground, "btnHBUS", {0, 0, 95, 15});
    btnUSB = radio(portTypeBackground, "btnUSB", {0, 22, 46, 15});

    stackPortTypeBackground = new QStackedWidget(bg);
    stackPortTypeBackground->setObjectName(QStringLiteral("stackPortTypeBackground"));
    stackPortTypeBackground->setGeometry(149, 12, 329, 112);
    hBusBackground =
        background(nullptr, "hBusBackground", {0, 0, 329, 112}, ":/img/kolq_bak_hbusasync.png");
    lstHBUSOutPort =
        popup(hBusBackground, "lstHBUSOutPort", {200, 63, 124, 17}, sync_form::kPortPopup);
    lstAsync = popup(hBusBackground, "lstAsync", {61, 91, 124, 17}, sync_form::kPortPopup);
    stackPortTypeBackground->addWidget(hBusBackground);
    usbBackground =
        background(nullptr, "usbBackground", {0, 0, 329, 112}, ":/img/kolq_bak_usb.png");
    lstUSBPort = popup(usbBackground, "lstUSBPort", {61, 91, 124, 17}, sync_form::kPortPopup);
    stackPortTypeBackground->addWidget(usbBackground);
    usbDetailBackground = background(nullptr, "usbDetailBackground", {0, 0, 329, 112},
                                     ":/img/kolq_bak_usb_detail.png");
    lstInpPort4 =
        popup(usbDetailBackground, "lstInpPort4", {61, 91, 124, 17}, sync_form::kPortPopup);
    lstOutPort1 =
        popup(usbDetailBackground, "lstOutPort1", {200, 63, 124, 17}, sync_form::kPortPopup);
    lstOutPort4 =
        popup(usbDetailBackground, "lstOutPort4", {200, 91, 124, 17}, sync_form::kPortPopup);
    stackPortTypeBackground->addWidget(usbDetailBackground);
    lstKBInpPort = popup(bg, "lstKBInpPort", {210, 22, 124, 17}, sync_form::kPortPopup);

    btnUsbDetail = onOff(bg, "btnUsbDetail", {101, 103, 41, 17});
    // Drawn by a label rather than the picture: the switch is hidden while hBus is chosen, and
    // its caption with it.
    labelUsbDetail = express(bg, "labelUsbDetail", {66, 107, 30, 8});
    labelUsbDetail->setFont(ProductFonts::pixelFont(ProductFonts::Font8));
    labelUsbDetail->setForegroundColor(QColor(160, 160, 160)); // the pictures' caption grey
    labelUsbDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelUsbDetail->setText(QStringLiteral("Detail"));
    btnMaster = onOff(bg, "btnMaster", {101, 146, 41, 17});
    directionRow(bg, 145, "MasterBackground", "labelMasterDirection", "btnMasterPC",
                 "btnMasterToggle", "btnMasterQX", MasterBackground, labelMasterDirection,
                 btnMasterPC, btnMasterToggle, btnMasterQX);
    btnCurrent = onOff(bg, "btnCurrent", {101, 188, 41, 17});
    btnVoice = onOff(bg, "btnVoice", {101, 230, 41, 17});
    directionRow(bg, 187, "currentBackground", "labelCurrentDirection", "btnCurrentPC",
                 "btnCurrentToggle", "btnCurrentQX", currentBackground, labelCurrentDirection,
                 btnCurrentPC, btnCurrentToggle, btnCurrentQX);
    directionRow(bg, 229, "voiceBackground", "labelVoiceDirection", "btnVoicePC", "btnVoiceToggle",
                 "btnVoiceQX", voiceBackground, labelVoiceDirection, btnVoicePC, btnVoiceToggle,
                 btnVoiceQX);
    lstDeviceNumber = popup(bg, "lstDeviceNumber", {489, 75, 54, 17}, sync_form::kDevicePopup);
    textMasterDirection = directionText(bg, "textMasterDirection", {370, 150, 100, 10});
    textCurrentDirection = directionText(bg, "textCurrentDirection", {370, 192, 100, 10});
    textVoiceDirection = directionText(bg, "textVoiceDirection", {370, 234, 100, 10});
    btnAutoStart = onOff(bg, "btnAutoStart", {489, 188, 41, 17});

    retranslateUi(panel);
}

void setupUpper::retranslateUi(QFrame*) {
    for (CVPopup* list : {lstHBUSOutPort, lstAsync, lstUSBPort, lstInpPort4, lstOutPort1,
                          lstOutPort4, lstKBInpPort}) {
        list->setLabels(tr("No Assign"));
        list->setProperty("trimLabel", tr("\xEF\xAC\x82"));
        list->setUndoNamedAddressList(QString());
        list->setNamedAddress(QString());
    }
    lstDeviceNumber->setLabels(tr("1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16"));
    lstDeviceNumber->setNamedAddress(QString());
}

} // namespace Ui
