/*
 * Takes one synchronisation from its request to its end. Button, keys, console signal and restart
 * timer all lead to startSync, which stores the panel's choices, copies them into the manager's
 * switches and either runs the manager or opens a question that answerSendQuestion carries on
 * from. The manager's signals then move the bar, and the end of a run turns the panel's rows back.
 * The member state decides what updateGUI shows and what Escape does, so a change of it is
 * followed by updateGUI. A start needs initialize first, and the destructor needs the console
 * object that terminate keeps.
 */
#include "addons/sync/syncdialog/SyncDialog.h"

#include "addons/common/DialogShortcut.h"
#include "addons/sync/SetupUpper.h"
#include "addons/sync/TransferLook.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/syncdialog/SendQuestion.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/memapi/UserPreferences.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/sync/CAutoSyncManager.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <QCloseEvent>
#include <QTimer>
#include <QTimerEvent>

namespace {

const QPoint kBarPoint(220, 426);
const QPoint kSetupUpperMovePoint(225, 81);
// The last number is the alpha: 128 of 255, so about half of the panel's colours show through the
// guard.
const QColor kGuardColor(4, 92, 129, 128);

const char* const CURRENT_SYSTEM = "Global";
const char* const CURRENT_VOICE = "Current Voice";
const char* const CURRENT_MIX = "Current Mix";
const char* const VOICE = "Voice";

} // namespace

SyncDialog::SyncDialog(QWidget* parent)
    : QFrame(parent), enterGlow(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png"))) {
    setupUi(this);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    // The size comes from setupUi, so the form must be built first.
    QPixmap guard(guiGurad->size());
    guard.fill(kGuardColor);
    guiGurad->setBackgroundPixmap(guard);
    syncBar = new SyncBar(this, SyncBar::TypeSync);
    syncBar->move(kBarPoint);
    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnStart, &QAbstractButton::clicked, this, &SyncDialog_vst_rack_qx::startSync);
    connect(btnStop, &QAbstractButton::clicked, this, &SyncDialog_vst_rack_qx::abortSync);
    installShortcut(this, QStringLiteral("Escape"), &SyncDialog_vst_rack_qx::closeWindow);
    // Recorded together with the shortcut above: updateGUI compares against it and replaces the
    // shortcut only when the two differ.
    escapeSlot = &SyncDialog_vst_rack_qx::closeWindow;
    installShortcut(this, QStringLiteral("Return"), &SyncDialog_vst_rack_qx::startSync);
    installShortcut(this, QStringLiteral("Enter"), &SyncDialog_vst_rack_qx::startSync);
    enterTimerId = startTimer(EnterFrameAnimation::kIntervalMs);
    closeTimer.setSingleShot(true);
    closeTimer.setInterval(kCloseDelayMs);
    connect(&closeTimer, &QTimer::timeout, this, &SyncDialog_vst_rack_qx::closeWindow);
    // Even 1 ms sends the restart through the event loop, so startSync runs after the code that
    // asked for the restart has returned.
    restartTimer.setSingleShot(true);
    restartTimer.setInterval(kRestartDelayMs);
    connect(&restartTimer, &QTimer::timeout, this, &SyncDialog_vst_rack_qx::startSync);
}

SyncDialog::~SyncDialog() {
    // The console's object outlives the window: the timer runs on it.
    if (consoleObject != nullptr) {
        auto* reopen = new QTimer(consoleObject);
        reopen->setObjectName(QStringLiteral("syncDialogReopen"));
        reopen->setSingleShot(true);
        reopen->setInterval(kReopenDelayMs);
        connect(reopen, &QTimer::timeout, consoleObject, &J5VQObject::callOffPreventOpenSyncDialog);
        // The timer belongs to the console's object, not to this window, and would pile up there
        // with each window if it did not delete itself after firing.
        connect(reopen, &QTimer::timeout, reopen, &QObject::deleteLater);
        reopen->start();
    }
}

