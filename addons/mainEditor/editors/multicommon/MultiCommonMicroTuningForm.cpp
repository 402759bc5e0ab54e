#include "addons/mainEditor/editors/multicommon/MultiCommonMicroTuningForm.h"

#include "addons/mainEditor/editors/multicommon/MultiCommonPageForm.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CNameEditor.h"
#include "widgets/text/CTextSlider.h"

#include <QFrame>
#include <QMetaObject>

namespace Ui {

namespace {

constexpr const char* kContext = "MultiCommonMicroTuning";

struct KeyPlace {
    const char* name;
    int x;
    const char* address;
};

// One offset per note of the octave, on one row of the table area.
constexpr KeyPlace kKeyPlaces[MultiCommonMicroTuning::kKeys] = {
    {"textC", 47, "FDkSystemMicroTuningParam8/kKeyC"},
    {"textCs", 83, "FDkSystemMicroTuningParam8/kKeyCs"},
    {"textD", 119, "FDkSystemMicroTuningParam8/kKeyD"},
    {"textDs", 155, "FDkSystemMicroTuningParam8/kKeyDs"},
    {"textE", 191, "FDkSystemMicroTuningParam8/kKeyE"},
    {"textF", 228, "FDkSystemMicroTuningParam8/kKeyF"},
    {"textFs", 264, "FDkSystemMicroTuningParam8/kKeyFs"},
    {"textG", 300, "FDkSystemMicroTuningParam8/kKeyG"},
    {"textGs", 336, "FDkSystemMicroTuningParam8/kKeyGs"},
    {"textA", 372, "FDkSystemMicroTuningParam8/kKeyA"},
    {"textAs", 408, "FDkSystemMicroTuningParam8/kKeyAs"},
    {"textB", 444, "FDkSystemMicroTuningParam8/kKeyB"},
};

constexpr int kKeyTop = 66;
constexpr int kKeyWidth = 29;
constexpr int kKeyHeight = 10;

} // namespace

std::array<CTextSlider*, MultiCommonMicroTuning::kKeys> MultiCommonMicroTuning::keyTexts() const {
    return {textC,  textCs, textD,  textDs, textE,  textF,
            textFs, textG,  textGs, textA,  textAs, textB};
}

void MultiCommonMicroTuning::setupUi(QWidget* page) {
    multicommon_form::setupPage(page, "MultiCommonMicroTuning",
                                ":/img/editor/kolq_bak_micro_tuning.png");
    listMicroTuningNumber =
        mixer_form::popup(page, "listMicroTuningNumber", QRect(109, 53, 54, 17),
                          "common/kolq_pdm_s.png", "common/kolq_pdm_arw_up_s.png",
                          "common/kolq_pdm_arw_dow_s.png", "common/kolq_nsw_incdec.png");
    listMicroTuningNumber->setTextOffset(QPoint(7, 1));
    listMicroTuningNumber->setPopupItems(13);

    frameNumberAssign = mixer_form::group(page, "frameNumberAssign", QRect(0, 90, 515, 250));
    editMicroTuningName = multicommon_form::nameField(frameNumberAssign, "editMicroTuningName",
                                                      QRect(113, 14, 123, 11), false);
    CTextSlider** keys[kKeys] = {&textC,  &textCs, &textD,  &textDs, &textE,  &textF,
                                 &textFs, &textG,  &textGs, &textA,  &textAs, &textB};
    for (int k = 0; k < kKeys; ++k) {
        const KeyPlace& place = kKeyPlaces[k];
        // E's offset is one pixel wider, as the background's cell is.
        const int width = k == 4 ? kKeyWidth + 1 : kKeyWidth;
        *keys[k] = mixer_form::levelText(frameNumberAssign, place.name,
                                         QRect(place.x, kKeyTop, width, kKeyHeight));
    }

    btnMicrotuningInit = new COnOffButton(page, "btnMicrotuningInit");
    btnMicrotuningInit->setObjectName(QStringLiteral("btnMicrotuningInit"));
    btnMicrotuningInit->setGeometry(109, 373, 32, 17);
    btnMicrotuningInit->setCheckable(false);
    btnMicrotuningInit->setFocusPolicy(Qt::NoFocus);
    btnMicrotuningInit->setnSubImages(2);
    btnMicrotuningInit->setCombinedImage(QPixmap(QStringLiteral(":/img/editor/kolq_psw_init.png")));

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void MultiCommonMicroTuning::retranslateUi(QWidget*) {
    mixer_form::bind(listMicroTuningNumber, kContext, "00kEditorState/kMicroTuningNumber");
    mixer_form::bind(editMicroTuningName, kContext, "FDkSystemMicroTuning/kName");
    const auto keys = keyTexts();
    for (int k = 0; k < kKeys; ++k)
        mixer_form::bind(keys[k], kContext, kKeyPlaces[k].address);
}

} // namespace Ui
