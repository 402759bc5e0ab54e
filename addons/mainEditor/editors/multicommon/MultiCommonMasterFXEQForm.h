#pragma once

#include <array>

class CMasterEqCurve;
class COnOffButton;
class CPopupDial;
class CRadioButton;
class CTextSlider;
class QFrame;
class QWidget;

namespace Ui {

// The master effect and master EQ page's form, in the context "MultiCommonMasterFXEQ": the
// master effect frame and switch, the five-band curve with the shape selectors of its outer
// bands, and a column of frequency, gain and Q knobs with their readouts for each band.
class MultiCommonMasterFXEQ {
public:
    static constexpr int kBands = 5;
    // What a band's column holds, in its rows.
    enum Row { Freq = 0, Gain = 1, Q = 2 };
    static constexpr int kRows = 3;

    QFrame* masterFXBackground;
    COnOffButton* masterOnOff;
    CMasterEqCurve* masterEq;
    QFrame* lowShapeButtonGroup;
    CRadioButton* lowShape1;
    CRadioButton* lowShape2;
    QFrame* highShapeButtonGroup;
    CRadioButton* highShape1;
    CRadioButton* highShape2;
    CPopupDial* lowFreq;
    CPopupDial* lowMidFreq;
    CPopupDial* midFreq;
    CPopupDial* highMidFreq;
    CPopupDial* highFreq;
    CPopupDial* lowGain;
    CPopupDial* lowMidGain;
    CPopupDial* midGain;
    CPopupDial* highMidGain;
    CPopupDial* highGain;
    CPopupDial* lowQ;
    CPopupDial* lowMidQ;
    CPopupDial* midQ;
    CPopupDial* highMidQ;
    CPopupDial* highQ;
    CTextSlider* textLowFreq;
    CTextSlider* textLowMidFreq;
    CTextSlider* textMidFreq;
    CTextSlider* textHighMidFreq;
    CTextSlider* textHighFreq;
    CTextSlider* textLowGain;
    CTextSlider* textLowMidGain;
    CTextSlider* textMidGain;
    CTextSlider* textHighMidGain;
    CTextSlider* textHighGain;
    CTextSlider* textLowQ;
    CTextSlider* textLowMidQ;
    CTextSlider* textMidQ;
    CTextSlider* textHighMidQ;
    CTextSlider* textHighQ;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
    // A band's knob and readout of a row.
    CPopupDial* knob(int band, Row row) const;
    CTextSlider* readout(int band, Row row) const;
};

} // namespace Ui
