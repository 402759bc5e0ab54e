#pragma once

#include <array>

class CBgFrame;
class CLabelDisplay;
class CNameEditor;
class COnOffButton;
class CPopupDial;
class CTextSlider;
class CVPopup;
class QFrame;

namespace Ui {

// The Hardware Utility window's form (1014 x 655): the instrument's system settings and its three
// quick setups, every control bound by named address (set in retranslateUi).
class utility {
public:
    struct QuickSetup {
        CNameEditor* name;
        COnOffButton* localControl;
        CVPopup* midiSync;
        COnOffButton* clockOut;
        COnOffButton* arpMidiOutSwitch;
    };

    CBgFrame* utilityBackground;
    COnOffButton* btnClose;
    CPopupDial* noteShift;
    CTextSlider* textNoteShift;
    CPopupDial* tune;
    CTextSlider* textTune;
    CLabelDisplay* labelTuneFreq;
    CVPopup* powerOnMode;
    CVPopup* basicReceiveChannel;
    CVPopup* basicTransmitChannel;
    CVPopup* midiSync;
    COnOffButton* clockOut;
    COnOffButton* bankSelect;
    COnOffButton* programChange;
    COnOffButton* localControl;
    CVPopup* controllerReset;
    std::array<QuickSetup, 3> quickSetups;
    COnOffButton* btnStore;

    void setupUi(QFrame* dialog);
    void retranslateUi(QFrame* dialog);
};

} // namespace Ui
