#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "console/types/Bulk.h"
#include "console/types/VoiceBank.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QRecursiveMutex>

#include <vector>

class CTimerThread;
class J5VIMemAPI_vst_rack_qx;

// Puts a user-bank voice that the host restored into the editor. The direct form selects the
// voice and loads the bytes into the editor's bank at once. The waiting form selects the voice
// on the instrument, waits until the instrument has echoed the three voice-select parameters (or
// kConfirmTimeoutMs), then loads the bytes and sends the edited voice as a bulk dump.
class CUserVoiceSendBulk : public QObject {
    Q_OBJECT

public:
    static constexpr int kConfirmTimeoutMs = 3000;
    // The bulk kind of the current mode's edit buffer.
    static constexpr Bulk::BulkType kEditBufferBulk = Bulk::CurrentMode;

    explicit CUserVoiceSendBulk(J5VIMemAPI_vst_rack_qx* memoryApi);
    ~CUserVoiceSendBulk() override;

    // Makes the connections again (the constructor makes them).
    void initialize();
    // False for an unknown bank or without a memory API, and when the direct form's voice
    // change is refused.
    bool loadUserVoiceData(VoiceBank::Bank bank, unsigned number, const void* data, unsigned length,
                           bool wait);
    // Loads the kept voice and starts the bulk, on the Qt thread (posted there from others).
    void sendBulkStart();

    bool isWaiting() const;
    bool isSending() const;
    CTimerThread* timer() const { return confirmTimer; }

public slots:
    void bulkEndSlots(bool complete);
    void startWaitBulk();
    void rcvParamChange(J5VEditorMidi_vst_rack_qx::Address adr, int value);
    void userVoiceChangeTimeout();

private:
    void makeConnections();
    void clearVoice();
    static void makeConnections_bridge(QObject* object);
    static void sendBulkStart_bridge(QObject* object);

    J5VIMemAPI_vst_rack_qx* const memoryApi;
    mutable QRecursiveMutex mutex;
    bool sending = false;
    bool waiting = false;
    QList<J5VEditorMidi_vst_rack_qx::Address> pendingAddresses;
    CTimerThread* confirmTimer = nullptr;
    unsigned bank = 0;
    unsigned number = 0;
    std::vector<char> voiceData;
    unsigned length = 0;
    QMetaObject::Connection bulkEndConnection;
    QMetaObject::Connection waitBulkConnection;
};
