/*
 * Runs a bulk transfer of chosen blocks between the editor and the instrument and keeps the window
 * in step with it. One state value drives the look: events set it, then call updateGUI, which
 * derives the buttons, the warnings and the Escape key from it. A start goes from startTransmit
 * through chooseBlocks, which fills the sync manager's switches, to runTransfer, with askToSend
 * and answerSendQuestion in between when consent is needed. The manager reports back by signals to
 * setBulkType, setProgress, setError and endSync. No transfer can start before initialize has
 * fetched the manager and the notifiers.
 */
#include "addons/sync/datasync/BulkDialog.h"

#include "addons/common/DialogShortcut.h"
#include "addons/sync/TransferLook.h"
#include "addons/sync/syncbar/SyncBar.h"
#include "addons/sync/syncdialog/SendQuestion.h"
#include "console/maps/EditorValues.h"
#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/sync/CDataSyncManager.h"
#include "genericeditor/IPrefsQuery.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/addonutils/J5V_Utils.h"
#include "utilities/text/FontFunctions.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/plural/CPluralButtons.h"

#include <QCloseEvent>
#include <QTimerEvent>

#include <algorithm>

namespace {

const QPoint kBarPoint(220, 366);
const QColor kGuardColor(4, 92, 129, 128);

const char* const CURRENT_SYSTEM = "Global";
const char* const CURRENT_VOICE = "Current Voice";
const char* const CURRENT_MIX = "Current Mix";
const char* const NORMAL_USER1 = "Normal User 1";
const char* const NORMAL_USER2 = "Normal User 2";
const char* const NORMAL_USER3 = "Normal User 3";
const char* const DRUM_USER = "Drum User";
const char* const PRESET_FAVORITEF_FLAG = "Preset(Favorites)";

constexpr int kVoiceMode = 0;
constexpr int kMultiMode = 5;
// Has to agree with the entries of kNormalUserSwitches, the size of KeepState::normalUser and the
// button count the form gives btnsNormalUserBank: the loops below index all three by it.
constexpr int kNormalUserBanks = 3;

// The switches of the normal user banks, in the order of the dialog's buttons.
constexpr CSyncManager::SwitchIndex kNormalUserSwitches[] = {CSyncManager::kSwitchNormalUser1,
                                                             CSyncManager::kSwitchNormalUser2,
                                                             CSyncManager::kSwitchNormalUser3};

// The current and global choices count only in these two modes. With the instrument in mode 3,
// say, somethingToTransfer passes over both, while the user banks, the drum bank and the
// favourites still count.
bool servedMode(int mode) {
    return mode == kVoiceMode || mode == kMultiMode;
}

} // namespace

