#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"

#include <QPushButton>

MixerVoiceL::MixerVoiceL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*)
    : QFrame(parent) {
    resize(805, 522);
    (new QPushButton(this))->setObjectName(QStringLiteral("selectADhBus"));
}

void MixerVoiceL::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void MixerVoiceL::setVoicePart() {}

void MixerVoiceL::setMultiCommon() {}

void MixerVoiceL::stretch(bool) {}

void MixerVoiceL::noteStatusClear() {}

void MixerVoiceL::voiceLibraryOpen(bool) {}

void MixerVoiceL::multiCompareMode(bool) {}

void MixerVoiceL::voiceCompareMode(bool) {}

void MixerVoiceL::setFocusSelect() {}

void MixerVoiceL::updateNoteOn(bool) {}

void MixerVoiceL::refresh() {}
