#pragma once

class CExpress;
class CFader;
class CPopupDial;
class CTextSlider;
class CVPopup;
class QFrame;

namespace Ui {

// The large audio-input strip's form, in the context "MixerADhBusLBar": its two highlights,
// the chorus and reverb sends, pan, volume fader and typed volume and the output select of the
// audio-input part.
class MixerADhBusLBar {
public:
    CExpress* selectL;
    CExpress* selectM;
    CPopupDial* dialChorusSend;
    CPopupDial* dialReverbSend;
    CPopupDial* dialPan;
    CFader* sliderLevel;
    CTextSlider* textLevel;
    CVPopup* popupOutputSelect;

    void setupUi(QFrame* strip);
    void retranslateUi(QFrame* strip);
};

} // namespace Ui
