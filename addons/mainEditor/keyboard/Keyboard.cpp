#include "addons/mainEditor/keyboard/Keyboard.h"

Keyboard::Keyboard(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*) : QFrame(parent) {
    resize(1014, 109);
}

void Keyboard::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void Keyboard::setPart(int) {}

void Keyboard::voiceMode(bool) {}

void Keyboard::compareMode(bool) {}

void Keyboard::saveState(KeepState& state) const {
    state = KeepState(1, midiMonitor ? '\1' : '\0');
}

void Keyboard::loadState(const KeepState& state) {
    if (!state.isEmpty())
        midiMonitor = state.at(0) == 1;
}
