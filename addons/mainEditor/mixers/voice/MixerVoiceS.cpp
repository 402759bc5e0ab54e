/*
 * Joins the small mixer's form to the shared core. Selection, compare masks, lamps and the look
 * are passed on to the core, while the voice's texts are written to this form's labels here. The
 * core in turn calls back into this class: its buttons trigger partSelect, and its edit-flag
 * notifiers name slots of this class as text, so those slots must keep their names.
 */
#include "addons/mainEditor/mixers/voice/MixerVoiceS.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

// The two false values ask for a single category name and the narrow look at first. The form must
// be set up before build, which stores the row widgets and hides some of them.
MixerVoiceS::MixerVoiceS(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow)
    : QFrame(parent), core(this, mainWindow, false, false) {
    setupUi(this);
    // The core gets the backgrounds only in stretch, so the wide one is hidden here to agree with
    // the narrow start.
    backgroundOP->setVisible(false);
    core.build(this, VoiceMixerCore::Rows{frameMultiCommon, frameVoicePart, selectMultiOP,
                                          selectMultiS, selectVoiceOP, selectVoiceS,
                                          openVoiceLibrary, labelVoiceLibrary});
}

MixerVoiceS::~MixerVoiceS() = default;

// Each step also renews the information line, which may still hold an old program or name until
// the last step has run.
void MixerVoiceS::refresh() {
    updateCategory();
    updateBank();
    updateProgramNumber();
    updateVoiceName();
}

void MixerVoiceS::updateSelect() {
    core.updateSelect();
}

void MixerVoiceS::setMultiCommon() {
    core.setMultiCommon();
}

void MixerVoiceS::setVoicePart() {
    core.setVoicePart();
}

void MixerVoiceS::multiCompareMode(bool on) {
    core.multiCompareMode(on);
}

void MixerVoiceS::voiceCompareMode(bool on) {
    core.voiceCompareMode(on);
}

void MixerVoiceS::voiceLibraryOpen(bool on) {
    core.voiceLibraryOpen(on);
}

void MixerVoiceS::partSelect() {
    core.partSelect();
}

void MixerVoiceS::updateEditFlag() {
    core.updateEditFlag();
}

void MixerVoiceS::updateVoiceEditFlag() {
    core.updateVoiceEditFlag();
}

void MixerVoiceS::updateNoteOn(bool on) {
    core.updateNoteOn(on);
}

void MixerVoiceS::setFocusSelect() {
    core.setFocusSelect();
}

void MixerVoiceS::noteStatusClear() {
    core.noteStatusClear();
}

void MixerVoiceS::updateCategory() {
    labelCategory->setText(core.voice.categoryLabel());
    updateVoiceLibraryInfo();
}

void MixerVoiceS::updateVoiceName() {
    core.voice.showVoiceName(labelVoiceName);
    updateVoiceLibraryInfo();
}

void MixerVoiceS::initialize(J5VIMemAPI_vst_rack_qx* memAPI) {
    core.initialize(memAPI);
    refresh();
}

// The small mixer names the bank only in the information line.
void MixerVoiceS::updateBank() {
    core.voice.bankShortName();
    updateVoiceLibraryInfo();
}

void MixerVoiceS::updateProgramNumber() {
    // Without a new text the last one stays, so the information line keeps its program number.
    if (const auto text = core.voice.programText())
        programText = *text;
    updateVoiceLibraryInfo();
}

// The name is read back from the label, so the label has to be set before this runs.
void MixerVoiceS::updateVoiceLibraryInfo() {
    core.updateVoiceLibraryInfo(programText, labelVoiceName->text());
}

// Asking for the look already shown changes nothing and causes no repaint.
void MixerVoiceS::stretch(bool stretched) {
    if (core.stretch(stretched, backgroundOP, backgroundS))
        update();
}
