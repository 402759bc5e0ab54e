#pragma once

#include "utilities/CircularBuffer.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class TMIDITransport;
class QByteArray;

// The transport's delivery thread: complete system-exclusive messages reach it through a
// lock-free queue of 8-byte entries, each the address of a message array it owns from then on,
// and it hands them to the transport's observers. An entry of zero is a wake-up marker.
class TMIDIEventPushThread : public QThread {
public:
    static constexpr int kQueueBytes = 16384;

    explicit TMIDIEventPushThread(TMIDITransport* owner);
    ~TMIDIEventPushThread() override;

    // MIDI input thread: queues message and wakes the thread. False when the queue has no room
    // for a whole entry; the message then stays the caller's.
    bool post(QByteArray* message);
    // Owner: sets the stop flag and wakes the thread; wait() then waits for its end.
    void requestStop();
    // Owner, after the thread ended: every message still queued, handed to the pool.
    void drainUndelivered();

protected:
    void run() override;

private:
    bool takeEntry(QByteArray*& message);
    void wake();

    TMIDITransport* m_owner;
    std::atomic<bool> m_stop{false};
    QMutex m_waitMutex;
    QWaitCondition m_wake;
    CircularBuffer m_queue;
};
