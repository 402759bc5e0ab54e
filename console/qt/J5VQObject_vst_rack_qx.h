#pragma once

#include "console/types/Bulk.h"
#include "memapi/IMemAPI.h"
#include "modelservice/ModelServiceQObject_vst_rack_qx.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>

class ActiveSenseRequest;
class CTimerThread;
class J5VIMemAPI_vst_rack_qx;
class QTimer;

// The byte type of the meter signal, whose signature the effect editors connect by text.
typedef unsigned char BYTE;

// The Qt side of one device memory API: the signals that views, add-ons, the synchronisation
// classes and the plug-in bridge connect to; the slots that follow the editor's mode, edit flag
// and current part, the timers and the port changes; the watchdogs of the instrument's heart
// beat (3000 ms) and of bulk transfers (10000 ms) on timer threads of their own; the editor's
// document (its own ".H5E" files and the imports of older editors' files); and the posting of
// bulk events that arrive on other threads to the Qt thread. Its Qt class name is "J5VQObject".
//
// It lives on the Qt application's thread, also when the memory API is made on another one;
// initialize runs there. The views' signals bulkTypeChange, bulkEnd and bulkError are emitted
// on the Qt thread only; bulkProgress and the note signals on the caller's thread.
class J5VQObject : public ModelServiceQObject {
    Q_OBJECT

public:
    // The document kinds, registered in this order: the kind is the registration index.
    enum DocumentKind {
        kKindEditorFile = 0,   // ".H5E"
        kKindQxEditorFile = 1, // ".H4E"
        kKindVtMultiPart = 2,  // ".B4E"
        kKindRackVtMulti = 3,  // ".B3E"
    };
    static constexpr int kHeartBeatIntervalMs = 3000;
    static constexpr int kBulkIntervalMs = 10000;

    // Registers the document kinds and starts the two watchdog threads; the heart-beat watchdog
    // is armed at once, the bulk watchdog waits for a transfer.
    explicit J5VQObject(J5VIMemAPI_vst_rack_qx* api);
    // Stops the watchdogs and the undo timer.
    ~J5VQObject() override;

    // On the Qt thread: the notifiers of the mode, the edit flag and the current part, this
    // object's views bound, the undo timer, the active-sense request, the heart-beat watchdog
    // restarted, the asynchronous port's output.
    void initialize();

    J5VIMemAPI_vst_rack_qx* deviceMemApi() const { return api; }

    // ---- Timers. Any thread.
    // A heart beat of the instrument: the watchdog starts a new period.
    void startHeartBeatTimer();
    void stopHeartBeatTimer();
    // The transfer's watchdog waits anew: a block went out or an answer came, so the transfer
    // moved (transferMoves counts each time, for a wait that must not end while it moves).
    void startBulkTimer();
    void stopBulkTimer();
    unsigned transferMoves() const { return bulkTimerStarts.load(); }
    void emitPerformedUndoRedo(bool undo, QList<IMemAPI::TSingleBaseAddress> addresses);
    // (Re)starts the undo timer with half the cursor's flash time.
    void startUndoTimer();
    // Ends the active-sense requests (the memory API does so first when it is torn down).
    void stopActiveSense();
    ActiveSenseRequest* activeSenseRequest() const { return activeSense; }
    CTimerThread* heartBeatTimer() const { return heartBeat; }
    CTimerThread* bulkTimer() const { return bulk; }
    QTimer* undoTimer() const { return undo; }

    // While a bulk transfer or synchronisation holds the token.
    bool isBulkTransmitting() const;
    bool isNewDocument() const { return newDocument; }
    void setResetSyncReadyAtBulkEnd(bool on) { resetSyncReadyAtBulkEnd = on; }
    bool isResetSyncReadyAtBulkEnd() const { return resetSyncReadyAtBulkEnd; }
    bool isHeartBeatMissed() const { return heartBeatMissed; }

    // The bound views' events go to the memory API's undo capture.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Edit flags all 0 (kAll, kGlobal, kMulti, kVST, kVoice of every part, and the flags kept
    // for the modes).
    void clearAllEditFlags();
    void initialAllCompareData();
    // The insertion and arpeggio switches of every part off.
    void clearInsEffArpSw();

    // Before the editor closes: 0 when nothing needs confirming, else the answer of the save
    // question (the working folder goes back into the preferences, which are written into the
    // editor's settings); once the answer lets the editor close, tells the views
    // (editorClosing) and waits for what that gives back to reach the instrument.
    HRESULT closeConfirm();
    // From any thread, in the standalone host only: loads the editor file on the Qt thread.
    HRESULT postLoadEditorFileFromPath(QString& path);
    // Loads an ".H5E" editor file as the document, in the standalone host only.
    HRESULT loadEditorFileFromPath(QString& path);
    // After a new or loaded document: allows the synchronisation dialog again and, while an
    // instrument answers, opens it; offline it could start nothing, and is not shown.
    HRESULT offerSyncDialog();
    // After a load and the synchronisation dialog that follows it: a warning box with the
    // result's text over parent, unless the result is a success (0 or 1) or a cancellation.
    void reportLoadResult(QWidget* parent, HRESULT result);

