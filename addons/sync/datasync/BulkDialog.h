#pragma once

#include "addons/common/EnterFrameAnimation.h"
#include "addons/sync/datasync/BulkDialogForm.h"
#include "addons/sync/syncdialog/SendQuestion.h"
#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/CSyncManager.h"
#include "console/types/Bulk.h"

#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

class CSimpleNotifier;
class IPrefsQuery;
class J5VIMemAPI_vst_rack_qx;
class SyncBar;

// The Data Sync window: moves the chosen blocks (current, global, the preset favourites, the
// normal user banks and the drum user bank) in one direction through the console's data sync
// manager, shows the transfer in the progress strip and closes itself half a second after it
// completed. Offline it offers no Start; when the instrument is in another mode than the editor
// it hides the current and global choices. Its choices are kept by the add-on between openings.
//
// A transmission of blocks of which the editor holds the initial data asks first, as the Auto
// Sync window does: Send runs it as chosen, Receive Instead runs the same blocks from the
// instrument, the dialog showing Receive for that run only, Cancel starts nothing. A Send to
// words that no longer say what would go (the editor's data changed under the question) asks
// again.
class BulkDialog : public QFrame, public Ui::bulkDialog {
    Q_OBJECT

public:
    enum State { Ready = 1, Transmitting = 2, Cancelled = 3, Failed = 4, Completed = 5 };
    static constexpr int kCloseDelayMs = 500;

    // What the add-on keeps of the choices between two openings.
    struct KeepState {
        int direction = 0; // 0 transmit, 1 receive
        bool currentMix = true;
        bool master = false;
        bool normalUser[3] = {false, false, false};
        bool drumUser = false;
        bool presetFavorites = false;
    };

    explicit BulkDialog(QWidget* parent);
    ~BulkDialog() override;

    void initialize();
    // Cancels a running transfer.
    void terminate();
    void saveState(KeepState& kept) const;
    void loadState(const KeepState& kept);
    void allOnOff(bool on);
    void updateGUI();

    int state = Ready;
    CSyncManager* dataSyncManager = nullptr;
    CSimpleNotifier* onlineNotifier = nullptr;
    CSimpleNotifier* hwModeNotifier = nullptr;
    int online = 0;
    int hwMode = 0;
    SyncBar* syncBar = nullptr;
    QTimer closeTimer;
    // The question of a start that waits for its answer; null while none is asked.
    QPointer<SendQuestion> sendQuestion;

    const EnterFrameAnimation& enterAnimation() const { return enterGlow; }
    int enterTimerId = 0;

public slots:
    void setDirection(bool isTransmit);
    void setBulkType(CSyncManager::SyncFeature feature,
                     J5VEditorMidi_vst_rack_qx::SyncDirection direction);
    void setProgress(int percent);
    void setError(Bulk::Error error);
    void startTransmit();
    void cancelTransmit();
    void reject() {}
    void allClicked() { allOnOff(true); }
    void clearClicked() { allOnOff(false); }
    void buttonChanged();
    void updateState();
    void endSync(int percent);

public:
    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void closeWindow();
    // Online, and a chosen block that counts in the instrument's mode.
    bool somethingToTransfer() const;
    int editorMode();
    bool modesMatch() { return editorMode() == hwMode; }
    // The dialog's direction and blocks into the manager's switches, with the device number.
    void chooseBlocks(IPrefsQuery& prefs);
    // Asks before the transmission; the answer comes to answerSendQuestion.
    void askToSend(const SendQuestion::Subject& subject);
    void answerSendQuestion(SendQuestion::Answer answer);
    // The manager's start, once the blocks are in its switches.
    void runTransfer();
    // After a run that Receive Instead turned: the musician's Transmit again.
    void turnDirectionBack();

    // Receive Instead turned the direction for the run that goes.
    bool directionTurned = false;
    // What the question open, or answered last, asked about.
    SendQuestion::Subject asked;
    QPixmap arrowRight;
    QPixmap arrowLeft;
    EnterFrameAnimation enterGlow;
};
