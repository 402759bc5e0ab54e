/*
 * Runs the voice initialisation dialog and plays keys clicked on its drum keyboard. initialize
 * records the selected part's voice type, which picks the element or drum key panel and later the
 * MAPI call made by accept. A notifier watches that type, and buttonChanged hides Start as soon as
 * it differs from the recorded one. The note members track one sounding note at a time, so
 * terminate must run before the dialog goes away or a held note gets no note-off.
 */
#include "addons/sync/init/InitPart.h"

#include "addons/common/DialogShortcut.h"
#include "addons/sync/EditorPreferenceIds.h"
#include "addons/sync/SyncFormStyles.h"
#include "addons/sync/init/EditorSelection.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "genericeditor/IPrefsQuery.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CDrumKeyboard.h"
#include "widgets/plural/CPluralButtons.h"

#include <QApplication>
#include <QTimerEvent>

namespace {

constexpr short kReceiveChannel = 2;
constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;

int selectedPart(J5VIMemAPI_vst_rack_qx& api) {
    return static_cast<short>(EditorSelection::read(api).part);
}

} // namespace

// The switches are set before their signals are connected. Even later changes keep Start hidden
// until initialize has created the notifier, because buttonChanged requires it.
InitPart::InitPart(QWidget* parent)
    : QFrame(parent), enterGlow(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png"))) {
    setupUi(this);
    connect(btnStart, &QAbstractButton::clicked, this, &InitPart::accept);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    btnWave->setChecked(true);
    btnCommon->setChecked(true);
    btnsElement->setAllButtonOn(true);
    drumkeySelectKeyboard->allOnOff(true);
    connect(btnClear, &QAbstractButton::clicked, this, &InitPart::clearClicked);
    connect(btnAll, &QAbstractButton::clicked, this, &InitPart::allClicked);
    connect(btnCommon, &QAbstractButton::toggled, this, &InitPart::buttonChanged);
    connect(btnWave, &QAbstractButton::toggled, this, &InitPart::buttonChanged);
    connect(btnsElement, &CPluralButtons::onOffChanged, this, &InitPart::buttonChanged);
    connect(drumkeySelectKeyboard, &CKeyboard::elementOnOffChanged, this, &InitPart::buttonChanged);
    installShortcut(this, QStringLiteral("Escape"), &QWidget::close);
    installShortcut(this, QStringLiteral("Return"), &InitPart::accept);
    installShortcut(this, QStringLiteral("Enter"), &InitPart::accept);
    enterTimerId = startTimer(EnterFrameAnimation::kIntervalMs);
    connect(drumkeySelectKeyboard, &CKeyboard::keyOn, this, &InitPart::keyboardOn);
    connect(drumkeySelectKeyboard, &CKeyboard::keyOff, this, &InitPart::keyboardOff);
}

void InitPart::initialize() {
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr)
        return;
    const EditorSelection selection = EditorSelection::read(*api);
    setupBackground->setBackgroundPixmap(
        QPixmap(selection.voiceMode ? QStringLiteral(":/img/kolq_bak_voi_voi_init.png")
                                    : QStringLiteral(":/img/kolq_bak_voi_mul_init.png")));
    voiceTypeNotifier = CSimpleNotifier::Create(*api, this, QStringLiteral("FEkVoiceCommon/kType"),
                                                selectedPart(*api), nullptr);
    // A type change while the dialog is open comes in here. It does not swap the panels; it only
    // withdraws Start.
    connect(voiceTypeNotifier, &CSimpleNotifier::valueChanged, this, &InitPart::buttonChanged);
    // Must be recorded before the next two steps: drumVoice reads it to choose the panel to hide,
    // and buttonChanged compares it with the notifier's value.
    voiceType = voiceTypeNotifier->getValue();
    (drumVoice() ? static_cast<QWidget*>(elementBackground) : drumkeyBackground)->hide();
    buttonChanged();
}

void InitPart::terminate() {
    // The velocity of 0 is only a request, since noteVelocity may replace it with the fixed one.
    if (noteSounding)
        keyboardOff(soundingNote, 0);
}

void InitPart::allOnOff(bool on) {
    btnWave->setChecked(on);
    btnCommon->setChecked(on);
    btnsElement->setAllButtonOn(on);
    drumkeySelectKeyboard->allOnOff(on);
}

void InitPart::buttonChanged() {
    bool start = false;
    // Without a notifier, or once the part's type has moved away from the recorded one, start
    // stays false and accept does nothing.
    if (voiceTypeNotifier != nullptr && voiceTypeNotifier->getValue() == voiceType) {
        bool any = false;
        if (drumVoice()) {
            // Keys are asked for by note number, so the 73 keys run from 24 to 96. The loop ends
            // at the first one found on.
            for (int i = 0; i < kDrumKeys && !any; ++i)
                any = drumkeySelectKeyboard->getElementOnOffStateValue(kFirstDrumKey + i) == 1;
        } else {
            for (int i = 0; i < kElements && !any; ++i)
                any = btnsElement->isOn(i);
        }
        // The common settings alone are enough to start. The waveform switch is shown only while
        // some element or key is chosen.
        start = btnCommon->isChecked() || any;
        btnWave->setVisible(any);
    }
    btnStart->setVisible(start);
    frameEnter->setVisible(start);
}

