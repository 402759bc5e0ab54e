#pragma once

class CExpress;
class CFader;
class CLabelDisplay;
class COnOffButton;
class CPopupDial;
class CTextSlider;
class QFrame;

namespace Ui {

// The small voice mixer's form, 805 x 522: the multi-common row (master volume) and the voice
// row (category, name, pan and level); addresses bound in the context "MixerVoiceS".
class MixerVoiceS {
public:
    CExpress* backgroundOP;
    CExpress* backgroundS;
    QFrame* frameMultiCommon;
    CExpress* selectMultiOP;
    CExpress* selectMultiS;
    CFader* sliderMultiLevel;
    CTextSlider* textMultiLevel;
    QFrame* frameVoicePart;
    CExpress* selectVoiceOP;
    CExpress* selectVoiceS;
    CExpress* openVoiceLibrary;
    CExpress* labelCategory;
    CExpress* labelVoiceName;
    CLabelDisplay* labelVoiceLibrary;
    CPopupDial* dialVoicePan;
    CFader* sliderVoiceLevel;
    CTextSlider* textVoiceLevel;
    COnOffButton* selectADhBus;

    void setupUi(QFrame* mixer);
    void retranslateUi(QFrame* mixer);
};

} // namespace Ui
