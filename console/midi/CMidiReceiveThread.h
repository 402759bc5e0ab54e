#pragma once

#include "console/midi/CMidiReceiveData.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <memory>

class CMidiReceive;

// A queue of received messages and the thread that hands them, one at a time and in order, to
// the receiver. enqueue only copies, so the MIDI system's thread returns at once; the thread
// starts with the first message and runs until stop.
class CMidiReceiveThreadSuper : public QThread {
public:
    explicit CMidiReceiveThreadSuper(CMidiReceive* receiver);
    // Stops the thread and drops what is still queued.
    ~CMidiReceiveThreadSuper() override;
    CMidiReceiveThreadSuper(const CMidiReceiveThreadSuper&) = delete;
    CMidiReceiveThreadSuper& operator=(const CMidiReceiveThreadSuper&) = delete;

    // Queues a copy, unless the thread stopped or does not take such messages.
    void enqueue(const unsigned char* bytes, int length);
    // Returns once the thread has processed every message queued before the call and while it
    // waits, and has gone idle with its queue empty; at once when the thread is not running, or
    // not busy with nothing queued. The callers know that the answer they wait for is in (the
    // last reply a transfer expects has been counted, or its last acknowledge taken), so the
    // idle thread is the event; no quiet time is waited out.
    void allProcess();
    // Ends the thread; nothing is queued afterwards.
    void stop();
    bool isStop() const;
    bool isQueueEmpty() const;

    // The drains that found the thread with work so far, and the time their callers waited.
    struct DrainWaits {
        int count = 0;
        qint64 nanoseconds = 0;
    };
    DrainWaits drainWaits() const;

protected:
    virtual bool isNeededEnqueueData(const unsigned char* bytes, int length) = 0;
    // Runs under the queue mutex before a message is appended.
    virtual void thinOutBeforeEnqueue(const unsigned char*, int) {}

    // Waits for data; with drain set, ends the drain first (the queue is empty and the thread
    // idle). Called with the mutex held and the queue empty.
    void waitForData();

    std::deque<std::unique_ptr<CMidiReceiveData>> m_queue;
    CMidiReceive* m_receive;
    mutable QMutex m_mutex;
    QWaitCondition m_dataCondition;
    std::atomic<bool> m_drain{false};
    QWaitCondition m_drainedCondition;
    std::atomic<bool> m_busy{false};
    bool m_stop = false;
    bool m_started = false;
    DrainWaits m_drainWaits;
};

// The main receive queue: channel notes and every system-exclusive message except the
// instrument's heartbeat and active-sensing answers. Older part-volume changes and voice-number
// changes of the same address are thinned out, so bursts do not pile up behind slow processing.
class CMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    using CMidiReceiveThreadSuper::CMidiReceiveThreadSuper;
    ~CMidiReceiveThread() override;

    // Drops the older thin-OK changes of the same address as the record at index, walking back
    // while records are thin-OK.
    void thinOutOneData(int index);
    // Within the run of thin-OK changes at the end of the queue, keeps the newest per address.
    void thinOutQueue();

protected:
    void run() override;
    bool isNeededEnqueueData(const unsigned char* bytes, int length) override;
    void thinOutBeforeEnqueue(const unsigned char* bytes, int length) override;
};

// The queue that sees every system-exclusive message first: heartbeats keep the connection
// alive and arriving bulk blocks pace bulk requests.
class CPreMidiReceiveThread : public CMidiReceiveThreadSuper {
public:
    using CMidiReceiveThreadSuper::CMidiReceiveThreadSuper;
    ~CPreMidiReceiveThread() override;

protected:
    void run() override;
    bool isNeededEnqueueData(const unsigned char*, int) override { return true; }
};
