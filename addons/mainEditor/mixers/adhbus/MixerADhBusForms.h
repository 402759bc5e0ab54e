#pragma once

#include <QRect>

class COnOffButton;
class CPopupDial;
class CVPopup;
class CExpress;
class CFader;
class CTextSlider;
class QFrame;

namespace Ui {

// The small audio-input mixer's form, in the context "MixerADhBusS": the wide and narrow
// backgrounds, the multi-common strip with the master volume, and the tab back to the parts.
class MixerADhBusS {
public:
    CExpress* backgroundOP;
    CExpress* backgroundS;
    QFrame* frameMultiCommon;
    CExpress* selectOP;
    CExpress* selectS;
    CFader* sliderLevel;
    CTextSlider* textLevel;
    COnOffButton* selectPart;

    void setupUi(QFrame* mixer);
    void retranslateUi(QFrame* mixer);
};

// The large audio-input mixer's form, in the context "MixerADhBusL": the wide and medium
// backgrounds, the multi-common strip with the master EQ gains, the effect switches and types
// and the master volume, and the tab back to the parts.
class MixerADhBusL {
public:
    CExpress* backgroundL;
    CExpress* backgroundM;
    QFrame* frameMultiCommon;
    CExpress* selectL;
    CExpress* selectM;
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
    CFader* sliderLevel;
    CTextSlider* textLevel;
    COnOffButton* selectPart;

    void setupUi(QFrame* mixer);
    void retranslateUi(QFrame* mixer);
};

} // namespace Ui
