#pragma once

class CBgFrame;
class CExpress;
class COnOffButton;
class QFrame;

namespace Ui {

// The Auto Sync window's form (1014 x 655): the background with the panel's and the bar's
// places, Close, Start in its glowing frame, Stop, and the guard laid over the panel while a
// synchronisation runs.
class syncDialog {
public:
    CBgFrame* syncBackground;
    COnOffButton* btnClose;
    CExpress* frameEnter;
    COnOffButton* btnStart;
    COnOffButton* btnStop;
    CBgFrame* guiGurad;

    void setupUi(QFrame* dialog);
};

} // namespace Ui