void SyncDialog_vst_rack_qx::initialize() {
    J5VIMemAPI_vst_rack_qx* api = memapi();
    // Returning here leaves setupUpper and autoSyncManager null, and startSync then refuses to
    // start.
    if (api == nullptr || !NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    autoSyncManager = api->MAPI_getAutoSyncManager();
    setupUpper = new SetupUpper(this, api);
    setupUpper->move(kSetupUpperMovePoint);
    connect(setupUpper, &SetupUpper::updatePortEnable, this, &SyncDialog_vst_rack_qx::updateGUI);
    connect(setupUpper, &SetupUpper::restoredPreferencesLoaded, this,
            &SyncDialog_vst_rack_qx::keepRowsTurned);
    guiGurad->setParent(setupUpper);
    // Once the panel is the parent, positions count from its corner: 0, 0 covers it where the form
    // had used 225, 81.
    guiGurad->setGeometry(0, 0, setupUpper->width(), setupUpper->height());
    guiGurad->raise();
    setupUpper->loadPrefsFromMemAPI();
    setupUpper->show();
    updateGUI();
    syncBar->setPercent(0);
    // Connected last, so that a start request from the console finds the panel loaded.
    if (J5VQObject* console = api->qself()) {
        connect(console, &J5VQObject::syncDialogStart, this, &SyncDialog_vst_rack_qx::startSync);
        connect(console, &J5VQObject::syncDialogRestart, this,
                &SyncDialog_vst_rack_qx::restartSync);
    }
}

void SyncDialog_vst_rack_qx::followManager(bool on) {
    if (!on) {
        for (QMetaObject::Connection& connection : managerConnections)
            disconnect(connection);
        // Empty handles test false, which lets the next call with true connect again.
        managerConnections = {};
        return;
    }
    // The first handle speaks for all four, since they are set and cleared together. Connecting a
    // second time would deliver each report twice.
    if (autoSyncManager == nullptr || managerConnections[0])
        return;
    managerConnections = {
        connect(autoSyncManager, &CSyncManager::syncNext, this, &SyncDialog_vst_rack_qx::setNext),
        connect(autoSyncManager, &CSyncManager::syncProgress, this,
                &SyncDialog_vst_rack_qx::setProgress),
        connect(autoSyncManager, &CSyncManager::syncError, this, &SyncDialog_vst_rack_qx::setError),
        connect(autoSyncManager, &CSyncManager::syncAbort, this, &SyncDialog_vst_rack_qx::endSync),
    };
}

void SyncDialog_vst_rack_qx::startSync() {
    // The Return and Enter shortcuts come here too, whatever the button shows, so its visibility
    // is checked here. An open question also blocks a second start.
    if (!btnStart->isVisible() || sendQuestion)
        return;
    if (setupUpper == nullptr || !setupUpper->portEnable || state == Running)
        return;
    // A restart reads and stores the panel's own choices.
    turnRowsBack();
    // A start refused further down leaves Ready behind, not a RestartPending that would keep
    // endSync from closing the window.
    state = Ready;
    updateGUI();
    if (!setupUpper->savePrefsToMemAPI())
        return;
    // Without a manager nothing could run, and nothing could stop it: a refused start.
    if (autoSyncManager == nullptr)
        return;
    // Connected before the manager starts, so that reports sent from within its start are not
    // lost.
    followManager(true);
    takePanelsChoices();
    J5VIMemAPI_vst_rack_qx* api = memapi();
    // The report is worked out from the manager, so takePanelsChoices must have filled its
    // switches before this.
    const SyncConsent::Report report =
        api != nullptr ? api->consentReport(*autoSyncManager) : SyncConsent::Report();
    if (report.toConfirm.none()) {
        runManager();
        return;
    }
    askToSend({QStringLiteral("Auto Sync"), report, false});
}

// Callers check autoSyncManager and setupUpper for null first. Each switch gets a direction and an
// on/off flag: with btnMasterPC and btnMaster both checked, the global switch becomes
// SyncDirection_FromDevice and true.
void SyncDialog_vst_rack_qx::takePanelsChoices() {
    const auto direction = [](CRadioButton* fromInstrument) {
        return fromInstrument->isChecked() ? J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice
                                           : J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice;
    };
    autoSyncManager->syncSwitch(CSyncManager::kSwitchGlobal) = {direction(setupUpper->btnMasterPC),
                                                                setupUpper->btnMaster->isChecked()};
    autoSyncManager->syncSwitch(CSyncManager::kSwitchCurrent) = {
        direction(setupUpper->btnCurrentPC), setupUpper->btnCurrent->isChecked()};
    autoSyncManager->syncSwitch(CSyncManager::kSwitchAllUserVoices) = {
        direction(setupUpper->btnVoicePC), setupUpper->btnVoice->isChecked()};
    autoSyncManager->setDeviceNumber(setupUpper->lstDeviceNumber->value());
}

void SyncDialog_vst_rack_qx::keepRowsTurned() {
    if (!rowsTurned)
        return;
    // Cleared so that the call below does not return early. It then records the restored rows as
    // the panel's own; otherwise turnRowsBack would put the rows from before the restore over
    // them.
    rowsTurned = false;
    turnRowsFromTheInstrument();
}

void SyncDialog_vst_rack_qx::askToSend(const SendQuestion::Subject& subject) {
    // Kept in a member because the answer comes later, when it is compared with what the editor
    // holds by then.
    asked = subject;
    sendQuestion = SendQuestion::ask(
        asked, this, [this](SendQuestion::Answer answer) { answerSendQuestion(answer); });
}

void SyncDialog_vst_rack_qx::answerSendQuestion(SendQuestion::Answer answer) {
    // Cleared first, as startSync refuses while a question is set.
    sendQuestion = nullptr;
    if (autoSyncManager == nullptr || answer == SendQuestion::Answer::Cancel) {
        // Cancelled: the ready look, whatever start or restart asked.
        state = Ready;
        updateGUI();
        return;
    }
    // Host calls and the instrument's messages still come while the question is open: a state
    // the host restored may have brought other rows, which the panel shows now.
    if (setupUpper != nullptr)
        takePanelsChoices();
    if (answer == SendQuestion::Answer::Send) {
        J5VIMemAPI_vst_rack_qx* api = memapi();
        // Only the report is taken anew. If sendAllows refuses, askToSend stores this newer
        // subject in asked, so the next answer is measured against the latest wording, and this
        // can repeat as long as things change.
        SendQuestion::Subject now = asked;
        now.report = api != nullptr ? api->consentReport(*autoSyncManager) : SyncConsent::Report();
        if (!SendQuestion::sendAllows(asked, now)) {
            now.askedAgain = true;
            askToSend(now);
            return;
        }
    }
    if (answer == SendQuestion::Answer::ReceiveInstead) {
        // Only the direction changes: a switch of to-device and on becomes from-device and on, and
        // one that is off stays off. This must follow takePanelsChoices, which would write the
        // panel's directions back.
        for (CSyncManager::SwitchIndex group :
             {CSyncManager::kSwitchGlobal, CSyncManager::kSwitchCurrent,
              CSyncManager::kSwitchAllUserVoices})
            autoSyncManager->syncSwitch(group).direction =
                J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice;
        turnRowsFromTheInstrument();
    }
    runManager();
    // When the manager refuses to start, no report will come to turn the rows back, so it is done
    // here. After a plain Send this does nothing.
    if (state != Running)
        turnRowsBack();
}

namespace {

// A row's radio buttons: from the instrument (PC) and to it (QX).
struct RowRadios {
    CRadioButton* fromInstrument;
    CRadioButton* toInstrument;
};

// The order here is the index into rowsFromInstrument, so turning and turning back must both use
// this list.
std::array<RowRadios, 3> rowsOf(SetupUpper& panel) {
    return {{{panel.btnMasterPC, panel.btnMasterQX},
             {panel.btnCurrentPC, panel.btnCurrentQX},
             {panel.btnVoicePC, panel.btnVoiceQX}}};
}

// As the row's own toggle does: a click on the other radio, which redraws the row.
void choose(CRadioButton* radio) {
    if (!radio->isChecked())
        radio->click();
}

} // namespace

void SyncDialog_vst_rack_qx::turnRowsFromTheInstrument() {
    // A second turn would record the turned rows as the panel's own and lose the real ones.
    if (setupUpper == nullptr || rowsTurned)
        return;
    const std::array<RowRadios, 3> rows = rowsOf(*setupUpper);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Read before the click changes it. Rows set to, from, to are kept as false, true, false;
        // turnRowsBack then clicks the first and third back and leaves the second alone.
        rowsFromInstrument[row] = rows[row].fromInstrument->isChecked();
        choose(rows[row].fromInstrument);
    }
    rowsTurned = true;
}

