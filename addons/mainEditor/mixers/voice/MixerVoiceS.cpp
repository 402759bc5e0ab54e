#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"

#include <QPushButton>

MixerVoiceS::MixerVoiceS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*)
    : QFrame(parent) {
    resize(290, 522);
    (new QPushButton(this))->setObjectName(QStringLiteral("selectADhBus"));
}

void MixerVoiceS::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void MixerVoiceS::setVoicePart() {}

void MixerVoiceS::setMultiCommon() {}

void MixerVoiceS::stretch(bool) {}

void MixerVoiceS::noteStatusClear() {}

void MixerVoiceS::voiceLibraryOpen(bool) {}

void MixerVoiceS::multiCompareMode(bool) {}

void MixerVoiceS::voiceCompareMode(bool) {}

void MixerVoiceS::setFocusSelect() {}

void MixerVoiceS::updateNoteOn(bool) {}

void MixerVoiceS::refresh() {}
