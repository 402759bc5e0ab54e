#include "addons/mainEditor/mixers/adhbus/MixerADhBusL.h"

#include <QPushButton>

MixerADhBusL::MixerADhBusL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*)
    : CBgFrame_vst_rack_qx(parent, nullptr) {
    resize(805, 522);
    (new QPushButton(this))->setObjectName(QStringLiteral("selectPart"));
}

void MixerADhBusL::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void MixerADhBusL::setMultiCommon() {}

void MixerADhBusL::setPart(int) {}

void MixerADhBusL::voiceMode(bool) {}

void MixerADhBusL::multiCompareMode(bool) {}

void MixerADhBusL::stretch(bool) {}

void MixerADhBusL::partSelect() {}

void MixerADhBusL::updateEditFlag() {}

void MixerADhBusL::setFocusSelect() {}
