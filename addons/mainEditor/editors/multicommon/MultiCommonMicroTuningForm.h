#pragma once

#include <array>

class CNameEditor;
class COnOffButton;
class CTextSlider;
class CVPopup;
class QFrame;
class QWidget;

namespace Ui {

// The micro tuning page's form, in the context "MultiCommonMicroTuning": the table selector,
// the table area (name and the twelve offsets, C up to B, bound to the current table) and the
// initialise button.
class MultiCommonMicroTuning {
public:
    static constexpr int kKeys = 12;

    CVPopup* listMicroTuningNumber;
    QFrame* frameNumberAssign;
    CNameEditor* editMicroTuningName;
    CTextSlider* textC;
    CTextSlider* textCs;
    CTextSlider* textD;
    CTextSlider* textDs;
    CTextSlider* textE;
    CTextSlider* textF;
    CTextSlider* textFs;
    CTextSlider* textG;
    CTextSlider* textGs;
    CTextSlider* textA;
    CTextSlider* textAs;
    CTextSlider* textB;
    COnOffButton* btnMicrotuningInit;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
    // The offsets in key order, C first.
    std::array<CTextSlider*, kKeys> keyTexts() const;
};

} // namespace Ui
