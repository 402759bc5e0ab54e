/*
 * Places a part strip at the position its creator passes in, as a child of the given parent, which
 * therefore owns it. The slots have empty bodies and change no state.
 */
#include "addons/mainEditor/mixers/part/MixerPartSBar.h"

MixerPartSBar::MixerPartSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*, int x,
                             int y)
    : QFrame(parent) {
    move(x, y);
}

void MixerPartSBar::setPart(int) {}

void MixerPartSBar::select(bool) {}

void MixerPartSBar::stretch(bool) {}

void MixerPartSBar::updateEditFlag() {}

void MixerPartSBar::updateCategory() {}

void MixerPartSBar::updateBank() {}

void MixerPartSBar::updateProgramNumber() {}

void MixerPartSBar::updateVoiceName() {}

void MixerPartSBar::soloChanged(bool) {}
