#pragma once

class CBgFrame;
class CDrumKeyboard;
class CExpress;
class COnOffButton;
class CPluralButtons;
class QFrame;

namespace Ui {

// The Initialise Part Voice dialog's form (1014 x 655): the element panel and the drum-key
// panel lie on the same rectangle, one of them is hidden. No control is bound to a parameter.
class initPart {
public:
    CBgFrame* setupBackground;
    COnOffButton* closeButton;
    CBgFrame* drumkeyBackground;
    CDrumKeyboard* drumkeySelectKeyboard;
    CBgFrame* elementBackground;
    CPluralButtons* btnsElement;
    COnOffButton* btnAll;
    COnOffButton* btnClear;
    CExpress* frameEnter;
    COnOffButton* btnStart;
    COnOffButton* btnWave;
    COnOffButton* btnCommon;

    void setupUi(QFrame* dialog);
    void retranslateUi(QFrame* dialog);
};

} // namespace Ui
