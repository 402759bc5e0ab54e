/*
 * Passes messages from the thread that posts them to run(), which has the owner deliver and then
 * recycle each one. An entry is written only when all of it fits and read only when all of it is
 * there, so the queue stays aligned to whole pointers.
 */
#include "transport/MIDIEventPushThread.h"

#include "transport/MIDITransport.h"

#include <QByteArray>

#include <cstring>

namespace {

constexpr int kEntry = 8;
static_assert(sizeof(QByteArray*) <= kEntry);

} // namespace

TMIDIEventPushThread::TMIDIEventPushThread(TMIDITransport* owner)
    : m_owner(owner), m_queue(kQueueBytes) {}

TMIDIEventPushThread::~TMIDIEventPushThread() {
    drainUndelivered();
}

bool TMIDIEventPushThread::post(QByteArray* message) {
    if (m_queue.space() < kEntry)
        return false;
    unsigned char entry[kEntry] = {};
    std::memcpy(entry, &message, sizeof message);
    m_queue.write(entry, kEntry);
    wake();
    return true;
}

void TMIDIEventPushThread::requestStop() {
    // Set before the wake, so that the woken thread finds it.
    m_stop = true;
    const unsigned char marker[kEntry] = {};
    // A full queue can do without the marker, since the wait in run() also tests the flag.
    if (m_queue.space() >= kEntry)
        m_queue.write(marker, kEntry);
    wake();
}

void TMIDIEventPushThread::wake() {
    // Taken around the wake so that a waiter between its test of the queue and its wait cannot
    // miss it.
    QMutexLocker lock(&m_waitMutex);
    m_wake.wakeOne();
}

bool TMIDIEventPushThread::takeEntry(QByteArray*& message) {
    if (m_queue.avail() < kEntry)
        return false;
    unsigned char entry[kEntry];
    m_queue.read(entry, kEntry);
    message = nullptr;
    std::memcpy(&message, entry, sizeof message);
    return true;
}

void TMIDIEventPushThread::run() {
    while (!m_stop) {
        {
            QMutexLocker lock(&m_waitMutex);
            while (!m_stop && m_queue.avail() < kEntry)
                m_wake.wait(&m_waitMutex);
        }
        QByteArray* message = nullptr;
        while (!m_stop && takeEntry(message)) {
            if (message && !m_stop)
                m_owner->deliverSystemExclusive(*message);
            // A message taken as the stop arrives is recycled undelivered; those behind it stay
            // queued for drainUndelivered.
            m_owner->recycle(message);
        }
    }
}

void TMIDIEventPushThread::drainUndelivered() {
    QByteArray* message = nullptr;
    while (takeEntry(message))
        m_owner->recycle(message);
}