void SyncDialog_vst_rack_qx::turnRowsBack() {
    // Does nothing unless the rows are turned, so every end of a run can call it without knowing
    // how the run began.
    if (setupUpper == nullptr || !rowsTurned)
        return;
    rowsTurned = false;
    const std::array<RowRadios, 3> rows = rowsOf(*setupUpper);
    for (std::size_t row = 0; row < rows.size(); ++row)
        choose(rowsFromInstrument[row] ? rows[row].fromInstrument : rows[row].toInstrument);
}

void SyncDialog_vst_rack_qx::runManager() {
    // A refusal leaves state as it was, which is how answerSendQuestion notices it. The caller
    // must have checked the manager for null.
    if (!autoSyncManager->start())
        return;
    state = Running;
    updateGUI();
}

void SyncDialog_vst_rack_qx::setNext(CSyncManager::SyncFeature feature,
                                     J5VEditorMidi_vst_rack_qx::SyncDirection) {
    // Stays empty for a feature not listed below, which clears the bar's extra text.
    const char* name = "";
    switch (feature) {
    case CSyncManager::SyncFeature_GlobalBulk:
    case CSyncManager::SyncFeature_GlobalParam:
        name = CURRENT_SYSTEM;
        break;
    case CSyncManager::SyncFeature_CurrentBulk:
    case CSyncManager::SyncFeature_CurrentSelect: {
        J5VIMemAPI_vst_rack_qx* api = memapi();
        const int mode = api != nullptr
                             ? api->MAPI_getIndParam(EditorValues::kEditorState,
                                                     EditorValues::kMode, 0, false, nullptr)
                             : 0;
        // Without a memory API the mode counts as 0 and the text is "Current Voice".
        name = mode != 0 ? CURRENT_MIX : CURRENT_VOICE;
        break;
    }
    case CSyncManager::SyncFeature_AllUserVoices:
        name = VOICE;
        break;
    default:
        break;
    }
    syncBar->setAdditionalMessage(QLatin1String(name));
}

