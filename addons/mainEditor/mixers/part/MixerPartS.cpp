/*
 * Builds a 290 x 522 frame with two push buttons and keeps the memory API pointer it is handed.
 * The slots after that have empty bodies, so calling them changes no state.
 */
#include "addons/mainEditor/mixers/part/MixerPartS.h"

#include <QPushButton>

MixerPartS::MixerPartS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*) : QFrame(parent) {
    // Both buttons are children of this frame, so Qt deletes them with it; no pointer is kept, and
    // they can be reached by object name.
    resize(290, 522);
    (new QPushButton(this))->setObjectName(QStringLiteral("buttonMuteAll"));
    (new QPushButton(this))->setObjectName(QStringLiteral("selectADhBus"));
}

void MixerPartS::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void MixerPartS::refresh() {}

void MixerPartS::setMultiCommon() {}

void MixerPartS::setPart(int) {}

void MixerPartS::multiCompareMode(bool) {}

void MixerPartS::voiceCompareMode(bool) {}

void MixerPartS::voiceLibraryOpen(int, bool) {}

void MixerPartS::multiLibraryOpen(bool) {}

void MixerPartS::stretch(bool) {}

void MixerPartS::partSelect() {}

void MixerPartS::updateEditFlag() {}

void MixerPartS::updateMultiName() {}

void MixerPartS::updateVoiceEditFlag(int, bool) {}

void MixerPartS::updateNoteOn(int, bool) {}

void MixerPartS::setFocusSelect() {}

void MixerPartS::noteStatusClear(int) {}

void MixerPartS::soloChanged() {}

void MixerPartS::multiComparePartChange() {}
