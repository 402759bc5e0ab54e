#include "addons/mainEditor/editors/effect/EffectSuperClass.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "widgets/popups/CVPopup.h"

#include <QMetaObject>

namespace {

// Gives widget the new parent at position, shown again when it was not hidden before:
// reparenting hides a widget that was shown.
void reparentAt(QWidget* widget, QWidget* parent, const QPoint& position) {
    const bool visible = !widget->isHidden();
    widget->setParent(parent);
    widget->move(position);
    if (visible)
        widget->show();
}

} // namespace

EffectSuperClass::EffectSuperClass(MainEditorIEditorExtensions_vst_rack_qx* shell)
    : CPartEditor_vst_rack_qx(shell) {
    setupUi(this);
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_par_com_efc.png"));
    // The insertion column's title names the current part's switch while it shows.
    showFollowingCaptions(insertionEffectSwBackground,
                          QStringLiteral(":/img/editor/kolq_bak_insoff_efc_par_com.png"));
    // The form gives the popups no look of their own: without one they would draw nothing.
    for (CVPopup* type : {chorusType, reverbType}) {
        mixer_form::popupLook(type, "common/kolq_pdm_ll.png", "common/kolq_pdm_arw_up_l.png",
                              "common/kolq_pdm_arw_dow_l.png");
        mixer_form::categoryLook(type);
    }
    for (CVPopup* preset : {chorusPreset, reverbPreset})
        mixer_form::popupLook(preset, "common/kolq_pdm_l.png", "common/kolq_pdm_arw_up_l.png",
                              "common/kolq_pdm_arw_dow_l.png");
    appendEffectSelector(selectChorus);
    appendEffectSelector(selectReverb);
    diagram = new EffectConnection(this);
    diagram->move(kEffectConnectionPoint);

    connect(selectChorus, &QAbstractButton::pressed, this, &EffectSuperClass::effectSelectChorus);
    connect(selectReverb, &QAbstractButton::pressed, this, &EffectSuperClass::effectSelectReverb);
    const struct {
        CPopupDial_vst_rack_qx* dial;
        void (EffectConnection::*setter)(int);
    } followers[] = {
        {dialChorusSend, &EffectConnection::setSendChorus},
        {dialChorusPan, &EffectConnection::setChorusPan},
        {dialChorusReturn, &EffectConnection::setChorusReturn},
        {dialChorusSendToReverb, &EffectConnection::setChorusToReverb},
        {dialReverbSend, &EffectConnection::setSendReverb},
        {dialReverbPan, &EffectConnection::setReverbPan},
        {dialReverbReturn, &EffectConnection::setReverbReturn},
    };
    for (const auto& f : followers)
        connect(f.dial, &CDial_vst_rack_qx::memoryAPIValueChange, diagram, f.setter);
    openTypeOnCategoryClick(chorusCategory, chorusType);
    openTypeOnCategoryClick(reverbCategory, reverbType);
}

EffectSuperClass::~EffectSuperClass() = default;

void EffectSuperClass::dropVoicePartSends() {
    drop(drumEffectBackground);
    drop(dialInsChorusSend);
    drop(textInsChorusSend);
    drop(dialInsReverbSend);
    drop(textInsReverbSend);
}

// Opens popup's list as a click on its spin does; the list is opened by its own slot.
void EffectSuperClass::openTypeOnCategoryClick(CLabelDisplay_vst_rack_qx* label,
                                               CVPopup_vst_rack_qx* popup) {
    QObject::connect(label, &CLabelDisplay_vst_rack_qx::clicked, popup,
                     [popup] { QMetaObject::invokeMethod(popup, "openConfirm"); });
}

void EffectSuperClass::initialize(J5VIMemAPI_vst_rack_qx* api) {
    CPartEditor_vst_rack_qx::initialize(api);
    if (!api)
        return;
    api->MAPI_assignServer(upperRightBackground, -1, -1, -1);
    // The chorus and reverb types are named by their category, once the popups are bound.
    for (CVPopup_vst_rack_qx* popup : {chorusType, reverbType})
        MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(popup, api, 0);
}

void EffectSuperClass::setPart(int part) {
    LateUpdater late(this);
    CPartEditor_vst_rack_qx::setPart(part);
    effectSelect(selected);
    diagram->setPart(part);
}

void EffectSuperClass::restartUpdate() {
    CPartEditor_vst_rack_qx::restartUpdate();
    stackEffectParam->show();
}

void EffectSuperClass::selectChorusOrReverb(EffectSelect which, QWidget* chorusPage,
                                            QWidget* reverbPage) {
    if (which == selected)
        return;
    selected = which;
    LateUpdater late(this);
    stackEffectParam->hide();
    if (which == EffectChorus || which == EffectReverb) {
        const bool reverbShown = which == EffectReverb;
        selectChorus->setCurrentImage(reverbShown ? 0 : 1);
        selectReverb->setCurrentImage(reverbShown ? 1 : 0);
        stackEffectParam->setCurrentWidget(reverbShown ? reverbPage : chorusPage);
    }
    if (!compareOverlay()->isHidden())
        compareMode(true);
}

void EffectSuperClass::effectSelectA() {
    effectSelect(EffectInsertionA);
}

void EffectSuperClass::effectSelectB() {
    effectSelect(EffectInsertionB);
}

void EffectSuperClass::effectSelectChorus() {
    effectSelect(EffectChorus);
}

void EffectSuperClass::effectSelectReverb() {
    effectSelect(EffectReverb);
}

void EffectSuperClass::appendEffectSelector(COnOffButton_vst_rack_qx* button) {
    if (!button)
        return;
    QWidget* parent = button->parentWidget();
    if (parent && parent != this) {
        QPoint position = button->pos();
        QWidget* ancestor = parent;
        while (ancestor && ancestor != this) {
            position += ancestor->pos();
            ancestor = ancestor->parentWidget();
        }
        // A button outside the page keeps its parent.
        if (ancestor == this)
            reparentAt(button, this, position);
    }
    selectors.append(button);
}

void EffectSuperClass::selectButtonParentChange(COnOffButton_vst_rack_qx* button, QWidget* parent) {
    if (!button || !parent || !button->parentWidget() || button->parentWidget() == parent)
        return;
    reparentAt(button, parent, button->pos());
}

void EffectSuperClass::compareMode(bool on) {
    // A snapshot: the list may hold a tab twice, and each entry is moved on its own.
    const QList<COnOffButton_vst_rack_qx*> tabs = selectors;
    if (on) {
        layCompareOverlay();
        for (COnOffButton_vst_rack_qx* tab : tabs) {
            selectButtonParentChange(tab, compareOverlay());
            tab->raise();
        }
        fillCompareOverlay();
    } else {
        for (COnOffButton_vst_rack_qx* tab : tabs)
            selectButtonParentChange(tab, this);
        compareOverlay()->hide();
    }
    if (!shell())
        return;
    shell()->disableKeyEvent(this, on, QRect());
    // The tabs still switch the effect page while the rest of the page is covered.
    for (COnOffButton_vst_rack_qx* tab : tabs)
        shell()->disableKeyEvent(tab, false, QRect());
}
