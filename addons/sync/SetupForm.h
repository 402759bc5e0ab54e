#pragma once

class CBgFrame;
class CExpress;
class COnOffButton;
class CRadioButton;
class CTextSlider;
class CVPopup;
class QFrame;

namespace Ui {

// The Setup dialog's form (1014 x 655); texts translated in the context "setup".
class setup {
public:
    CBgFrame* setupBackground;
    COnOffButton* btnClose;
    COnOffButton* btnCancel;
    CExpress* frameEnter;
    COnOffButton* btnOK;
    QFrame* velocityBackground;
    CRadioButton* btnVelocityFix;
    CTextSlider* txtVelocity;
    CRadioButton* btnVelocityFree;
    COnOffButton* btnKnobGuid;
    CVPopup* lstKnobMouseControl;
    CVPopup* lstSliderMouseControl;
    CVPopup* lstIncDecAction;
    CVPopup* lstStartupMode;

    void setupUi(QFrame* dialog);
    void retranslateUi(QFrame* dialog);
};

} // namespace Ui
