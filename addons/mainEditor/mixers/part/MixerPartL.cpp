/*
 * Runs the large part mixer by passing most slots straight to the shared core and keeping here
 * what depends on this form, above all which controls belong to which layout. The constructor
 * builds the form and then lets the core build on it, initialize hands over the memory API and
 * fills effect type lists, and stretch switches between the wide and medium layouts. The layout
 * flag lives in the core, and visibility here has to follow it.
 */
#include "addons/mainEditor/mixers/part/MixerPartL.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

MixerPartL::MixerPartL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow)
    : QFrame(parent), core(this, mainWindow, true) {
    // setupUi assigns the control pointers that the lines below and core.build use, so it has to
    // run first. Hiding the medium pictures leaves the wide ones in view.
    setupUi(this);
    backgroundM->setVisible(false);
    selectM->setVisible(false);
    openMultiLibrary->setVisible(false);
    core.build({mixerPartSelectGroup, frameMultiCommon, selectL, selectM, labelMultiName,
                labelMultiLibrary, buttonsMute, 3});
}

MixerPartL::~MixerPartL() = default;

// The level fader belongs in this list because it starts at x 716, while the medium highlight of
// the strip is only 489 pixels wide.
std::array<QWidget*, 9> MixerPartL::wideControls() const {
    return {buttonInsertionEffect, buttonChorus,      chorusType,  buttonReverb, reverbType,
            buttonMasterEffectL,   masterEffectTypeL, sliderLevel, textLevel};
}

void MixerPartL::initialize(J5VIMemAPI_vst_rack_qx* memapi) {
    core.initialize(memapi);
    // The medium pair shares its place with the chorus pair, so it may show only while the layout
    // is not wide.
    buttonMasterEffectM->setVisible(!core.stretched);
    masterEffectTypeM->setVisible(!core.stretched);
    for (CVPopup* popup : {chorusType, masterEffectTypeL, masterEffectTypeM})
        MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(popup, memapi, 0);
    core.initializeStripsAndNotifiers();
}

void MixerPartL::refresh() {
    core.refresh();
}

void MixerPartL::setMultiCommon() {
    core.setMultiCommon();
}

void MixerPartL::setPart(int part) {
    core.setPart(part);
}

void MixerPartL::multiCompareMode(bool on) {
    core.multiCompareMode(on);
}

void MixerPartL::voiceCompareMode(bool on) {
    core.voiceCompareMode(on);
}

void MixerPartL::voiceLibraryOpen(int part, bool on) {
    core.voiceLibraryOpen(part, on);
}

void MixerPartL::multiLibraryOpen(bool on) {
    core.multiLibraryOpen(openMultiLibrary, on);
}

void MixerPartL::stretch(bool stretched) {
    // Returning early is sound only while the flag matches what is on screen, so visibility and
    // flag must change together.
    if (stretched == core.stretched)
        return;
    core.stretched = stretched;
    backgroundL->setVisible(stretched);
    backgroundM->setVisible(!stretched);
    core.swapCommonHighlight();
    // The medium layout keeps the master EQ and puts the master effect in the chorus's place.
    buttonMasterEffectM->setVisible(!stretched);
    masterEffectTypeM->setVisible(!stretched);
    for (QWidget* wide : wideControls())
        wide->setVisible(stretched);
    for (MixerPartLBar* strip : core.strips)
        strip->stretch(stretched);
    update();
}

void MixerPartL::partSelect() {
    core.partSelect();
}

void MixerPartL::updateEditFlag() {
    core.updateEditFlag();
}

void MixerPartL::updateMultiName() {
    core.updateMultiName();
}

void MixerPartL::updateVoiceEditFlag(int part, bool flag) {
    core.updateVoiceEditFlag(part, flag);
}

void MixerPartL::updateNoteOn(int part, bool on) {
    core.updateNoteOn(part, on);
}

void MixerPartL::setFocusSelect() {
    core.setFocusSelect();
}

void MixerPartL::noteStatusClear(int part) {
    core.noteStatusClear(part);
}

void MixerPartL::soloChanged() {
    core.soloChanged();
}

void MixerPartL::multiComparePartChange() {
    core.multiComparePartChange();
}
