#include "addons/mainEditor/editors/multicommon/MultiCommonMultiNameForm.h"

#include "addons/mainEditor/editors/multicommon/MultiCommonPageForm.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/text/CNameEditor.h"

#include <QMetaObject>

namespace Ui {

void MultiCommonMultiName::setupUi(QWidget* page) {
    multicommon_form::setupPage(page, "MultiCommonMultiName",
                                ":/img/editor/kolq_bak_multi_name.png");
    multiNameEdit =
        multicommon_form::nameField(page, "multiNameEdit", QRect(80, 54, 206, 15), true);
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void MultiCommonMultiName::retranslateUi(QWidget*) {
    mixer_form::bind(multiNameEdit, "MultiCommonMultiName", "00kMultiCommonName/kName");
}

} // namespace Ui
