/*
 * Holds bare pointers to the widgets of one form, so forward declarations of the widget classes
 * are enough here and a user of a widget includes its own header. No pointer has an initialiser,
 * so none may be read before it has been assigned.
 */
#pragma once

class CExpress;
class CFader;
class CLabelDisplay;
class COnOffButton;
class CPluralButtons;
class CPopupDial;
class CTextSlider;
class CVPopup;
class QFrame;

namespace Ui {

// The large part mixer's form, 805 x 522; addresses bound in the context "MixerPartL".
class MixerPartL {
public:
    CExpress* backgroundL;
    CExpress* backgroundM;
    QFrame* mixerPartSelectGroup;
    QFrame* frameMultiCommon;
    CExpress* selectL;
    CExpress* selectM;
    CExpress* openMultiLibrary;
    CExpress* labelMultiName;
    CLabelDisplay* labelMultiLibrary;
    // The five gain dials are separate members, not an array, so code that treats them alike has
    // to name each one.
    CPopupDial* dialEQGain1;
    CPopupDial* dialEQGain2;
    CPopupDial* dialEQGain3;
    CPopupDial* dialEQGain4;
    CPopupDial* dialEQGain5;
    COnOffButton* buttonInsertionEffect;
    COnOffButton* buttonMasterEffectM;
    CVPopup* masterEffectTypeM;
    COnOffButton* buttonChorus;
    CVPopup* chorusType;
    COnOffButton* buttonReverb;
    CVPopup* reverbType;
    COnOffButton* buttonMasterEffectL;
    CVPopup* masterEffectTypeL;
    CFader* sliderLevel;
    CTextSlider* textLevel;
    COnOffButton* buttonMuteAll;
    CPluralButtons* buttonsMute;
    COnOffButton* selectADhBus;

    void setupUi(QFrame* mixer);
    void retranslateUi(QFrame* mixer);
};

} // namespace Ui
