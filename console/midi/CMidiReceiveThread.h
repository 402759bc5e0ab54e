#pragma once

#include "console/midi/CMidiReceiveData.h"

#include <QElapsedTimer>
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
    // waits, and has gone idle with its queue empty, with no answer of the instrument owed
    // (answerOwed); at once when the thread is not running, or not busy with nothing queued and
    // nothing owed. The callers drain when the replies a transfer counts are in; the answers it
    // does not count (the acknowledges of a run's blocks beyond its first) are owed. An owed
    // answer is waited for until the instrument has been quiet for 500 ms, then forgotten.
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
    // idle) unless an answer is owed. Called with the mutex held and the queue empty.
    void waitForData();
    void endDrain();
    // Whether the instrument still owes an answer that a drain waits for; the hooks read and
    // clear atomic counts only, since they run under the queue mutex.
    virtual bool answerOwed() const { return false; }
    virtual void forgetOwedAnswers() {}

    std::deque<std::unique_ptr<CMidiReceiveData>> m_queue;
    CMidiReceive* m_receive;
    mutable QMutex m_mutex;
    QWaitCondition m_dataCondition;
    std::atomic<bool> m_drain{false};
    QElapsedTimer m_drainClock;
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
    // The acknowledges of bulk dumps the editor wrote.
    bool answerOwed() const override;
    void forgetOwedAnswers() override;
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
