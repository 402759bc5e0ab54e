/*
 * Connects the form's widgets to a VoiceMixerCore, which handles selection, compare modes, edit
 * flags and notes through forwarded calls. The category, bank, program and name slots fill their
 * labels from core.voice and then rebuild the library info text. initialize hands the memory API
 * to the core before the first refresh, and stretch switches between the wide and medium looks.
 */
#include "addons/mainEditor/mixers/voice/MixerVoiceL.h"

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

MixerVoiceL::MixerVoiceL(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow)
    : QFrame(parent), core(this, mainWindow, true, true) {
    setupUi(this);
    backgroundM->setVisible(false);
    // The form's widgets exist only after setupUi, while core is constructed before it, so the
    // rows are handed over in this second step. They go by position.
    core.build(this, VoiceMixerCore::Rows{frameMultiCommon, frameVoicePart, selectMultiL,
                                          selectMultiM, selectVoiceL, selectVoiceM,
                                          openVoiceLibrary, labelVoiceLibrary});
}

MixerVoiceL::~MixerVoiceL() = default;

// Each call also rebuilds the info text, partly from labels not yet refreshed. The text is
// complete after the last one.
void MixerVoiceL::refresh() {
    updateCategory();
    updateBank();
    updateProgramNumber();
    updateVoiceName();
}

void MixerVoiceL::updateSelect() {
    core.updateSelect();
}

void MixerVoiceL::setMultiCommon() {
    core.setMultiCommon();
}

void MixerVoiceL::setVoicePart() {
    core.setVoicePart();
}

void MixerVoiceL::multiCompareMode(bool on) {
    core.multiCompareMode(on);
}

void MixerVoiceL::voiceCompareMode(bool on) {
    core.voiceCompareMode(on);
}

void MixerVoiceL::voiceLibraryOpen(bool on) {
    core.voiceLibraryOpen(on);
}

void MixerVoiceL::partSelect() {
    core.partSelect();
}

void MixerVoiceL::updateEditFlag() {
    core.updateEditFlag();
}

void MixerVoiceL::updateVoiceEditFlag() {
    core.updateVoiceEditFlag();
}

void MixerVoiceL::updateNoteOn(bool on) {
    core.updateNoteOn(on);
}

void MixerVoiceL::setFocusSelect() {
    core.setFocusSelect();
}

void MixerVoiceL::noteStatusClear() {
    core.noteStatusClear();
}

void MixerVoiceL::updateCategory() {
    labelCategory->setText(core.voice.categoryLabel());
    updateVoiceLibraryInfo();
}

void MixerVoiceL::updateVoiceName() {
    core.voice.showVoiceName(labelVoiceName);
    updateVoiceLibraryInfo();
}

void MixerVoiceL::initialize(J5VIMemAPI_vst_rack_qx* memAPI) {
    core.initialize(memAPI);
    const bool medium = !core.isStretched();
    buttonMasterEffectM->setVisible(medium);
    masterEffectTypeM->setVisible(medium);
    // Both master effect popups are filled whatever the look, so stretch only has to change
    // visibility.
    for (CVPopup* types : {chorusType, masterEffectTypeL, masterEffectTypeM})
        MainEditorIEditorExtensions_vst_rack_qx::setEffectCategoryTypeList(types, memAPI, 0);
    refresh();
}

void MixerVoiceL::updateBank() {
    // A bank without a short name shows "---", whereas updateProgramNumber leaves the old number
    // standing when no text is available.
    labelBank->setText(core.voice.bankShortName().value_or(QStringLiteral("---")));
    updateVoiceLibraryInfo();
}

void MixerVoiceL::updateProgramNumber() {
    if (const auto text = core.voice.programText())
        labelProgramNumber->setText(*text);
    updateVoiceLibraryInfo();
}

void MixerVoiceL::updateVoiceLibraryInfo() {
    // Program and name are taken from the labels, so a slot must set its label before calling
    // this.
    core.updateVoiceLibraryInfo(labelProgramNumber->text(), labelVoiceName->text());
}

// A control added here needs the array size changed in the header too. With fewer entries than the
// size, the rest would be null and stretch would dereference them.
std::array<QWidget*, 15> MixerVoiceL::wideControls() const {
    return {
        buttonInsertionEffect, buttonChorus,      chorusType,       buttonReverb,   reverbType,
        buttonMasterEffectL,   masterEffectTypeL, sliderMultiLevel, textMultiLevel, dialReverbSend,
        dialChorusSend,        dialPan,           sliderVoiceLevel, textVoiceLevel, buttonArpeggio};
}

// The medium look puts the master effect's switch and type in the chorus pair's place.
void MixerVoiceL::stretch(bool stretched) {
    // When the core returns false, the controls keep their visibility and no repaint is requested.
    if (!core.stretch(stretched, backgroundL, backgroundM))
        return;
    buttonMasterEffectM->setVisible(!stretched);
    masterEffectTypeM->setVisible(!stretched);
    for (QWidget* control : wideControls())
        control->setVisible(stretched);
    update();
}
