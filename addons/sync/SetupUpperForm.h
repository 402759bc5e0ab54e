#pragma once

#include <QString>

class CBgFrame;
class CExpress;
class CLabelDisplay;
class COnOffButton;
class CRadioButton;
class CVPopup;
class QFrame;
class QStackedWidget;

namespace Ui {

// The port and sync-direction panel's form (564 x 300, standalone layout); texts translated in
// the context "setupUpper".
class setupUpper {
public:
    CExpress* lblMessage1;
    CExpress* lblMessage2;
    CBgFrame* setupUpperBackground;
    QFrame* portTypeBackground;
    CRadioButton* btnHBUS;
    CRadioButton* btnUSB;
    QStackedWidget* stackPortTypeBackground;
    CBgFrame* hBusBackground;
    CVPopup* lstHBUSOutPort;
    CVPopup* lstAsync;
    CBgFrame* usbBackground;
    CVPopup* lstUSBPort;
    CBgFrame* usbDetailBackground;
    CVPopup* lstInpPort4;
    CVPopup* lstOutPort1;
    CVPopup* lstOutPort4;
    CVPopup* lstKBInpPort;
    COnOffButton* btnUsbDetail;
    CExpress* labelUsbDetail; // the switch's caption, shown and hidden with it
    COnOffButton* btnMaster;
    QFrame* MasterBackground;
    CExpress* labelMasterDirection;
    CRadioButton* btnMasterPC;
    COnOffButton* btnMasterToggle;
    CRadioButton* btnMasterQX;
    COnOffButton* btnCurrent;
    COnOffButton* btnVoice;
    QFrame* currentBackground;
    CExpress* labelCurrentDirection;
    CRadioButton* btnCurrentPC;
    COnOffButton* btnCurrentToggle;
    CRadioButton* btnCurrentQX;
    QFrame* voiceBackground;
    CExpress* labelVoiceDirection;
    CRadioButton* btnVoicePC;
    COnOffButton* btnVoiceToggle;
    CRadioButton* btnVoiceQX;
    CVPopup* lstDeviceNumber;
    CLabelDisplay* textMasterDirection;
    CLabelDisplay* textCurrentDirection;
    CLabelDisplay* textVoiceDirection;
    COnOffButton* btnAutoStart;

    void setupUi(QFrame* panel);
    void retranslateUi(QFrame* panel);
};

} // namespace Ui