void SyncDialog_vst_rack_qx::setProgress(int percent) {
    // A late report after an abort would otherwise overwrite the 0 that abortSync put in the bar.
    if (state == Running)
        syncBar->setPercent(percent);
}

void SyncDialog_vst_rack_qx::setError(Bulk::Error error) {
    // The error stays on the bar after the stop, because updateGUI clears it only on entering
    // Running.
    syncBar->setError(error);
    turnRowsBack();
    state = Stopped;
    updateGUI();
    followManager(false);
}

void SyncDialog_vst_rack_qx::endSync(int percent) {
    // Aborted and failed runs end below 100: abortSync and setError have handled them.
    if (percent < 100)
        return;
    syncBar->setPercent(percent);
    turnRowsBack();
    // A restart is already waiting: marking the run Completed would start the closing timer as
    // well.
    if (state == RestartPending)
        return;
    state = Completed;
    updateGUI();
    closeTimer.start();
}

void SyncDialog_vst_rack_qx::abortSync() {
    if (autoSyncManager != nullptr) {
        autoSyncManager->abort();
        autoSyncManager->endSyncAbort(false);
    }
    // Tested before state changes. Escape also leads here once a run is Completed, and the bar
    // then keeps its 100.
    if (state == Running)
        syncBar->setPercent(0);
    turnRowsBack();
    state = Stopped;
    updateGUI();
    followManager(false);
}

