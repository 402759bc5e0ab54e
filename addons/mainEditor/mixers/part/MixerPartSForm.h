#pragma once

class CExpress;
class CFader;
class CLabelDisplay;
class COnOffButton;
class CPluralButtons;
class CTextSlider;
class QFrame;

namespace Ui {

// The small part mixer's form, 805 x 522; addresses bound in the context "MixerPartS".
class MixerPartS {
public:
    CExpress* backgroundOP;
    CExpress* backgroundS;
    QFrame* mixerPartSelectGroup;
    QFrame* frameMultiCommon;
    CExpress* selectOP;
    CExpress* selectS;
    CExpress* openMultiLibrary;
    CExpress* labelMultiName;
    CLabelDisplay* labelMultiLibrary;
    CFader* sliderLevel;
    CTextSlider* textLevel;
    COnOffButton* buttonMuteAll;
    CPluralButtons* buttonsMute;
    COnOffButton* selectADhBus;

    void setupUi(QFrame* mixer);
    void retranslateUi(QFrame* mixer);
};

} // namespace Ui
