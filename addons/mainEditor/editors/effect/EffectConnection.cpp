#include "addons/mainEditor/editors/effect/EffectConnection.h"

EffectConnection::EffectConnection(QWidget* parent) : CBgFrame_vst_rack_qx(parent, nullptr) {}

void EffectConnection::setLevel(int& level, int value) {
    // A level outside the seven-bit range would pick a knob frame that does not exist.
    if (value < 0 || value > kMaxLevel)
        return;
    level = value;
    refreshPicture();
}

void EffectConnection::setSendChorus(int value) {
    setLevel(chorusSend, value);
}

void EffectConnection::setSendReverb(int value) {
    setLevel(reverbSend, value);
}

void EffectConnection::setChorusReturn(int value) {
    setLevel(chorusReturnLevel, value);
}

void EffectConnection::setChorusPan(int value) {
    setLevel(chorusPanValue, value);
}

void EffectConnection::setChorusToReverb(int value) {
    setLevel(chorusToReverbLevel, value);
}

void EffectConnection::setReverbReturn(int value) {
    setLevel(reverbReturnLevel, value);
}

void EffectConnection::setReverbPan(int value) {
    setLevel(reverbPanValue, value);
}

void EffectConnection::setDrumKeySendChorus(int value) {
    setLevel(drumKeyChorus, value);
}

void EffectConnection::setDrumKeySendReverb(int value) {
    setLevel(drumKeyReverb, value);
}

void EffectConnection::setEffectConnection(int type) {
    connectionType = type;
    refreshPicture();
}

void EffectConnection::setPart(int part) {
    currentPart = part;
    refreshPicture();
}

void EffectConnection::refreshPicture() {
    updateErasePixmap();
    update();
}
