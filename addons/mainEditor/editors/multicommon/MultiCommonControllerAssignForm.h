#pragma once

#include <array>

class CPopupDial;
class CTextSlider;
class CVPopup;
class QWidget;

namespace Ui {

// The controller assign page's form, in the context "MultiCommonControllerAssign": twelve rows
// of a dial, a typed value and a list of control numbers, each row's three bound to one
// controller's assignment, and the list of the arpeggio select mode.
class MultiCommonControllerAssign {
public:
    static constexpr int kRows = 12;

    struct Row {
        CPopupDial* dial;
        CTextSlider* text;
        CVPopup* select;
    };

    CPopupDial* dialRB;
    CTextSlider* textRB;
    CVPopup* selectRB;
    CPopupDial* dialFC1;
    CTextSlider* textFC1;
    CVPopup* selectFC1;
    CPopupDial* dialFC2;
    CTextSlider* textFC2;
    CVPopup* selectFC2;
    CPopupDial* dialFS;
    CTextSlider* textFS;
    CVPopup* selectFS;
    CPopupDial* dialAssignKnob1;
    CTextSlider* textAssignKnob1;
    CVPopup* selectAssignKnob1;
    CPopupDial* dialAssignKnob2;
    CTextSlider* textAssignKnob2;
    CVPopup* selectAssignKnob2;
    CPopupDial* dialAssignSw1;
    CTextSlider* textAssignSw1;
    CVPopup* selectAssignSw1;
    CPopupDial* dialAssignSw2;
    CTextSlider* textAssignSw2;
    CVPopup* selectAssignSw2;
    CPopupDial* dialBC;
    CTextSlider* textBC;
    CVPopup* selectBC;
    CPopupDial* dialArpSw;
    CTextSlider* textArpSw;
    CVPopup* selectArpSw;
    CPopupDial* dialArpHold;
    CTextSlider* textArpHold;
    CVPopup* selectArpHold;
    CPopupDial* dialArp1to5;
    CTextSlider* textArp1to5;
    CVPopup* selectArp1to5;
    CVPopup* selectArpMode;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
    // The twelve rows, the left column top to bottom, then the right one.
    std::array<Row, kRows> rows() const;
};

} // namespace Ui
