#include "addons/mainEditor/mixers/part/MixerPartS.h"

MixerPartS::MixerPartS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window)
    : QFrame(parent), core(this, window, false) {
    setupUi(this);
    backgroundOP->setVisible(false);
    selectOP->setVisible(false);
    openMultiLibrary->setVisible(false);
    core.build({mixerPartSelectGroup, frameMultiCommon, selectOP, selectS, labelMultiName,
                labelMultiLibrary, buttonsMute, 2});
}

MixerPartS::~MixerPartS() = default;

void MixerPartS::initialize(J5VIMemAPI_vst_rack_qx* api) {
    core.initialize(api);
    core.initializeStripsAndNotifiers();
}

void MixerPartS::refresh() {
    core.refresh();
}

void MixerPartS::setMultiCommon() {
    core.setMultiCommon();
}

void MixerPartS::setPart(int part) {
    core.setPart(part);
}

void MixerPartS::multiCompareMode(bool on) {
    core.multiCompareMode(on);
}

void MixerPartS::voiceCompareMode(bool on) {
    core.voiceCompareMode(on);
}

void MixerPartS::voiceLibraryOpen(int part, bool on) {
    core.voiceLibraryOpen(part, on);
}

void MixerPartS::multiLibraryOpen(bool on) {
    core.multiLibraryOpen(openMultiLibrary, on);
}

void MixerPartS::stretch(bool stretched) {
    if (stretched == core.stretched)
        return;
    core.stretched = stretched;
    backgroundOP->setVisible(stretched);
    backgroundS->setVisible(!stretched);
    core.swapCommonHighlight();
    for (MixerPartSBar* strip : core.strips)
        strip->stretch(stretched);
    update();
}

void MixerPartS::partSelect() {
    core.partSelect();
}

void MixerPartS::updateEditFlag() {
    core.updateEditFlag();
}

void MixerPartS::updateMultiName() {
    core.updateMultiName();
}

void MixerPartS::updateVoiceEditFlag(int part, bool flag) {
    core.updateVoiceEditFlag(part, flag);
}

void MixerPartS::updateNoteOn(int part, bool on) {
    core.updateNoteOn(part, on);
}

void MixerPartS::setFocusSelect() {
    core.setFocusSelect();
}

void MixerPartS::noteStatusClear(int part) {
    core.noteStatusClear(part);
}

void MixerPartS::soloChanged() {
    core.soloChanged();
}

void MixerPartS::multiComparePartChange() {
    core.multiComparePartChange();
}
