#pragma once

class CBgFrame;
class CExpress;
class COnOffButton;
class CPluralButtons;
class CRadioButton;
class QFrame;

namespace Ui {

// The Data Sync window's form (1014 x 655): the two direction rows with their arrows, the block
// choices, All and Clear, the two warnings, Start in its glowing frame, Stop, Close and the guard
// laid over the choices while a transfer runs.
class bulkDialog {
public:
    CBgFrame* bulkBackground;
    CExpress* lblMessage1;
    CExpress* lblMessage2;
    COnOffButton* btnClose;
    CExpress* frameEnter;
    COnOffButton* btnStart;
    COnOffButton* btnStop;
    CBgFrame* guiGurad;
    CExpress* labelTransmit;
    CExpress* labelReceive;
    QFrame* directionBackground;
    CRadioButton* btnReceive;
    CRadioButton* btnTransmit;
    COnOffButton* btnAll;
    COnOffButton* btnClear;
    COnOffButton* btnCurrentMix;
    COnOffButton* btnMaster;
    COnOffButton* btnDrumUserBank;
    COnOffButton* btnPresetFavorites;
    CPluralButtons* btnsNormalUserBank;

    void setupUi(QFrame* dialog);
};

} // namespace Ui
