#include "addons/mainEditor/editors/effect/EffectPartInsertion.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"
#include "addons/mainEditor/mixers/part/MixerFormParts.h"
#include "widgets/popups/CVPopup.h"

// The form's pointers start null, so a visibility change before setupUi finds no tabs.
EffectPartInsertion::EffectPartInsertion(QWidget* parent)
    : CBgFrame_vst_rack_qx(parent, nullptr), Ui::EffectPartInsertion() {
    setupUi(this);
    // The form gives the popups no look of their own: without one they would draw nothing.
    for (CVPopup* type : {insertionEffectAType, insertionEffectBType}) {
        mixer_form::popupLook(type, "common/kolq_pdm_ll.png", "common/kolq_pdm_arw_up_l.png",
                              "common/kolq_pdm_arw_dow_l.png", "common/kolq_nsw_incdec.png");
        mixer_form::categoryLook(type);
    }
    for (CVPopup* preset : {insertionEffectAPreset, insertionEffectBPreset})
        mixer_form::popupLook(preset, "common/kolq_pdm_l.png", "common/kolq_pdm_arw_up_l.png",
                              "common/kolq_pdm_arw_dow_l.png", "common/kolq_nsw_incdec.png");
    mixer_form::popupLook(insertionEffectConnectType, "common/kolq_pdm_m.png",
                          "common/kolq_pdm_arw_up_m.png", "common/kolq_pdm_arw_dow_m.png");
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_ins_efc_par_com.png"));
}

void EffectPartInsertion::setVisible(bool visible) {
    CBgFrame_vst_rack_qx::setVisible(visible);
    if (!selectInsertionEffectA || !selectInsertionEffectB)
        return;
    selectInsertionEffectA->setVisible(visible);
    selectInsertionEffectB->setVisible(visible);
    if (visible) {
        selectInsertionEffectA->raise();
        selectInsertionEffectB->raise();
    }
}