void SyncDialog_vst_rack_qx::restartSync() {
    // Leaving Running is what lets the timer's startSync through. A second request within the 1 ms
    // only restarts the timer, so one start follows.
    state = RestartPending;
    updateGUI();
    restartTimer.start();
}

void SyncDialog_vst_rack_qx::updateGUI() {
    void (SyncDialog_vst_rack_qx::*escape)() = &SyncDialog_vst_rack_qx::closeWindow;
    const sync_form::TransferControls controls{btnStart, frameEnter, btnStop, guiGurad, btnClose};
    // Read before the look changes, to tell below whether the frame has just appeared. If so, it
    // gets the current step's picture at once instead of an old one until the next tick.
    const bool glowWasHidden = frameEnter->isHidden();
    switch (state) {
    case Ready:
    case Stopped:
    case RestartPending:
        showTransferLook(controls, sync_form::TransferLook::Ready,
                         setupUpper != nullptr && setupUpper->portEnable);
        break;
    case Running:
        showTransferLook(controls, sync_form::TransferLook::Running, false);
        syncBar->setError(Bulk::NoError);
        // closeEvent refuses to close during a run, so Escape has to abort here.
        escape = &SyncDialog_vst_rack_qx::abortSync;
        break;
    case Completed:
        showTransferLook(controls, sync_form::TransferLook::Closing, false);
        escape = &SyncDialog_vst_rack_qx::abortSync;
        break;
    default:
        break;
    }
    if (glowWasHidden && !frameEnter->isHidden())
        frameEnter->setBackgroundPixmap(enterGlow.pictureOf(enterGlow.step()));
    // A new Escape action costs an action and a shortcut registration: only a new target needs one.
    if (escape != escapeSlot) {
        reinstallEscape(this, escape);
        escapeSlot = escape;
    }
    if (setupUpper != nullptr)
        setupUpper->setUpdatesEnabled(true);
}

void SyncDialog_vst_rack_qx::closeWindow() {
    // Wraps close, whose bool result does not fit the type of escapeSlot. The request still passes
    // through closeEvent and can be refused there.
    close();
}

void SyncDialog_vst_rack_qx::closeEvent(QCloseEvent* event) {
    if (state == Running) {
        event->ignore();
        return;
    }
    QFrame::closeEvent(event);
}

void SyncDialog_vst_rack_qx::terminate() {
    // A question left open when the window hides starts nothing.
    SendQuestion::withdraw(sendQuestion);
    // Comes before the panel is stored below: abortSync turns the rows back, so the preferences
    // get the musician's own directions and not those of a Receive Instead.
    if (state == Running)
        abortSync();
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr)
        return;
    // Kept for the destructor, which cannot call memapi itself: it is pure virtual here, and the
    // derived class that implements it is already gone by then.
    consoleObject = api->qself();
    api->MAPI_preventOpenSyncDialog(true);
    if (setupUpper != nullptr)
        setupUpper->savePrefsToMemAPI();
    // Follows savePrefsToMemAPI, so that the settings written include the panel's latest choices.
    UserPreferences::write(api->MAPI_prefs());
    api->MAPI_changeLatencyTrigger();
}

void SyncDialog_vst_rack_qx::timerEvent(QTimerEvent* event) {
    if (event->timerId() != enterTimerId) {
        QFrame::timerEvent(event);
        return;
    }
    const QPixmap picture = enterGlow.advance();
    // While Start is hidden the glow only keeps its phase: a hidden frame would still have the
    // background under it repainted on every tick.
    if (!frameEnter->isHidden())
        frameEnter->setBackgroundPixmap(picture);
}
