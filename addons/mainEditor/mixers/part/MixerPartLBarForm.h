/*
 * Holds the pointers to a part strip's controls, which setupUi fills in and a strip class reaches
 * by inheriting from this one.
 */
#pragma once

class CExpress;
class CFader;
class CLabelDisplay;
class COnOffButton;
class CPopupDial;
class CTextSlider;
class CVPopup;
class QFrame;

namespace Ui {

// The large part strip's form, 801 x 27; addresses bound in the context "MixerPartLBar".
class MixerPartLBar {
public:
    // The pointers have no initial value, so none may be read before setupUi has run. The widgets
    // belong to their Qt parent, the strip.
    CExpress* selectL;
    CExpress* selectM;
    COnOffButton* buttonSolo;
    CExpress* openVoiceLibrary;
    CExpress* labelCategory;
    CExpress* labelBank;
    CExpress* labelProgramNumber;
    CExpress* labelVoiceName;
    CLabelDisplay* labelVoiceLibrary;
    CPopupDial* dialEQLowGain;
    CPopupDial* dialEQMidGain;
    CPopupDial* dialEQHighGain;
    COnOffButton* buttonInsertion;
    CPopupDial* dialChorusSend;
    CPopupDial* dialReverbSend;
    CPopupDial* dialPan;
    CFader* sliderLevel;
    CTextSlider* textLevel;
    CVPopup* rcvChannel;
    CVPopup* popupOutputSelect;
    COnOffButton* buttonArpeggio;

    // Call this once per strip, since a second call would create a second set of widgets.
    void setupUi(QFrame* strip);
    void retranslateUi(QFrame* strip);
};

} // namespace Ui
