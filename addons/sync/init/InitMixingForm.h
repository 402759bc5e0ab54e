#pragma once

class CBgFrame;
class CExpress;
class COnOffButton;
class CPluralButtons;
class CVPopup;
class QFrame;

namespace Ui {

// The Initialise Mixing dialog's form (1014 x 655); texts translated in the context
// "initMixing". No control is bound to a parameter.
class initMixing {
public:
    CBgFrame* initMixingBackground;
    COnOffButton* closeButton;
    CVPopup* lstTemplate;
    CVPopup* outputTemplate;
    CPluralButtons* btnsPart;
    COnOffButton* btnClear;
    COnOffButton* btnAll;
    COnOffButton* btnMaster;
    COnOffButton* btnHBUS;
    CExpress* frameEnter;
    COnOffButton* btnStart;

    void setupUi(QFrame* dialog);
    void retranslateUi(QFrame* dialog);
};

} // namespace Ui
