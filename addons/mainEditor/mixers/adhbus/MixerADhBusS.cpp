#include "addons/mainEditor/mixers/adhbus/MixerADhBusS.h"

#include <QPushButton>

MixerADhBusS::MixerADhBusS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*)
    : QFrame(parent) {
    resize(290, 522);
    (new QPushButton(this))->setObjectName(QStringLiteral("selectPart"));
}

void MixerADhBusS::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void MixerADhBusS::setMultiCommon() {}

void MixerADhBusS::setPart(int) {}

void MixerADhBusS::voiceMode(bool) {}

void MixerADhBusS::multiCompareMode(bool) {}

void MixerADhBusS::stretch(bool) {}

void MixerADhBusS::partSelect() {}

void MixerADhBusS::updateEditFlag() {}

void MixerADhBusS::setFocusSelect() {}
