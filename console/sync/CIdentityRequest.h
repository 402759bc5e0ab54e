#pragma once

#include "console/types/Bulk.h"

#include <QMutex>
#include <QObject>

#include <atomic>

class CTimerThread;
class J5VIMemAPI_vst_rack_qx;

// The identity check of the instrument before a synchronisation: sendSysEx waits for an answer
// to active sensing (the active-sense thread provokes one every 500 ms), then the universal
// identity request goes out and the reply is checked for the instrument's model. The outcome
// comes as one of three signals: the machine version of the right instrument, incorrect
// hardware for any other 15-byte universal reply, or the time-out error. Each wait (active sense
// about 3000 ms, the reply about 5000 ms, both timed on watchdog threads) is repeated once before
// the time-out error.
//
// It lives on the Qt thread, where its time-out slots run; isIdentityRequest and
// recieveActiveSense are called on the receive threads. Its Qt class name is "CIdentityRequest".
class CIdentityRequest : public QObject {
    Q_OBJECT

public:
    static constexpr int kReplyIntervalMs = 5000;
    static constexpr int kActiveSenseIntervalMs = 3000;
    // F0 7E 00 06 01 F7: the universal non-real-time identity request.
    static constexpr unsigned char kIdentityRequest[6] = {0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7};
    static constexpr int kReplyLength = 15;

    // The intervals are the watchdogs' (the defaults are the instrument's; a test of the
    // time-outs takes shorter ones).
    explicit CIdentityRequest(J5VIMemAPI_vst_rack_qx* api, int replyIntervalMs = kReplyIntervalMs,
                              int activeSenseIntervalMs = kActiveSenseIntervalMs);
    ~CIdentityRequest() override;
    CIdentityRequest(const CIdentityRequest&) = delete;
    CIdentityRequest& operator=(const CIdentityRequest&) = delete;

    // Starts watching for an answer to active sensing (re-arms the watch when it runs).
    virtual void sendSysEx();
    // An answer to active sensing (or a heartbeat) arrived while watching: the identity request
    // goes out.
    virtual void recieveActiveSense();
    // Sends the identity request and waits for its reply.
    virtual void sendIdentityRequest();
    // Whether bytes are the awaited reply of the right instrument (it is consumed then). Any
    // 15-byte universal reply while one is awaited ends the wait; a wrong model's reply is told
    // as incorrect hardware and not consumed.
    virtual bool isIdentityRequest(int length, const unsigned char* bytes);
    // Whether active sensing is being watched.
    virtual bool isActiveSenseWatching() const { return watching; }
    // Whether an identity reply is awaited.
    bool isAwaitingReply() const { return awaiting; }
    // The machine version of the last right reply; -1 before one came.
    int machineVersion() const;
    // The watchdogs of the two waits (a test fires them instead of waiting them out).
    CTimerThread* replyWatchdog() const { return replyTimer; }
    CTimerThread* activeSenseWatchdog() const { return activeSenseTimer; }

signals:
    void emitMachineVersion(int version);
    void emitTimeOutErr(Bulk::Error error);
    void emitIncorrectHardware();

private slots:
    void timeOutErr();
    void activeSenseTimeOut();

private:
    J5VIMemAPI_vst_rack_qx* memApi;
    int version = -1;
    CTimerThread* replyTimer;
    CTimerThread* activeSenseTimer;
    mutable QMutex mutex;
    std::atomic<bool> watching{false};
    std::atomic<bool> awaiting{false};
    std::atomic<bool> requestRepeated{false};
    std::atomic<bool> waitRepeated{false};
};