    // ---- The document.
    HRESULT DSL_newSession() override;
    HRESULT DSL_saveViaStream(QDataStream& stream, int kind) override;
    HRESULT DSL_loadViaStream(QDataStream& stream, int kind) override;
    // A project file (this editor's or the instrument editor's) is taken only when all of it
    // would load, so that a damaged file is refused before the current document is dropped;
    // the older editors' files are taken as they come.
    HRESULT DSL_loadTest(QDataStream& stream, int kind) override;
    void DSL_eraseCurrentDocument(int kind) override;
    void DSL_updateDocumentStatus(QString& fileName) override;

    // ---- Bulk and note events, from any thread.
    void emitBulkTypeChange(Bulk::BulkType type);
    // The same value twice is told once; 100 or more ends the transfer.
    void emitBulkProgress(int percent);
    // An error waiting to be reported is reported in place of the end.
    void emitBulkEnd(bool complete);
    void emitBulkError(Bulk::Error error);
    void emitNoteOn(int ch, int key, int velocity);
    void emitNoteOff(int ch, int key, int velocity);
    Bulk::Error pendingBulkError() const { return static_cast<Bulk::Error>(pendingError.load()); }

    // Targets of calls posted to the Qt thread; nothing when the object is not a J5VQObject.
    // Loads the first path that postLoadEditorFileFromPath left waiting.
    static void loadEditorFileFromPath_bridge(QObject* object);
    static void emitBulkTypeChange_bridge(QObject* object, int type);
    static void emitBulkEnd_bridge(QObject* object, int complete);
    static void emitBulkError_bridge(QObject* object, int error);

public slots:
    // Lets the console open the synchronisation dialog again; the dialog's window arms a timer
    // for it when it is deleted.
    void callOffPreventOpenSyncDialog();

signals:
    void performedUndoRedo(bool doUndo, QList<IMemAPI::TSingleBaseAddress> list);
    void updateUndoRedoStatus();
    void beforeTypeChange();
    void cancelCompare();
    void cancelLibrary();
    // The editor is about to close (its question about unsaved changes, if any, was answered so):
    // an open library ends as its Cancel ends it, giving back what it changed.
    void editorClosing();
    void bulkTypeChange(Bulk::BulkType type);
    void bulkProgress(int percent);
    void bulkError(Bulk::Error error);
    void bulkEnd(bool complete);
    void waitBulk(bool on);
    void translucentScreenSync();
    void loadEditorFilePath(QString);
    void voiceChanged(int part);
    void meterLevelReceived(int nBytes, BYTE* pData);
    void selfCompare(bool on);
    void selfAudition(bool on);
    void selfJob(bool on);
    void disableMenuBar();
    void enableMenuBar();
    void syncDialogStart();
    void syncDialogRestart();
    // The host restored a state: the preferences it brought are in effect, and a window that
    // shows them (the synchronisation rows, the ports) shows them again.
    void preferencesRestored();
    void noteOn(int ch, int key, int velocity);
    void noteOff(int ch, int key, int velocity);
    void noteAllOff();
    void modeChanging(bool);
    void portReconfigured();
    void setWindowTitleWithFileName(QString fileName);

protected slots:
    void newUndoAction();
    void changingMode(int mode);
    void bulkTimeOut();
    void heartBeatTimeOut();
    void editFlagChanged(int flag);
    void partChanged(int part);
    void portRescan();

private:
    // The save question of closeConfirm, when the document was edited.
    HRESULT askToSaveBeforeClosing();
    // The parent for the document's dialogs: the main widget's parent, or none.
    QWidget* dialogParent() const;
    bool isStandaloneHost() const;
    // Writes an editor parameter with the full mask, telling everybody.
    void setEditorParam(short element, short param, short channel, int value);
    int editorParam(short element, short param, short channel) const;
    // Whether an older multi-part editor's file (kind 2 or 3) loads whole; nothing is changed.
    bool checkMultiPartFile(const QByteArray& data, int kind);
    // Its load into the multi: refused before anything changes unless it loads whole.
    bool loadMultiPartFile(const QByteArray& data, int kind);
    // Tells the file's name to the standalone host's window.
    void showFileName(QIODevice* device);

    J5VIMemAPI_vst_rack_qx* api;
    QTimer* undo = nullptr;
    ActiveSenseRequest* activeSense = nullptr;
    CTimerThread* heartBeat = nullptr;
    CTimerThread* bulk = nullptr;
    int lastBulkPercent = 0;
    // Written on the worker thread that met the error, read on the Qt thread.
    std::atomic<int> pendingError{Bulk::NoError};
    std::atomic<unsigned> bulkTimerStarts{0};
    bool resetSyncReadyAtBulkEnd = false;
    bool newDocument = true;
    // Cleared by the reception thread at each message, read and set by the watchdog's.
    std::atomic<bool> heartBeatMissed{false};
    // Paths posted for loading on the Qt thread, oldest first.
    QStringList pendingPaths;
    QMutex pendingPathsMutex;
};

using J5VQObject_vst_rack_qx = J5VQObject;

Q_DECLARE_METATYPE(Bulk::BulkType)
Q_DECLARE_METATYPE(Bulk::Error)
