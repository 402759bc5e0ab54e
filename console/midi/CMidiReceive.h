#pragma once

#include "console/assistant/CBulkRequestStep.h"
#include "console/midi/J5VEditorMidiAddress.h"
#include "platform/com/ComResult.h"

#include <QList>
#include <QObject>
#include <QRecursiveMutex>

#include <atomic>
#include <optional>

class CJ5VBulkAssistant;
class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;
class J5VQObject;

// Where everything the instrument sends is sorted before the parameter model sees it: the
// instrument's heartbeat, acknowledges that pace an outgoing bulk transfer, received bulk
// blocks, mode changes, notifications, meter data and echoes of the editor's own changes. What
// is the model's goes on through the memory API. It also counts the mode changes the editor
// sent and the instrument has not answered, and requests the multi or voice when the instrument
// says they changed.
//
// Only messages of the instrument's maker with the device number of preference 0 are taken;
// without preferences nothing is.
class CMidiReceive : public QObject {
    Q_OBJECT

public:
    // qtSide gets the heartbeat, meter, note and bulk signals. The receiver follows the online
    // state through a notifier of its own.
    CMidiReceive(J5VIMemAPI_vst_rack_qx* api, J5VQObject* qtSide);
    ~CMidiReceive() override;

    // The pre-receive thread's entry: every system-exclusive message, first.
    virtual bool preMidiReceive(int length, const unsigned char* bytes, bool shortMessage);
    // The receive thread's entry: notes and system-exclusive messages, in order.
    virtual bool midiReceive(int length, const unsigned char* bytes, bool shortMessage);

    // The mode changes the editor sent that the instrument has not answered yet.
    void modechangeCountInc();
    void modechangeCountDec();
    int getModeChangeCount() const;
    void clearModeChageCount();
    void clearModeChangeInit();
    bool isModeAnswered() const;

    // Parameter changes at an ignored address are dropped before anything else.
    void setIgnoreParameterChangeAddress(const J5VEditorMidi_vst_rack_qx::Address& address,
                                         bool on);
    bool isOnline() const;

    // Requests the current multi (voice) from the instrument, or marks the request pending
    // while another runs or a transfer holds the synchronisation token.
    bool requestMultiBulk();
    bool requestVoiceBulk();

    // When the parameter sync sender last sent its whole queue; notifications of a changed
    // multi or voice within two seconds after it are its own echo and request nothing.
    void setLastSyncTime(qint64 msecsSinceEpoch) { lastSyncTime = msecsSinceEpoch; }
    // The time those are measured against, in milliseconds since the epoch: the system clock,
    // or one a test steps (null: the system clock again).
    using Clock = qint64 (*)();
    void setClock(Clock now) { clock = now; }

    // Bulk dumps written to the instrument that it has not acknowledged yet: the instrument
    // acknowledges each block it accepts, also the blocks of a run that a transfer step counts
    // as one. A drain of the receive thread waits for them; one that gives up on them forgets.
    void bulkDumpWritten() { ++acknowledgesOwed; }
    // An owed acknowledge arrived, or is owed no more (the write failed).
    void acknowledgeSettled();
    bool isAcknowledgeOwed() const { return acknowledgesOwed.load() > 0; }
    void forgetOwedAcknowledges() { acknowledgesOwed = 0; }

    // The bulk watchdog ran out: a request out with the instrument is asked for once more. The
    // error to report, Bulk::NoError when there is none (the request was asked for again, or
    // the transfer's end was told already).
    Bulk::Error bulkRequestTimedOut();

    int expectedReplyNum() const { return expectedReplies; }
    int receivedReplyNum() const { return receivedReplies; }
    bool isBulkRequestRunning() const { return bulkRequestRunning; }
    bool isMultiRequestPending() const { return multiRequestPending; }
    bool isVoiceRequestPending() const { return voiceRequestPending; }

public slots:
    // The number of replies the running bulk step waits for; -1 waits for none.
    void setExpectedReplyNum(int num);
    // A request of the receiver's own ended; a voice mode's voice that came whole is what the
    // instrument holds, as after a complete receive of it.
    void bulkEnded(bool complete = false);
    void onlineStateChange(int state);

signals:
    void parameterChangeReceive(J5VEditorMidi_vst_rack_qx::Address address, int value);
    // The instrument answered the last mode change the editor sent (on the receiving thread).
    void modeChangesAnswered();

private:
    bool isValidSysEx(int length, const unsigned char* bytes) const;
    int deviceNumber() const;
    int editorValue(short element, short param) const;
    void setEditorValue(short element, short param, int value);
    bool requestBulk(bool multi);
    bool sysExReceive(int length, const unsigned char* bytes);
    bool rcvHeartBeat(int length, const unsigned char* bytes);
    bool rcvIgnoreParameterChange(int length, const unsigned char* bytes) const;
    bool rcvAcknowledge(int length, const unsigned char* bytes);
    bool rcvBulkDump(int length, const unsigned char* bytes);
    bool rcvModeChange(int length, const unsigned char* bytes);
    bool rcvExtraParameterChange(int length, const unsigned char* bytes);
    // A voice select's program number (a multi part's or voice mode's), handed to the memory API;
    // its result, or nothing for another message.
    std::optional<HRESULT> rcvVoiceSelect(int length, const unsigned char* bytes);
    bool rcvQuickSetupParameterChange(int length, const unsigned char* bytes);
    bool rcvSystemParameterChange(int length, const unsigned char* bytes);
    bool rcvCompare(int length, const unsigned char* bytes);
    bool rcvTempoInternalExternal(int length, const unsigned char* bytes);
    bool rcvFavoritesFlagParameterChange(int length, const unsigned char* bytes);
    bool rcvZLMMeter(int length, const unsigned char* bytes);
    bool rcvCurrentMixChanged(int length, const unsigned char* bytes);
    bool rcvMixVoiceChanged(int length, const unsigned char* bytes);
    bool rcvVoiceChanged(int length, const unsigned char* bytes);
    bool rcvVoiceStore(int length, const unsigned char* bytes);
    bool rcvOffline(int length, const unsigned char* bytes);
    bool rcvCurrentMultiStore(int length, const unsigned char* bytes);
    bool rcvVoiceChange(int length, const unsigned char* bytes);
    bool isBulkTransmitting() const;
    // Goes on with a request transfer as next says; the error that ends it, else NoError.
    Bulk::Error goOn(CBulkRequestStep::Next next);
    // The dump at bytes ended an answer, whole or not: the transfer goes on or ends with its
    // error.
    void requestAnswered(CJ5VBulkAssistant& bulk, const unsigned char* bytes, bool whole);
    bool syncedRecently() const;

    J5VIMemAPI_vst_rack_qx* memApi;
    J5VQObject* qself;
    unsigned char meterBuffer[11] = {};
    std::atomic<int> expectedReplies{0};
    std::atomic<int> receivedReplies{0};
    std::atomic<int> acknowledgesOwed{0};
    // Unset (0) until the sync sender first sends.
    std::atomic<qint64> lastSyncTime{0};
    Clock clock = nullptr;
    bool bulkRequestRunning = false;
    // The running request asks for voice mode's voice.
    bool voiceModeVoiceRequested = false;
    bool multiRequestPending = false;
    bool voiceRequestPending = false;
    QList<J5VEditorMidi_vst_rack_qx::Address> ignoreList;
    mutable QRecursiveMutex mutex;
    int modeChangeCount = 0;
    CSimpleNotifier* onlineNotifier = nullptr;
    bool modeAnswered = false;
};
