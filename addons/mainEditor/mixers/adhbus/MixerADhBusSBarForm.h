#pragma once

class CExpress;
class CFader;
class CPopupDial;
class CTextSlider;
class QFrame;

namespace Ui {

// The small audio-input strip's form, in the context "MixerADhBusSBar": its two highlights,
// pan, volume fader and typed volume of the audio-input part.
class MixerADhBusSBar {
public:
    CExpress* selectOP;
    CExpress* selectS;
    CPopupDial* dialPan;
    CFader* sliderLevel;
    CTextSlider* textLevel;

    void setupUi(QFrame* strip);
    void retranslateUi(QFrame* strip);
};

} // namespace Ui
