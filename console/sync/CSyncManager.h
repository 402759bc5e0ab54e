#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/sync/ISyncManager.h"
#include "console/types/Bulk.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>

#include <array>
#include <atomic>

class CSyncParamSender;
class IPrefsQuery;
class J5VIMemAPI_vst_rack_qx;
class J5VQObject;

// A synchronisation of the editor's model and the instrument: a queue of features run one after
// the other, each moving single parameters (through the parameter sync sender) or bulk blocks
// (through the memory API's bulk machinery) in the direction of its group's switch. The weights
// of the features turn the running feature's progress into one overall percentage.
//
// The memory API's sync-ready flag is the token that keeps synchronisations and other bulk
// transfers apart: a start claims it, every end gives it back. A manager acts only on its own
// synchronisation: progress, errors and ends that arrive when none of its runs is going change
// nothing. Every end leaves the manager ready for a new start (queue empty, the memory API's
// signals disconnected, token free, bulk aborted, voice-select addresses no longer ignored).
//
// The manager lives on the Qt thread. Errors, forced errors and ends that come from other
// threads are carried over to it before they touch anything.
class CSyncManager : public QObject, public ISyncManager {
    Q_OBJECT
    Q_INTERFACES(ISyncManager)

public:
    enum SyncFeature {
        SyncFeature_Mode = 0,
        SyncFeature_SystemSetup = 1,
        SyncFeature_QuickSetup = 2,
        SyncFeature_GlobalBulk = 3,
        SyncFeature_GlobalParam = 4,
        SyncFeature_CurrentBulk = 5,
        SyncFeature_CurrentSelect = 6,
        SyncFeature_AllUserVoices = 7,
        SyncFeature_NormalUser1 = 8,
        SyncFeature_NormalUser2 = 9,
        SyncFeature_NormalUser3 = 10,
        SyncFeature_DrumUser = 11,
        SyncFeature_PresetFavorites = 12,
    };
    Q_ENUM(SyncFeature)
    using SyncFeatureWeight = int;

    // One group of features: its direction (a SyncDirection) and whether it takes part. The
    // owner sets the switches before start.
    struct SyncSwitch {
        int direction = J5VEditorMidi_vst_rack_qx::SyncDirection_None;
        bool enabled = false;
    };
    enum SwitchIndex {
        kSwitchGlobal = 0,
        kSwitchCurrent = 1,
        kSwitchAllUserVoices = 2,
        kSwitchNormalUser1 = 3,
        kSwitchNormalUser2 = 4,
        kSwitchNormalUser3 = 5,
        kSwitchDrumUser = 6,
        kSwitchPresetFavorites = 7,
        kSwitchCount = 8,
    };

    explicit CSyncManager(J5VIMemAPI_vst_rack_qx& api);
    ~CSyncManager() override;

    // The base starts nothing.
    bool start() override { return false; }
    // Drops the queued features; completes the run when it reached 100 without a bulk feature
    // (after one, the transfer's end completes it).
    void abort() override;
    // With completed true while features remain, nothing happens (a transfer ended between
    // features). Otherwise the run ends: syncAbort(100) when complete, at most 99 when not.
    void endSyncAbort(bool completed) override;
    // Called once with the final percent when a run ends.
    virtual void communicateTerminate(int percent) = 0;

    // Starts the next queued feature; false when the queue is empty or it could not start.
    bool syncNextFeature();
    // Ends a running synchronisation with Bulk::SyncError, from any thread.
    virtual void syncErrorForcibly();

    // The weight of a feature (0 when it has none) and the sum over the queued features.
    int getWeight(SyncFeature feature) const;
    int getRemainingWeight() const;

    SyncSwitch& syncSwitch(SwitchIndex index) { return switches[index]; }
    const SyncSwitch& syncSwitch(SwitchIndex index) const { return switches[index]; }
    // The global, current and all-voice switches and the device number as the preferences of a
    // run without the dialog give them.
    void takePreferences(const IPrefsQuery& prefs);
    // Handed to the parameter sync sender before each parameter feature.
    void setDeviceNumber(int number) { deviceNumber = number; }
    int getDeviceNumber() const { return deviceNumber; }
    // Whether a run of this manager holds the token.
    bool isRunning() const { return running; }
    CSyncParamSender& paramSender() { return *sender; }

signals:
    void syncNext(CSyncManager::SyncFeature feature,
                  J5VEditorMidi_vst_rack_qx::SyncDirection direction);
    void syncProgress(int percent);
    void syncError(Bulk::Error error);
    void syncAbort(int percent);
    void forceSyncError();

public slots:
    void progressed(int percent);
    void errorOccured(Bulk::Error error);
    void slotBulkEnd(bool result);
    void slotSyncError();

protected:
    // Claims the token for a run of this manager; false when another holds it.
    bool claimSyncReady();
    // Connects (or disconnects) the memory API's bulk progress, error and end.
    void connectBulkSignals(bool on);
    void enqueue(SyncFeature feature) { queue.append(feature); }
    // The global group's parameters and blocks, then the current voice's or multi's selection
    // and blocks, as their switches enable them.
    void enqueueGlobalAndCurrent();
    // After the queue is filled: the total weight, and the receiver told to ignore the
    // voice-select echoes when the current group goes to the instrument.
    void prepareRun();
    // Gives back what a run claimed: signals, token, bulk machinery.
    void releaseRun();
    // A complete run: the groups it moved are the musician's from now on.
    void noteCompletedGroups();
    // A feature completed: what it brought from the instrument is the instrument's own.
    void noteFeatureReceived(SyncFeature feature);
    bool editorInVoiceMode() const;
    // A start that found nothing to run (or could not start its first feature) gives back what
    // it claimed, reporting nothing.
    void abandonRun();
    J5VQObject* qtSide() const { return qself; }

    J5VIMemAPI_vst_rack_qx& memApi;
    bool bulkFeatureRan = false;

private:
    static void errorOccured_bridge(QObject* object, int error);
    void startNextFeature();
    bool onOwnThread() const;
    void stopIgnoringVoiceSelect();
    bool startParameterFeature(SyncFeature feature, bool voiceMode);
    // A value the global parameters asked the instrument for arrived (MIDI receive thread).
    void globalValueArrived(const J5VEditorMidi_vst_rack_qx::Address& address);
    bool startBulkFeature(SyncFeature feature, bool voiceMode);
    J5VEditorMidi_vst_rack_qx::SyncDirection featureDirection(SyncFeature feature) const;

    J5VQObject* qself;
    QList<SyncFeature> queue;
    int totalWeight = 0;
    int lastPercent = 0;
    SyncFeature runningFeature = SyncFeature_Mode;
    CSyncParamSender* sender;
    QMap<SyncFeature, SyncFeatureWeight> weights;
    std::array<SyncSwitch, kSwitchCount> switches{};
    int deviceNumber = 0;
    bool ignoringVoiceSelect = false;
    // The running feature is the global parameters, from the instrument, in voice mode or not
    // (read on the MIDI receive thread).
    std::atomic<bool> receivingGlobalValues{false};
    std::atomic<bool> globalValuesInVoiceMode{false};
    std::atomic<bool> running{false};
    std::array<QMetaObject::Connection, 3> bulkConnections;

    void appendWeightPair(SyncFeature feature, SyncFeatureWeight weight);
};

Q_DECLARE_METATYPE(CSyncManager::SyncFeature)