void InitPart::accept() {
    if (!btnStart->isVisible())
        return;
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr || !NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        close();
        return;
    }
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const int part = selectedPart(*api);
    const bool wave = btnWave->isChecked();
    const bool common = btnCommon->isChecked();
    // Start is visible only while the notifier's value equals voiceType, so this branch matches
    // the panel the user has been choosing from.
    if (drumVoice()) {
        bool keys[kDrumKeys];
        for (int i = 0; i < kDrumKeys; ++i)
            keys[i] = drumkeySelectKeyboard->getElementOnOffStateValue(kFirstDrumKey + i) == 1;
        api->MAPI_voiceInitDrum(part, false, wave, common, keys);
    } else {
        bool elements[kElements];
        for (int i = 0; i < kElements; ++i)
            elements[i] = btnsElement->isOn(i);
        api->MAPI_voiceInitNormal(part, false, wave, common, elements);
    }
    QApplication::restoreOverrideCursor();
    close();
}

// Uses memapi() without a null check, so callers have to make sure of it first. The fixed velocity
// replaces note-off velocities too.
int InitPart::noteVelocity(int velocity) {
    IPrefsQuery* prefs = memapi()->MAPI_prefs();
    if (prefs != nullptr && prefs->getProperty(EditorPreferenceIds::kFixedVelocity).toInt() != 0)
        return prefs->getProperty(EditorPreferenceIds::kVelocity).toInt();
    return velocity;
}

// Puts the channel's low four bits into the status byte. A note-on for channel value 9, key 36 and
// velocity 100 goes out as 0x99, 0x24, 0x64. The memory API must exist.
void InitPart::writeNote(int status, int channel, int key, int velocity) {
    const unsigned char message[3] = {static_cast<unsigned char>(status + (channel & 0x0F)),
                                      static_cast<unsigned char>(key & 0xFF),
                                      static_cast<unsigned char>(velocity & 0xFF)};
    memapi()->MAPI_writeMIDI(message, 3);
}

void InitPart::keyboardOn(int key, int velocity) {
    // Only one note is tracked, so the previous one is ended before its key and channel are
    // overwritten.
    if (noteSounding)
        keyboardOff(soundingNote, velocity);
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr)
        return;
    const int vel = noteVelocity(velocity);
    const auto part = static_cast<short>(selectedPart(*api));
    const int channel = api->MAPI_getIndParam(EditorValues::kMultiPartParam8, kReceiveChannel, part,
                                              false, nullptr);
    writeNote(kNoteOn, channel, key, vel);
    noteSounding = true;
    // Kept for the note-off, which must reach the channel the note started on even if the part's
    // receive channel changes meanwhile.
    soundingChannel = channel;
    soundingNote = key;
}

void InitPart::keyboardOff(int key, int velocity) {
    // Ends the tracked note first when another key is released. With 36 sounding and 38 released,
    // the inner call sends the note-off for 36 and clears the flag, then 38 gets its own. The
    // inner call passes the tracked key, so it goes no deeper.
    if (noteSounding && soundingNote != key)
        keyboardOff(soundingNote, 0);
    // Without a memory API noteSounding stays as it was, since no note-off was sent.
    if (memapi() == nullptr)
        return;
    writeNote(kNoteOff, soundingChannel, key, noteVelocity(velocity));
    noteSounding = false;
}

void InitPart::saveState(KeepState& state) const {
    state.common = btnCommon->isChecked();
    state.wave = btnWave->isChecked();
    for (int i = 0; i < kElements; ++i)
        state.elements[static_cast<std::size_t>(i)] = btnsElement->isOn(i);
    for (int i = 0; i < kDrumKeys; ++i)
        state.drumKeys[static_cast<std::size_t>(i)] =
            drumkeySelectKeyboard->getElementOnOffStateValue(kFirstDrumKey + i) == 1;
}

// Switches that change here run buttonChanged through their signals. Before initialize that leaves
// Start hidden, and initialize evaluates the choices again at its end.
void InitPart::loadState(const KeepState& state) {
    btnCommon->setChecked(state.common);
    btnWave->setChecked(state.wave);
    for (int i = 0; i < kElements; ++i)
        btnsElement->setOn(state.elements[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < kDrumKeys; ++i)
        drumkeySelectKeyboard->setElementOnOff(i, state.drumKeys[static_cast<std::size_t>(i)]);
}

// Timer events that glowEnterFrame does not take as its own go on to QFrame.
void InitPart::timerEvent(QTimerEvent* event) {
    if (!glowEnterFrame(event, enterTimerId, enterGlow, frameEnter))
        QFrame::timerEvent(event);
}
