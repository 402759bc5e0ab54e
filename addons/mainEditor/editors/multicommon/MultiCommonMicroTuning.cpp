#include "addons/mainEditor/editors/multicommon/MultiCommonMicroTuning.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/TParamInfo.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/text/CNameEditor.h"
#include "widgets/text/CTextSlider.h"

#include <QBuffer>
#include <QDataStream>

namespace {

const char* const InfoMessage = "Initialize Micro Tuning No.";

} // namespace

MultiCommonMicroTuning::MultiCommonMicroTuning(MainEditorIEditorExtensions_vst_rack_qx* window)
    : CEditor(window), shownBy(window) {
    setupUi(this);
}

MultiCommonMicroTuning::~MultiCommonMicroTuning() {
    if (shownBy)
        shell()->removeInfoMessageList(btnMicrotuningInit);
}

void MultiCommonMicroTuning::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CEditor::initialize(api);
    connect(btnMicrotuningInit, &COnOffButton::clicked, this,
            &MultiCommonMicroTuning::initializeMicroTuning, Qt::UniqueConnection);
    connect(listMicroTuningNumber, qOverload<int>(&QAbstractSlider::valueChanged), this,
            &MultiCommonMicroTuning::setMicroTuningNumber, Qt::UniqueConnection);
    setMicroTuningNumber(listMicroTuningNumber->value());
}

void MultiCommonMicroTuning::setMicroTuningNumber(int table) {
    if (shownBy) {
        shell()->removeInfoMessageList(btnMicrotuningInit);
        shell()->appendInfoMessageList(btnMicrotuningInit,
                                       QLatin1String(InfoMessage) +
                                           QString::number(listMicroTuningNumber->value() + 1));
    }
    if (memAPI())
        memAPI()->MAPI_assignServerBlock(frameNumberAssign, table);
}

// The records carry the addresses the bound widgets resolved (the table's own blocks), so undo
// writes back exactly the table that was reset.
void MultiCommonMicroTuning::initializeMicroTuning() {
    J5VIMemAPI_vst_rack_qx* api = memAPI();
    if (!api)
        return;
    auto* record = new QBuffer;
    record->open(QIODevice::WriteOnly);
    {
        QDataStream stream(record);
        for (CTextSlider* key : keyTexts())
            TParamInfoWriter(*key, key->value(), &stream);
        // The stored name, not the field's trimmed display, so a padded name comes back whole.
        QString name;
        api->MAPI_getStringParam(editMicroTuningName->element(), editMicroTuningName->param(),
                                 editMicroTuningName->channel(), name);
        TParamInfoWriter(*editMicroTuningName, QVariant(name), &stream);
    }
    record->close();
    api->MAPI_pushUndoObject(record);
    api->MAPI_initializeMicroTuning(listMicroTuningNumber->value());
}
