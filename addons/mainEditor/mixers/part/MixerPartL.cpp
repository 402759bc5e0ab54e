#include "addons/mainEditor/mixers/part/MixerPartL.h"

#include <QPushButton>

MixerPartL::MixerPartL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*) : QFrame(parent) {
    resize(805, 522);
    (new QPushButton(this))->setObjectName(QStringLiteral("buttonMuteAll"));
    (new QPushButton(this))->setObjectName(QStringLiteral("selectADhBus"));
}

void MixerPartL::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void MixerPartL::refresh() {}

void MixerPartL::setMultiCommon() {}

void MixerPartL::setPart(int) {}

void MixerPartL::multiCompareMode(bool) {}

void MixerPartL::voiceCompareMode(bool) {}

void MixerPartL::voiceLibraryOpen(int, bool) {}

void MixerPartL::multiLibraryOpen(bool) {}

void MixerPartL::stretch(bool) {}

void MixerPartL::partSelect() {}

void MixerPartL::updateEditFlag() {}

void MixerPartL::updateMultiName() {}

void MixerPartL::updateVoiceEditFlag(int, bool) {}

void MixerPartL::updateNoteOn(int, bool) {}

void MixerPartL::setFocusSelect() {}

void MixerPartL::noteStatusClear(int) {}

void MixerPartL::soloChanged() {}

void MixerPartL::multiComparePartChange() {}
