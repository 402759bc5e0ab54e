#pragma once

class CExpress;
class CFader;
class CLabelDisplay;
class COnOffButton;
class CPopupDial;
class CTextSlider;
class QFrame;

namespace Ui {

// The small part strip's form, 801 x 27; addresses bound in the context "MixerPartSBar".
class MixerPartSBar {
public:
    CExpress* selectOP;
    CExpress* selectS;
    COnOffButton* buttonSolo;
    CExpress* openVoiceLibrary;
    CExpress* labelCategory;
    CExpress* labelVoiceName;
    CLabelDisplay* labelVoiceLibrary;
    CPopupDial* dialPan;
    CFader* sliderLevel;
    CTextSlider* textLevel;

    void setupUi(QFrame* strip);
    void retranslateUi(QFrame* strip);
};

} // namespace Ui
