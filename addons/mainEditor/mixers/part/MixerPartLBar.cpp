/*
 * Creates a strip as a child frame of the given parent and moves it to x and y, which are
 * coordinates inside that parent and not on the screen.
 */
#include "addons/mainEditor/mixers/part/MixerPartLBar.h"

MixerPartLBar::MixerPartLBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*, int x,
                             int y)
    : QFrame(parent) {
    move(x, y);
}

void MixerPartLBar::setPart(int) {}

void MixerPartLBar::select(bool) {}

void MixerPartLBar::stretch(bool) {}

void MixerPartLBar::updateEditFlag() {}

void MixerPartLBar::updateCategory() {}

void MixerPartLBar::updateBank() {}

void MixerPartLBar::updateProgramNumber() {}

void MixerPartLBar::updateVoiceName() {}

void MixerPartLBar::updateVoiceType() {}

void MixerPartLBar::soloChanged(bool) {}

void MixerPartLBar::outputSelectChanged(int) {}
