#include "addons/mainEditor/editors/effect/EffectElementOutDrum.h"

#include "addons/mainEditor/editors/base/FollowingCaption.h"

EffectElementOutDrum::EffectElementOutDrum(QWidget* parent)
    : CBgFrame_vst_rack_qx(parent, nullptr) {
    setupUi(this);
    showFollowingCaptions(this, QStringLiteral(":/img/editor/kolq_bak_efc_out_drum.png"));
    arrowImages.show(btnElementOutA, btnElementOutB, btnElementOutThru, false);
}

void EffectElementOutDrum::setElementSw(bool on) {
    if (switchedOn == on)
        return;
    switchedOn = on;
    arrowImages.show(btnElementOutA, btnElementOutB, btnElementOutThru, on);
}

void EffectElementOutDrum::setEffectSendVisible(bool visible) {
    for (QWidget* send :
         {static_cast<QWidget*>(dialChorusSend), static_cast<QWidget*>(textChorusSend),
          static_cast<QWidget*>(dialReverbSend), static_cast<QWidget*>(textReverbSend)})
        send->setVisible(visible);
}
