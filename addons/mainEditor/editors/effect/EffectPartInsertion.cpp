#include "addons/mainEditor/editors/effect/EffectPartInsertion.h"

// The form's pointers start null, so a visibility change before setupUi finds no tabs.
EffectPartInsertion::EffectPartInsertion(QWidget* parent)
    : CBgFrame_vst_rack_qx(parent, nullptr), Ui::EffectPartInsertion() {
    setupUi(this);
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
