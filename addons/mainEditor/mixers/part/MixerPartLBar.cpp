#include "addons/mainEditor/mixers/part/MixerPartLBar.h"

#include "addons/mainEditor/editors/base/CEditor.h"
#include "addons/mainEditor/mixers/part/MixerWindowCalls.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CLabelDisplay.h"
#include "widgets/text/CTextSlider.h"

#include <QDragEnterEvent>

MixerPartLBar::MixerPartLBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* mainWindow,
                             int x, int y)
    : QFrame(parent), window(mainWindow),
      voice(this, mainWindow, QRect(71, 10, 259, 10), true, true) {
    setupUi(this);
    voice.setHighlights(selectL, selectM);
    move(x, y);
    setAcceptDrops(true);
    connect(buttonSolo, &QAbstractButton::clicked, this, &MixerPartLBar::soloChanged);
    connect(popupOutputSelect, qOverload<int>(&QAbstractSlider::valueChanged), this,
            &MixerPartLBar::outputSelectChanged);
}

void MixerPartLBar::initialize(J5VIMemAPI_vst_rack_qx* memapi) {
    memapi->MAPI_assignServer(labelVoiceLibrary, -1, -1, -1);
    voice.createNotifiers(memapi, voice.part());
    updateEditFlag();
    updateCategory();
    updateBank();
    updateProgramNumber();
    updateVoiceName();
    voiceType = CSimpleNotifier::Create(*memapi, this, QStringLiteral("FEkVoiceCommon/kType"),
                                        voice.part(), "1updateVoiceType()");
    updateVoiceType();
}

void MixerPartLBar::refresh() {
    updateCategory();
    updateBank();
    updateProgramNumber();
    updateVoiceName();
    updateVoiceType();
}

void MixerPartLBar::setPart(int part) {
    voice.setPart(part);
    if (J5VIMemAPI_vst_rack_qx* api = voice.api())
        api->MAPI_assignServerPart(this, part);
    updateEditFlag();
    updateBank();
    showSends(popupOutputSelect->value());
}

void MixerPartLBar::showSends(int output) {
    const bool shown = voice.isStretched() && (output == kMainOutput || output == kDrumOutput);
    dialChorusSend->setVisible(shown);
    dialReverbSend->setVisible(shown);
}

void MixerPartLBar::select(bool on) {
    voice.select(on);
}

void MixerPartLBar::stretch(bool on) {
    voice.stretch(on);
    showSends(popupOutputSelect->value());
    for (QWidget* wide :
         {static_cast<QWidget*>(dialPan), static_cast<QWidget*>(sliderLevel),
          static_cast<QWidget*>(textLevel), static_cast<QWidget*>(rcvChannel),
          static_cast<QWidget*>(popupOutputSelect), static_cast<QWidget*>(buttonArpeggio)})
        wide->setVisible(on);
}

void MixerPartLBar::updateEditFlag() {
    if (const auto flag = voice.editFlag())
        emit editFlagChanged(voice.part(), *flag);
}

void MixerPartLBar::updateCategory() {
    labelCategory->setText(voice.categoryLabel());
    updateVoiceLibraryInfo();
}

void MixerPartLBar::updateBank() {
    labelBank->setText(voice.bankShortName().value_or(QStringLiteral("---")));
    updateVoiceLibraryInfo();
}

void MixerPartLBar::updateProgramNumber() {
    if (const auto text = voice.programText())
        labelProgramNumber->setText(*text);
    updateVoiceLibraryInfo();
}

void MixerPartLBar::updateVoiceName() {
    voice.showVoiceName(labelVoiceName);
    updateVoiceLibraryInfo();
}

// A drum voice's output select has one entry more ("drum"): the popup reads its parameter
// again so that its entries follow the voice type.
void MixerPartLBar::updateVoiceType() {
    if (!voiceType)
        return;
    const bool isDrum = voiceType->getValue() != 0;
    if (isDrum == drum)
        return;
    drum = isDrum;
    popupOutputSelect->process(nullptr, 0, 0);
}

void MixerPartLBar::updateVoiceLibraryInfo() {
    window->appendInfoMessageList(
        labelVoiceLibrary, voice.infoText(labelProgramNumber->text(), labelVoiceName->text()));
    labelVoiceLibrary->update();
}

void MixerPartLBar::soloChanged(bool on) {
    mixer_window::soloChange(window, voice.part(), on);
}

void MixerPartLBar::outputSelectChanged(int output) {
    showSends(output);
}

void MixerPartLBar::dragEnterEvent(QDragEnterEvent* event) {
    voice.dragEnter(event);
}

void MixerPartLBar::dragMoveEvent(QDragMoveEvent* event) {
    voice.dragMove(event);
}

void MixerPartLBar::dragLeaveEvent(QDragLeaveEvent*) {
    voice.dragLeave();
}

void MixerPartLBar::dropEvent(QDropEvent* event) {
    voice.drop(event);
}
