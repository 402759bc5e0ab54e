/*
 * Lays out the controller assign page and binds its controls to system parameters. One constant
 * table drives both steps: setupUi creates a dial, a value text and a list for each entry and
 * stores them through the entry's member pointers, then retranslateUi reads them back through
 * rows() and binds all three to the entry's address. The arpeggio mode list stands outside the
 * table and is created and bound separately.
 */
#include "addons/mainEditor/editors/multicommon/MultiCommonControllerAssignForm.h"

#include "addons/mainEditor/editors/multicommon/MultiCommonPageForm.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CTextSlider.h"

#include <QMetaObject>

namespace Ui {

namespace {

constexpr const char* kContext = "MultiCommonControllerAssign";

using Form = MultiCommonControllerAssign;

// One row of the page: the object names of its three controls, the address they share and the form
// members that receive them. The member pointers let one loop fill differently named fields.
struct RowSpec {
    const char* dial;
    const char* text;
    const char* select;
    const char* address;
    CPopupDial* Form::*dialField;
    CTextSlider* Form::*textField;
    CVPopup* Form::*selectField;
};

// Derives names and members from one suffix: RB gives "dialRB", "textRB" and "selectRB" with
// &Form::dialRB, &Form::textRB and &Form::selectRB. A suffix without matching members does not
// compile.
#define KRQX_ROW(suffix, address)                                                                  \
    {                                                                                              \
        "dial" #suffix, "text" #suffix, "select" #suffix, address, &Form::dial##suffix,            \
            &Form::text##suffix, &Form::select##suffix                                             \
    }

// Left column rows 1 to 6, then the right column's.
constexpr RowSpec kRowSpecs[MultiCommonControllerAssign::kRows] = {
    KRQX_ROW(RB, "00kSystemParam8/kRbControlNumber"),
    KRQX_ROW(FC1, "00kSystemParam8/kFc1ControlNumber"),
    KRQX_ROW(FC2, "00kSystemParam8/kFc2ControlNumber"),
    KRQX_ROW(FS, "00kSystemParam8/kFsAssign"),
    KRQX_ROW(AssignKnob1, "00kSystemParam8/kAssign1ControlNumber"),
    KRQX_ROW(AssignKnob2, "00kSystemParam8/kAssign2ControlNumber"),
    KRQX_ROW(AssignSw1, "00kSystemParam8/kAssignableSwitch1Assign"),
    KRQX_ROW(AssignSw2, "00kSystemParam8/kAssignableSwitch2Assign"),
    KRQX_ROW(BC, "00kSystemParam8/kBcControlNumber"),
    KRQX_ROW(ArpSw, "00kSystemParam8/kArpSwitchControlNumber"),
    KRQX_ROW(ArpHold, "00kSystemParam8/kArpHoldControlNumber"),
    KRQX_ROW(Arp1to5, "00kSystemParam8/kArp1to5SelectControlNumber"),
};

#undef KRQX_ROW

constexpr int kRowsPerColumn = 6;
constexpr int kFirstRowY = 86;
constexpr int kRowPitch = 61;
constexpr int kColumnX[2] = {51, 282};
// The value text and the list, to the right of the dial.
constexpr int kTextDx = 29;
constexpr int kSelectDx = 59;
constexpr int kSelectWidth = 107;
constexpr int kSpinWidth = 17;
// The field and the arrow button side by side: 107 + 17 = 124 pixels.
constexpr int kListWidth = kSelectWidth + kSpinWidth;

// Creates a list with the page's common field, arrow and trimming layout; the caller supplies the
// position and the background picture.
CVPopup* targetList(QWidget* page, const char* name, const QRect& at, const char* list) {
    CVPopup* box = mixer_form::popup(page, name, at, list, "common/kolq_pdm_arw_up_l.png",
                                     "common/kolq_pdm_arw_dow_l.png", "common/kolq_nsw_incdec.png");
    // The text starts three pixels in, so that the numbered names ("General Controller 8") read
    // whole in the select field; a longer name is shortened with the trim mark.
    box->setSelectRect(QRect(0, 3, kSelectWidth, 11));
    // The arrow area begins where the select field ends, at x 107, and reaches the list's right
    // edge at 124.
    box->setSpinRect(QRect(kSelectWidth, 0, kSpinWidth, kSpinWidth));
    box->setTextOffset(QPoint(3, 1));
    box->setTrim(true);
    box->setTrimLabel(QString(QChar(0xFB02)));
    return box;
}

} // namespace

// Collects the controls in table order, so that index r here and kRowSpecs[r] mean the same
// controller. The pointers are set by setupUi, which must have run before.
std::array<MultiCommonControllerAssign::Row, MultiCommonControllerAssign::kRows>
MultiCommonControllerAssign::rows() const {
    std::array<Row, kRows> all{};
    for (int r = 0; r < kRows; ++r) {
        const RowSpec& spec = kRowSpecs[r];
        all[r] = Row{this->*spec.dialField, this->*spec.textField, this->*spec.selectField};
    }
    return all;
}

void MultiCommonControllerAssign::setupUi(QWidget* page) {
    multicommon_form::setupPage(page, "MultiCommonControllerAssign",
                                ":/img/editor/kolq_bak_cntrl_asin.png");
    for (int r = 0; r < kRows; ++r) {
        const RowSpec& spec = kRowSpecs[r];
        // Entry 7 (AssignSw2) falls in column 7 / 6 = 1, row 7 % 6 = 1: x is 282 and y is 86 + 61
        // = 147.
        const int x = kColumnX[r / kRowsPerColumn];
        const int y = kFirstRowY + kRowPitch * (r % kRowsPerColumn);
        CPopupDial* dial = this->*spec.dialField = mixer_form::knob(
                               page, spec.dial, QRect(x, y, 31, 31), "common/kolq_knb_l_left.png");
        dial->setTableId(5);
        this->*spec.textField =
            mixer_form::levelText(page, spec.text, QRect(x + kTextDx, y + 1, 28, 10));
        // The list starts three pixels above the dial, and its select field three pixels down
        // inside it, which brings the field level with the dial's top.
        this->*spec.selectField =
            targetList(page, spec.select, QRect(x + kSelectDx, y - 3, kListWidth, 17),
                       "common/kolq_pdm_l.png");
    }
    // Takes the place of a seventh list in the right column: x is 282 + 59 = 341 and y is 86 + 6 x
    // 61 - 3 = 449.
    selectArpMode = targetList(page, "selectArpMode", QRect(341, 449, kListWidth, 17),
                               "common/kolq_pdm_l5.png");
    selectArpMode->setPopupGeometry(QRect(-2, -30, 129, 77));
    // Binding reads the control members, so it follows the creation of all of them; connecting by
    // name likewise finds just the children that exist by then.
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

// Binds a row's dial, text and list to one address, which makes them three views of the same
// assignment. The page argument is not used.
void MultiCommonControllerAssign::retranslateUi(QWidget*) {
    const auto all = rows();
    for (int r = 0; r < kRows; ++r) {
        mixer_form::bind(all[r].dial, kContext, kRowSpecs[r].address);
        mixer_form::bind(all[r].text, kContext, kRowSpecs[r].address);
        mixer_form::bind(all[r].select, kContext, kRowSpecs[r].address);
    }
    mixer_form::bind(selectArpMode, kContext, "00kSystemParam8/kArp1to5SelectSwitchMode");
}

} // namespace Ui
