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

// The large voice mixer's form, 805 x 522: the multi-common row (master EQ, effect switches
// and types, master volume) and the voice row (categories, bank, program, name, part EQ,
// sends, pan, level, arpeggio switch); addresses bound in the context "MixerVoiceL".
class MixerVoiceL {
public:
    CExpress* backgroundL;
    CExpress* backgroundM;
    QFrame* frameMultiCommon;
    CExpress* selectMultiL;
    CExpress* selectMultiM;
    CPopupDial* dialEQGain1;
    CPopupDial* dialEQGain2;
    CPopupDial* dialEQGain3;
    CPopupDial* dialEQGain4;
    CPopupDial* dialEQGain5;
    COnOffButton* buttonMasterEffectM;
    CVPopup* masterEffectTypeM;
    COnOffButton* buttonInsertionEffect;
    COnOffButton* buttonChorus;
    CVPopup* chorusType;
    COnOffButton* buttonReverb;
    CVPopup* reverbType;
    COnOffButton* buttonMasterEffectL;
    CVPopup* masterEffectTypeL;
    CFader* sliderMultiLevel;
    CTextSlider* textMultiLevel;
    QFrame* frameVoicePart;
    CExpress* selectVoiceL;
    CExpress* selectVoiceM;
    CExpress* openVoiceLibrary;
    CExpress* labelCategory;
    CExpress* labelBank;
    CExpress* labelProgramNumber;
    CExpress* labelVoiceName;
    CLabelDisplay* labelVoiceLibrary;
    CPopupDial* dialEQLowGain;
    CPopupDial* dialEQMidGain;
    CPopupDial* dialEQHighGain;
    CPopupDial* dialChorusSend;
    CPopupDial* dialReverbSend;
    CPopupDial* dialPan;
    CFader* sliderVoiceLevel;
    CTextSlider* textVoiceLevel;
    COnOffButton* buttonArpeggio;
    COnOffButton* selectADhBus;

    void setupUi(QFrame* mixer);
    void retranslateUi(QFrame* mixer);
};

} // namespace Ui
