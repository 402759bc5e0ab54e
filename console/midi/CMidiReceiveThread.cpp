#include "console/midi/CMidiReceiveThread.h"

#include "console/midi/CMidiReceive.h"

#include <QElapsedTimer>

using namespace J5VEditorMidi_vst_rack_qx;

namespace {

// How long a drain waits for an answer the instrument owes after its last message.
constexpr qint64 kDrainQuietMs = 500;

bool isMakerMessage(const unsigned char* bytes, int length) {
    return length >= 4 && bytes[0] == 0xF0 && bytes[1] == 0x43 && bytes[length - 1] == 0xF7;
}

} // namespace

CMidiReceiveThreadSuper::CMidiReceiveThreadSuper(CMidiReceive* receiver) : m_receive(receiver) {}

CMidiReceiveThreadSuper::~CMidiReceiveThreadSuper() {
    stop();
}

void CMidiReceiveThreadSuper::enqueue(const unsigned char* bytes, int length) {
    if (!bytes || length <= 0)
        return;
    QMutexLocker lock(&m_mutex);
    if (m_stop || !isNeededEnqueueData(bytes, length))
        return;
    thinOutBeforeEnqueue(bytes, length);
    m_queue.push_back(std::make_unique<CMidiReceiveData>(bytes, length));
    if (m_drain && isMakerMessage(bytes, length))
        m_drainClock.restart();
    // Woken under the mutex, so a thread about to wait cannot miss it.
    m_dataCondition.wakeAll();
    if (!m_started) {
        m_started = true;
        start(QThread::NormalPriority);
    }
}

void CMidiReceiveThreadSuper::allProcess() {
    if (!isRunning())
        return;
    setPriority(QThread::HighPriority);
    QMutexLocker lock(&m_mutex);
    // Messages queued but not yet taken count as work too: the thread may not have woken for
    // them yet, and returning then would leave them unprocessed.
    if (QThread::currentThread() != this && (m_busy || !m_queue.empty() || answerOwed())) {
        QElapsedTimer waited;
        waited.start();
        m_drainClock.start();
        m_drain = true;
        m_dataCondition.wakeAll();
        while (m_drain && !m_stop)
            m_drainedCondition.wait(&m_mutex);
        m_drain = false;
        ++m_drainWaits.count;
        m_drainWaits.nanoseconds += waited.nsecsElapsed();
    }
    lock.unlock();
    setPriority(QThread::NormalPriority);
}

void CMidiReceiveThreadSuper::stop() {
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_dataCondition.wakeAll();
        m_drainedCondition.wakeAll();
    }
    if (QThread::currentThread() != this)
        wait();
}

bool CMidiReceiveThreadSuper::isStop() const {
    QMutexLocker lock(&m_mutex);
    return m_stop;
}

bool CMidiReceiveThreadSuper::isQueueEmpty() const {
    QMutexLocker lock(&m_mutex);
    return m_queue.empty();
}

CMidiReceiveThreadSuper::DrainWaits CMidiReceiveThreadSuper::drainWaits() const {
    QMutexLocker lock(&m_mutex);
    return m_drainWaits;
}

void CMidiReceiveThreadSuper::endDrain() {
    m_drain = false;
    m_drainedCondition.wakeAll();
}

void CMidiReceiveThreadSuper::waitForData() {
    while (m_queue.empty() && !m_stop) {
        if (!m_drain) {
            m_dataCondition.wait(&m_mutex);
            continue;
        }
        // Everything handed in so far has been processed: that is what a drain waits for,
        // unless the instrument still owes an answer.
        if (!answerOwed()) {
            endDrain();
            continue;
        }
        // An instrument that does not send the answer: the drain ends once the instrument has
        // been quiet for a while, and the answer is owed no more.
        const qint64 left = kDrainQuietMs - m_drainClock.elapsed();
        if (left > 0)
            m_dataCondition.wait(&m_mutex, static_cast<unsigned long>(left));
        if (!m_stop && m_queue.empty() && m_drainClock.elapsed() >= kDrainQuietMs) {
            forgetOwedAnswers();
            endDrain();
        }
    }
}

CMidiReceiveThread::~CMidiReceiveThread() {
    stop();
}

bool CMidiReceiveThread::answerOwed() const {
    return m_receive && m_receive->isAcknowledgeOwed();
}

void CMidiReceiveThread::forgetOwedAnswers() {
    if (m_receive)
        m_receive->forgetOwedAcknowledges();
}

bool CMidiReceiveThread::isNeededEnqueueData(const unsigned char* bytes, int length) {
    return !CParameterChange::isAt(kHeartBeatAdrs, length, bytes) &&
           !CParameterChange::isAt(kActiveSenseAdrs, length, bytes);
}

void CMidiReceiveThread::thinOutBeforeEnqueue(const unsigned char* bytes, int length) {
    if (length < CParameterChange::kBaseLength)
        return;
    const Address address{bytes[5], bytes[6], bytes[7]};
    if (!CParameterChange::isAt(kMultiModeVoiceNumberAdrs.withMiddle(address.middle), length,
                                bytes) &&
        !CParameterChange::isAt(kVoiceModeVoiceNumberAdrs, length, bytes))
        return;
    // A newer voice number replaces the oldest one queued for the same address.
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (CParameterChange::isAt(address, (*it)->length(), (*it)->data())) {
            m_queue.erase(it);
            return;
        }
    }
}

void CMidiReceiveThread::thinOutOneData(int index) {
    if (index < 0 || index >= static_cast<int>(m_queue.size()))
        return;
    const CMidiReceiveData& newest = *m_queue[static_cast<std::size_t>(index)];
    static const CParameterChange kKind;
    if (!kKind.compareMessageKind(newest.length(), newest.data()))
        return;
    const Address address{newest.data()[5], newest.data()[6], newest.data()[7]};
    for (int k = index - 1; k >= 0; --k) {
        const CMidiReceiveData& older = *m_queue[static_cast<std::size_t>(k)];
        if (!older.thinOutOk())
            break;
        if (CParameterChange::isAt(address, older.length(), older.data()))
            m_queue.erase(m_queue.begin() + k);
    }
}

void CMidiReceiveThread::thinOutQueue() {
    if (m_queue.size() < 2)
        return;
    for (int j = 0;; ++j) {
        const int i = static_cast<int>(m_queue.size()) - 1 - j;
        if (i <= 0 || !m_queue[static_cast<std::size_t>(i)]->thinOutOk())
            return;
        thinOutOneData(i);
    }
}

void CMidiReceiveThread::run() {
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        m_busy = true;
        while (!m_queue.empty() && !m_stop) {
            thinOutQueue();
            std::unique_ptr<CMidiReceiveData> record = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            m_receive->midiReceive(record->length(), record->data(), record->data()[0] != 0xF0);
            record.reset();
            lock.relock();
        }
        m_busy = false;
        waitForData();
    }
}

CPreMidiReceiveThread::~CPreMidiReceiveThread() {
    stop();
}

void CPreMidiReceiveThread::run() {
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        m_busy = true;
        if (!m_queue.empty()) {
            std::unique_ptr<CMidiReceiveData> record = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            m_receive->preMidiReceive(record->length(), record->data(), false);
            record.reset();
            lock.relock();
        }
        if (m_queue.empty() && !m_stop) {
            m_busy = false;
            waitForData();
        }
    }
}
