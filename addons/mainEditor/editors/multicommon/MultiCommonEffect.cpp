#include "addons/mainEditor/editors/multicommon/MultiCommonEffect.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"

#include "addons/mainEditor/editors/effect/EffectParamPages.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"

MultiCommonEffect::MultiCommonEffect(MainEditorIEditorExtensions_vst_rack_qx* window)
    : EffectSuperClass(window) {
    // The multi has no part of its own: no drum key, no insertion sends.
    dropVoicePartSends();
    setPageBackground(this, QStringLiteral(":/img/editor/kolq_bak_mul_com_efc.png"));
    // The multi has no element or output column: the insertion switches of its sixteen parts
    // take that column's place too, in one frame 215 wide.
    insertionEffectSwBackground->setGeometry(6, 17, 215, 221);
    setPageBackground(insertionEffectSwBackground,
                      QStringLiteral(":/img/editor/kolq_bak_insoff_efc_mul_com.png"));
    insertionEffectSwFrame->move(38, 0);
    effectConnection()->setType(EffectConnection::TypeMultiCommon);
    chorus = new EffectParamChorus(nullptr);
    reverb = new EffectParamReverb(nullptr);
    stackEffectParam->addWidget(chorus);
    stackEffectParam->addWidget(reverb);
    // The editor has no current part, so the base's handling of that part's switch goes; the
    // switch's own connections (its picture follows its state) stay.
    QObject::disconnect(insertionEffectSwCurrent, nullptr, this, nullptr);
    setSelection(EffectChorus);
    selectChorus->setCurrentImage(1);
    selectReverb->setCurrentImage(0);
}

void MultiCommonEffect::initialize(J5VIMemAPI_vst_rack_qx* memAPI) {
    EffectSuperClass::initialize(memAPI);
    if (memAPI)
        memAPI->MAPI_assignServer(this, -1, -1, -1);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{insertionEffectSwCurrent, dialChorusSend, textChorusSend,
                                         dialReverbSend, textReverbSend})
        hidden->hide();
    chorus->initialize(memAPI);
    reverb->initialize(memAPI);
    effectSelect(EffectChorus);
    widgetShowHide();
}

void MultiCommonEffect::setPart(int) {}

void MultiCommonEffect::effectSelect(EffectSelect select) {
    selectChorusOrReverb(select, chorus, reverb);
}

void MultiCommonEffect::widgetShowHide() {
    LateUpdater late(this);
    EffectSuperClass::widgetShowHide();
    insertionEffectSwBackground->setVisible(!isVoiceMode());
}

void MultiCommonEffect::updateMode() {
    EffectSuperClass::updateMode();
    widgetShowHide();
}