BulkDialog::BulkDialog(QWidget* parent)
    : QFrame(parent), arrowRight(QStringLiteral(":/img/kolq_arw_r_set.png")),
      arrowLeft(QStringLiteral(":/img/kolq_arw_l_set.png")),
      enterGlow(QPixmap(QStringLiteral(":/img/kolq_bak_enter.png"))) {
    setupUi(this);
    NS_Utilities_vst_rack_qx::adjustFont(this);
    lblMessage1->setVisible(false);
    lblMessage2->setVisible(false);
    // The pixmap takes the size setupUi has just given the guard, and its alpha of 128 out of 255
    // lets the choices show through. The guard must be raised because the form creates the choice
    // buttons after it, which would otherwise lie above it.
    QPixmap guard(guiGurad->size());
    guard.fill(kGuardColor);
    guiGurad->setBackgroundPixmap(guard);
    guiGurad->raise();
    // The bar at y 366 falls inside the guard's area (y 140 to 421) yet stays above it: the guard
    // is raised only among the background's children, while the bar is a later child of the dialog
    // itself.
    syncBar = new SyncBar(this, SyncBar::TypeBulk);
    syncBar->move(kBarPoint);

    connect(btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    connect(btnTransmit, &QAbstractButton::toggled, this, &BulkDialog::setDirection);
    connect(btnStart, &QAbstractButton::clicked, this, &BulkDialog::startTransmit);
    connect(btnStop, &QAbstractButton::clicked, this, &BulkDialog::cancelTransmit);
    connect(btnClear, &QAbstractButton::clicked, this, &BulkDialog::clearClicked);
    connect(btnAll, &QAbstractButton::clicked, this, &BulkDialog::allClicked);
    for (COnOffButton* button : {btnCurrentMix, btnMaster, btnDrumUserBank, btnPresetFavorites})
        connect(button, &QAbstractButton::toggled, this, &BulkDialog::buttonChanged);
    connect(btnsNormalUserBank, &CPluralButtons::onOffChanged, this, &BulkDialog::buttonChanged);

    installShortcut(this, QStringLiteral("Escape"), &BulkDialog::closeWindow);
    installShortcut(this, QStringLiteral("Return"), &BulkDialog::startTransmit);
    installShortcut(this, QStringLiteral("Enter"), &BulkDialog::startTransmit);
    enterTimerId = startTimer(EnterFrameAnimation::kIntervalMs);
    closeTimer.setSingleShot(true);
    closeTimer.setInterval(kCloseDelayMs);
    connect(&closeTimer, &QTimer::timeout, this, &BulkDialog::closeWindow);

    btnTransmit->click();
    // A click on a button already checked toggles nothing: the arrows follow all the same.
    setDirection(btnTransmit->isChecked());
    // Its toggled signal runs buttonChanged, which hides Start and its frame, as online is still 0
    // at this point.
    btnCurrentMix->setChecked(true);
}

BulkDialog::~BulkDialog() = default;

// Separate from the constructor because memapi() is pure virtual here and needs the finished
// derived object. An early return leaves the manager and both notifiers null, which startTransmit
// and updateState check for. Call it once: a second call would connect the manager's signals
// again, and each would then be handled twice.
void BulkDialog::initialize() {
    J5VIMemAPI_vst_rack_qx* api = memapi();
    if (api == nullptr || !NS_Utilities_vst_rack_qx::mainThreadRunning())
        return;
    dataSyncManager = api->MAPI_getDataSyncManager();
    // The leading 1 in the slot text is what Qt's SLOT() macro puts there. The name is matched at
    // run time, so renaming updateState means changing these strings too.
    onlineNotifier = CSimpleNotifier_vst_rack_qx::Create(
        *api, this, QStringLiteral("00kEditorState/kOnline"), 0, "1updateState()");
    hwModeNotifier = CSimpleNotifier_vst_rack_qx::Create(
        *api, this, QStringLiteral("00kEditorState/kModeOnHardwareSide"), 0, "1updateState()");
    // Once for the dialog's whole life: no start connects them again.
    if (dataSyncManager != nullptr) {
        connect(dataSyncManager, &CSyncManager::syncNext, this, &BulkDialog::setBulkType);
        connect(dataSyncManager, &CSyncManager::syncProgress, this, &BulkDialog::setProgress);
        connect(dataSyncManager, &CSyncManager::syncError, this, &BulkDialog::setError);
        connect(dataSyncManager, &CSyncManager::syncAbort, this, &BulkDialog::endSync);
    }
    state = Ready;
    updateState();
}

void BulkDialog::updateState() {
    // Covers a call that arrives while only the first of the two notifiers has been created.
    if (onlineNotifier == nullptr || hwModeNotifier == nullptr)
        return;
    online = onlineNotifier->getValue();
    hwMode = hwModeNotifier->getValue();
    updateGUI();
}

int BulkDialog::editorMode() {
    J5VIMemAPI_vst_rack_qx* api = memapi();
    return api != nullptr ? api->MAPI_getIndParam(EditorValues::kEditorState, EditorValues::kMode,
                                                  0, false, nullptr)
                          : kVoiceMode;
}

// Every change here shows or hides a child, and Qt repaints those regions on the next pass of
// the event loop: the window needs no whole repaint of its own, nor updates switched off and on
// again (which is itself a whole update of the window and its children).
void BulkDialog::updateGUI() {
    // Which choices are hidden must be settled before the switch below, since somethingToTransfer
    // tests isHidden() on them. With the editor in mode 0 and the instrument in mode 5, the
    // mismatch warning shows, the current and global choices vanish, and if just those two were
    // checked nothing is left to transfer.
    if (online != 0) {
        const bool match = modesMatch();
        lblMessage1->setVisible(false);
        lblMessage2->setVisible(!match);
        btnCurrentMix->setVisible(match);
        btnMaster->setVisible(match);
    } else {
        // Offline neither choice counts: both are shown, whatever a mode mismatch hid before.
        lblMessage1->setVisible(true);
        lblMessage2->setVisible(false);
        btnCurrentMix->setVisible(true);
        btnMaster->setVisible(true);
    }
    void (BulkDialog::*escape)() = &BulkDialog::closeWindow;
    const sync_form::TransferControls controls{btnStart, frameEnter, btnStop, guiGurad, btnClose};
    switch (state) {
    case Ready:
    case Cancelled:
    case Failed:
        showTransferLook(controls, sync_form::TransferLook::Ready, somethingToTransfer());
        // After a failure the error stays on the bar, since Failed comes through here too; the
        // next start sets Ready and wipes it.
        if (state == Ready)
            syncBar->setError(Bulk::NoError);
        break;
    case Transmitting:
        showTransferLook(controls, sync_form::TransferLook::Running, false);
        syncBar->setError(Bulk::NoError);
        escape = &BulkDialog::cancelTransmit;
        break;
    case Completed:
        showTransferLook(controls, sync_form::TransferLook::Closing, false);
        escape = &BulkDialog::cancelTransmit;
        break;
    default:
        break;
    }
    // Installed anew on each pass because the key's meaning follows the state: it closes the
    // window when no transfer runs, and goes to cancelTransmit while one runs or has just
    // completed.
    reinstallEscape(this, escape);
}

bool BulkDialog::somethingToTransfer() const {
    if (online == 0)
        return false;
    const bool served = servedMode(hwMode);
    // isHidden() and not isVisible(), which is also false while the window itself is not shown. A
    // choice hidden by a mode mismatch stays checked but does not count.
    bool something = (btnCurrentMix->isChecked() && !btnCurrentMix->isHidden() && served) ||
                     (btnMaster->isChecked() && !btnMaster->isHidden() && served) ||
                     btnDrumUserBank->isChecked() || btnPresetFavorites->isChecked();
    for (int i = 0; i < kNormalUserBanks; ++i)
        something = something || btnsNormalUserBank->isOn(i);
    return something;
}

void BulkDialog::buttonChanged() {
    const bool something = somethingToTransfer();
    btnStart->setVisible(something);
    frameEnter->setVisible(something);
}

// Each arrow picture holds two sub-images, and the direction in force gets index 1: transmitting
// gives the right arrow 1 and the left arrow 0, receiving the reverse.
void BulkDialog::setDirection(bool isTransmit) {
    labelTransmit->setBackgroundPixmap(J5V_Utils::extractPixmap(arrowRight, isTransmit ? 1 : 0, 2));
    labelReceive->setBackgroundPixmap(J5V_Utils::extractPixmap(arrowLeft, isTransmit ? 0 : 1, 2));
    syncBar->setDirection(isTransmit);
}

void BulkDialog::allOnOff(bool on) {
    for (COnOffButton* button : {btnCurrentMix, btnMaster, btnDrumUserBank, btnPresetFavorites})
        button->setChecked(on);
    btnsNormalUserBank->setAllButtonOn(on);
    // The plural buttons tell nothing when set by code.
    buttonChanged();
}

void BulkDialog::startTransmit() {
    // The Return and Enter shortcuts land here as well, so the button's visibility serves as the
    // test that a start is allowed. A question still open blocks a second one.
    if (!btnStart->isVisible() || sendQuestion)
        return;
    J5VIMemAPI_vst_rack_qx* api = memapi();
    IPrefsQuery* prefs = api != nullptr ? api->MAPI_prefs() : nullptr;
    // Without a manager nothing could run or be stopped, and without the preferences there is
    // no device number to address the instrument by: a refused start.
    if (dataSyncManager == nullptr || prefs == nullptr)
        return;
    // Leaves an earlier Failed or Cancelled behind: runTransfer moves on to Transmitting only from
    // Ready. The blocks must then be in the manager before consentReport is given the manager to
    // report on.
    state = Ready;
    updateGUI();
    chooseBlocks(*prefs);
    const SyncConsent::Report report = api->consentReport(*dataSyncManager);
    if (report.toConfirm.none()) {
        runTransfer();
        return;
    }
    askToSend({QStringLiteral("Data Sync"), report, true});
}

// The subject is kept in asked so that answerSendQuestion can compare it with the facts at the
// time of the answer. sendQuestion is a QPointer and turns null by itself when the question is
// deleted.
void BulkDialog::askToSend(const SendQuestion::Subject& subject) {
    asked = subject;
    sendQuestion = SendQuestion::ask(
        asked, this, [this](SendQuestion::Answer answer) { answerSendQuestion(answer); });
}

void BulkDialog::answerSendQuestion(SendQuestion::Answer answer) {
    // Cleared first, since startTransmit refuses while it is set and askToSend further down may
    // store a new question in it.
    sendQuestion = nullptr;
    J5VIMemAPI_vst_rack_qx* api = memapi();
    IPrefsQuery* prefs = api != nullptr ? api->MAPI_prefs() : nullptr;
    // The choices stay as they were under the question, but the instrument may have gone
    // offline or into another mode meanwhile: the blocks are chosen again for the answer.
    if (answer == SendQuestion::Answer::Cancel || dataSyncManager == nullptr || prefs == nullptr ||
        !somethingToTransfer()) {
        state = Ready;
        updateGUI();
        return;
    }
    // Every block of the dialog comes from the instrument as well as it goes to it; the window
    // shows the receive while it runs, and the musician's Transmit again once it ended.
    if (answer == SendQuestion::Answer::ReceiveInstead && btnTransmit->isChecked()) {
        // chooseBlocks reads the direction from btnTransmit, so the click has to come before it.
        // The flag records that the musician did not make this change; turnDirectionBack and
        // saveState rely on it.
        btnReceive->click();
        directionTurned = true;
    }
    chooseBlocks(*prefs);
    // A Send allows what the question named; what goes now may be something else.
    if (answer == SendQuestion::Answer::Send) {
        // Takes what was asked and swaps in a report made after the blocks were chosen again. If
        // the Send does not cover it, nothing starts and a new question opens, whose answer comes
        // through here again.
        SendQuestion::Subject now = asked;
        now.report = api->consentReport(*dataSyncManager);
        if (!SendQuestion::sendAllows(asked, now)) {
            now.askedAgain = true;
            state = Ready;
            updateGUI();
            askToSend(now);
            return;
        }
    }
    runTransfer();
    // A start that did not reach Transmitting must not leave the dialog on Receive. If setError
    // has already turned it back, the cleared flag makes this call do nothing.
    if (state != Transmitting)
        turnDirectionBack();
}

void BulkDialog::turnDirectionBack() {
    if (!directionTurned)
        return;
    directionTurned = false;
    btnTransmit->click();
}

void BulkDialog::chooseBlocks(IPrefsQuery& prefs) {
    const int direction = btnTransmit->isChecked()
                              ? J5VEditorMidi_vst_rack_qx::SyncDirection_ToDevice
                              : J5VEditorMidi_vst_rack_qx::SyncDirection_FromDevice;
    const bool match = modesMatch();
    // Each of the dialog's switches is written, off as well as on, so no choice of an earlier
    // transfer stays set. All of them get the same direction.
    const auto set = [&](CSyncManager::SwitchIndex group, bool on) {
        dataSyncManager->syncSwitch(group) = {direction, on};
    };
    set(CSyncManager::kSwitchGlobal, btnMaster->isChecked() && match);
    set(CSyncManager::kSwitchCurrent, btnCurrentMix->isChecked() && match && servedMode(hwMode));
    for (int i = 0; i < kNormalUserBanks; ++i)
        set(kNormalUserSwitches[i], btnsNormalUserBank->isOn(i));
    set(CSyncManager::kSwitchDrumUser, btnDrumUserBank->isChecked());
    set(CSyncManager::kSwitchPresetFavorites, btnPresetFavorites->isChecked());
    // Text that is no number becomes 0 through toInt(), and values out of range go to the nearer
    // end: 20 gives 15, -1 gives 0.
    dataSyncManager->setDeviceNumber(std::clamp(prefs.getProperty(0).toInt(), 0, 15));
}

void BulkDialog::runTransfer() {
    // Read before start(): an error signalled from within it reaches setError, which may turn the
    // buttons back to Transmit, and the receive would no longer be seen below.
    const bool receive = !btnTransmit->isChecked();
    if (!dataSyncManager->start())
        return;
    // The undo history goes only when what comes from the instrument is about to replace the
    // model it refers to; a refused start or a transmission leaves it.
    if (receive)
        if (J5VIMemAPI_vst_rack_qx* api = memapi())
            api->MAPI_flushUndoBuffers();
    // If start() has already led to setError or endSync, the state is Failed or Completed and has
    // to stay so; Transmitting would also make closeEvent refuse to close.
    if (state == Ready) {
        state = Transmitting;
        updateGUI();
    }
}

void BulkDialog::setBulkType(CSyncManager::SyncFeature feature,
                             J5VEditorMidi_vst_rack_qx::SyncDirection) {
    const char* name = "";
    switch (feature) {
    case CSyncManager::SyncFeature_GlobalBulk:
    case CSyncManager::SyncFeature_GlobalParam:
        name = CURRENT_SYSTEM;
        break;
    case CSyncManager::SyncFeature_CurrentBulk:
    case CSyncManager::SyncFeature_CurrentSelect:
        // The label follows the editor's mode at the moment the block begins: mode 0 gives
        // "Current Voice", mode 5 "Current Mix".
        name = editorMode() != kVoiceMode ? CURRENT_MIX : CURRENT_VOICE;
        break;
    case CSyncManager::SyncFeature_NormalUser1:
        name = NORMAL_USER1;
        break;
    case CSyncManager::SyncFeature_NormalUser2:
        name = NORMAL_USER2;
        break;
    case CSyncManager::SyncFeature_NormalUser3:
        name = NORMAL_USER3;
        break;
    case CSyncManager::SyncFeature_DrumUser:
        name = DRUM_USER;
        break;
    case CSyncManager::SyncFeature_PresetFavorites:
        name = PRESET_FAVORITEF_FLAG;
        break;
    default:
        break;
    }
    syncBar->setAdditionalMessage(QLatin1String(name));
}

void BulkDialog::setProgress(int percent) {
    // Progress arriving after a cancel or an error is dropped, or the bar would move again for a
    // run that has ended.
    if (state == Transmitting && NS_Utilities_vst_rack_qx::mainThreadRunning())
        syncBar->setPercent(percent);
}

void BulkDialog::setError(Bulk::Error error) {
    // The first error of a transfer stays shown.
    if (state == Failed && error != Bulk::NoError)
        return;
    syncBar->setError(error);
    turnDirectionBack();
    state = Failed;
    updateGUI();
}

void BulkDialog::endSync(int percent) {
    // Anything under 100 is no completed transfer: at 99 the state stays as it is and the close
    // timer does not start.
    if (percent < 100)
        return;
    syncBar->setPercent(percent);
    turnDirectionBack();
    state = Completed;
    updateGUI();
    if (J5VIMemAPI_vst_rack_qx* api = memapi())
        api->MAPI_allReceivedBulkProcess();
    // The state has to be Completed before the timer fires, because closeEvent turns a close down
    // while it is Transmitting.
    closeTimer.start();
}

void BulkDialog::cancelTransmit() {
    if (dataSyncManager != nullptr) {
        dataSyncManager->abort();
        dataSyncManager->endSyncAbort(false);
    }
    // The bar drops to 0 only for a run cut short. After Completed, when Escape also leads here,
    // it keeps its final percentage.
    if (state == Transmitting && NS_Utilities_vst_rack_qx::mainThreadRunning())
        syncBar->setPercent(0);
    turnDirectionBack();
    state = Cancelled;
    updateGUI();
}

void BulkDialog::terminate() {
    // A question left open when the window hides starts nothing.
    SendQuestion::withdraw(sendQuestion);
    if (state == Transmitting)
        cancelTransmit();
}

// Needed beside close() because updateGUI holds the Escape action as a pointer to a member
// returning void, while QWidget::close returns bool.
void BulkDialog::closeWindow() {
    close();
}

void BulkDialog::closeEvent(QCloseEvent* event) {
    // The close button, Escape and the timer all end in close(), which sends this event, so this
    // one test holds the window open during a transfer.
    if (state == Transmitting) {
        event->ignore();
        return;
    }
    QFrame::closeEvent(event);
}

// The "or" binds tighter than the conditional, so either half gives 0. During a Receive Instead
// run btnTransmit is off but directionTurned is true, and 0 (transmit) is kept.
void BulkDialog::saveState(KeepState& kept) const {
    // A receive that runs instead of the musician's Transmit keeps the Transmit.
    kept.direction = btnTransmit->isChecked() || directionTurned ? 0 : 1;
    kept.currentMix = btnCurrentMix->isChecked();
    kept.master = btnMaster->isChecked();
    for (int i = 0; i < kNormalUserBanks; ++i)
        kept.normalUser[i] = btnsNormalUserBank->isOn(i);
    kept.drumUser = btnDrumUserBank->isChecked();
    kept.presetFavorites = btnPresetFavorites->isChecked();
}

void BulkDialog::loadState(const KeepState& kept) {
    if (kept.direction == 1)
        btnReceive->click();
    else if (kept.direction == 0)
        btnTransmit->click();
    btnCurrentMix->setChecked(kept.currentMix);
    btnMaster->setChecked(kept.master);
    for (int i = 0; i < kNormalUserBanks; ++i)
        btnsNormalUserBank->setOn(kept.normalUser[i], i);
    btnDrumUserBank->setChecked(kept.drumUser);
    btnPresetFavorites->setChecked(kept.presetFavorites);
    // The bank buttons send no signal when set by code, and setChecked sends none when the value
    // is unchanged, so Start is brought up to date here.
    buttonChanged();
}

void BulkDialog::timerEvent(QTimerEvent* event) {
    if (!glowEnterFrame(event, enterTimerId, enterGlow, frameEnter))
        QFrame::timerEvent(event);
}
