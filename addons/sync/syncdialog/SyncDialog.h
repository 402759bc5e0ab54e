#pragma once

#include "addons/common/EnterFrameAnimation.h"
#include "addons/sync/syncdialog/SendQuestion.h"
#include "addons/sync/syncdialog/SyncDialogForm.h"
#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/CSyncManager.h"
#include "console/types/Bulk.h"

#include <QFrame>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <array>

class J5VIMemAPI_vst_rack_qx;
class J5VQObject;
class SetupUpper;
class SyncBar;

// The Auto Sync window that the console opens when editor and instrument must be brought into
// step. It embeds the port and sync-direction panel, copies its choices into the console's
// automatic sync manager, starts it on the console's request (or on Start, Return and Enter)
// and follows its reports in the progress strip. A complete run shows 100 % and closes the
// window half a second later; Stop and Escape abort a run; closing while one runs is refused.
// When the window hides it forbids the console to open it again, which the console allows once
// more 2 seconds after the window is deleted.
//
// A start that would send groups the editor does not hold (a fresh editor: no document, no
// edit, nothing received) asks first, whether the musician pressed Start or the console
// started it: Send runs it as chosen, Receive Instead runs the same groups from the instrument,
// Cancel starts nothing. A Send allows only what the question named: when what the editor holds
// changed under it, so that the start would now send something else that loses the instrument's
// own, the question is asked again with its new words. While a Receive Instead runs, the panel's
// rows show the direction it runs in; after it they show their own again, and the preferences keep
// them. A host state restored while the window is open brings its own preferences: the panel shows
// them from then on, and every start, answer and store of the window takes them.
class SyncDialog : public QFrame, public Ui::syncDialog {
    Q_OBJECT

public:
    enum State { Ready = 1, Running = 2, Stopped = 3, Completed = 4, RestartPending = 5 };
    static constexpr int kCloseDelayMs = 500;
    static constexpr int kRestartDelayMs = 1;
    static constexpr int kReopenDelayMs = 2000;

    explicit SyncDialog(QWidget* parent);
    ~SyncDialog() override;

    // Builds and loads the panel and follows the console's start and restart requests.
    void initialize();
    // Aborts a running synchronisation, forbids reopening, stores the panel's choices and writes
    // the preferences into the user's settings.
    void terminate();

    int state = Ready;
    CSyncManager* autoSyncManager = nullptr;
    SetupUpper* setupUpper = nullptr;
    SyncBar* syncBar = nullptr;
    J5VQObject* consoleObject = nullptr;

    const EnterFrameAnimation& enterAnimation() const { return enterGlow; }
    int enterTimerId = 0;
    // Closes the window after a complete run; starts again after a restart request.
    QTimer closeTimer;
    QTimer restartTimer;
    // The question of a start that waits for its answer; null while none is asked.
    QPointer<SendQuestion> sendQuestion;

public slots:
    void startSync();
    void restartSync();
    void abortSync();
    void reject() {}
    void setNext(CSyncManager::SyncFeature feature,
                 J5VEditorMidi_vst_rack_qx::SyncDirection direction);
    void setProgress(int percent);
    void setError(Bulk::Error error);
    void endSync(int percent);

private slots:
    void updateGUI();

public:
    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void closeWindow();
    // The manager's start (step 8 of a start), once the choices are in its switches.
    void runManager();
    // Asks before the start; the answer comes to answerSendQuestion.
    void askToSend(const SendQuestion::Subject& subject);
    void answerSendQuestion(SendQuestion::Answer answer);
    // The manager's four reports reach the dialog once, however often a start gets past its
    // checks; a stop or an error takes them off again.
    void followManager(bool on);
    // The panel's rows turned to the direction of a Receive Instead, and back to their own.
    void turnRowsFromTheInstrument();
    void turnRowsBack();
    // The panel's choices (rows and device number) into the manager's settings.
    void takePanelsChoices();
    // Once the panel shows the preferences a host restored: rows turned for a Receive Instead
    // stay turned, with the restored rows as their own.
    void keepRowsTurned();

    EnterFrameAnimation enterGlow;
    // The slot the Escape action now runs.
    void (SyncDialog::*escapeSlot)() = nullptr;
    std::array<QMetaObject::Connection, 4> managerConnections;
    // The rows' own directions (from the instrument) while they are turned for a run.
    std::array<bool, 3> rowsFromInstrument{};
    bool rowsTurned = false;
    // What the question open, or answered last, asked about.
    SendQuestion::Subject asked;
};

// The class with the library tag, as the add-on names it; the meta-object, inherits() and
// qt_metacast see the plain name "SyncDialog".
using SyncDialog_vst_rack_qx = SyncDialog;
