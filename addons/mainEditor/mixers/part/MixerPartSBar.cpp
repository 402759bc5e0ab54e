#include "addons/mainEditor/mixers/part/MixerPartSBar.h"

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/mixers/part/MixerWindowCalls.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/text/CLabelDisplay.h"

#include <QDragEnterEvent>

MixerPartSBar::MixerPartSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window_,
                             int x, int y)
    : QFrame(parent), window(window_), voice(this, window_, QRect(71, 10, 94, 10), false, false) {
    setupUi(this);
    voice.setHighlights(selectOP, selectS);
    move(x, y);
    setAcceptDrops(true);
    connect(buttonSolo, &QAbstractButton::clicked, this, &MixerPartSBar::soloChanged);
}

void MixerPartSBar::initialize(J5VIMemAPI_vst_rack_qx* api) {
    voice.createNotifiers(api, voice.part());
    updateEditFlag();
    updateCategory();
    updateBank();
    updateProgramNumber();
    updateVoiceName();
}

void MixerPartSBar::refresh() {
    updateCategory();
    updateBank();
    updateProgramNumber();
    updateVoiceName();
}

void MixerPartSBar::setPart(int part) {
    voice.setPart(part);
    if (J5VIMemAPI_vst_rack_qx* api = voice.api())
        api->MAPI_assignServerPart(this, part);
    updateEditFlag();
    updateBank();
}

void MixerPartSBar::select(bool on) {
    voice.select(on);
}

void MixerPartSBar::stretch(bool on) {
    voice.stretch(on);
}

void MixerPartSBar::updateEditFlag() {
    if (const auto flag = voice.editFlag())
        emit editFlagChanged(voice.part(), *flag);
}

void MixerPartSBar::updateCategory() {
    labelCategory->setText(voice.categoryLabel());
    updateVoiceLibraryInfo();
}

void MixerPartSBar::updateBank() {
    voice.bankShortName();
    updateVoiceLibraryInfo();
}

void MixerPartSBar::updateProgramNumber() {
    if (const auto text = voice.programText())
        programText = *text;
    updateVoiceLibraryInfo();
}

void MixerPartSBar::updateVoiceName() {
    voice.showVoiceName(labelVoiceName);
    updateVoiceLibraryInfo();
}

void MixerPartSBar::updateVoiceLibraryInfo() {
    window->appendInfoMessageList(labelVoiceLibrary,
                                  voice.infoText(programText, labelVoiceName->text()));
    labelVoiceLibrary->update();
}

void MixerPartSBar::soloChanged(bool on) {
    mixer_window::soloChange(window, voice.part(), on);
}

void MixerPartSBar::dragEnterEvent(QDragEnterEvent* event) {
    voice.dragEnter(event);
}

void MixerPartSBar::dragMoveEvent(QDragMoveEvent* event) {
    voice.dragMove(event);
}

void MixerPartSBar::dragLeaveEvent(QDragLeaveEvent*) {
    voice.dragLeave();
}

void MixerPartSBar::dropEvent(QDropEvent* event) {
    voice.drop(event);
}
