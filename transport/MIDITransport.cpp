#include "transport/MIDITransport.h"

#include "transport/MIDIEventPushThread.h"
#include "transport/MIDITransportPrivateData.h"

namespace {

// Message length by the high four bits of the byte that begins it: data and system bytes are
// taken one at a time.
constexpr int high_lengths[16] = {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 2, 2, 3, 1};

} // namespace

TMIDITransport::TMIDITransport(IMIDIPortAccessor_vst_rack_qx* accessor)
    : m_accessor(accessor), m_private(new TMIDITransportPrivateData) {}

TMIDITransport::~TMIDITransport() {
    stopPusherThread();
    delete m_private;
}

unsigned TMIDITransport::AddRef() {
    return static_cast<unsigned>(++m_refCount);
}

unsigned TMIDITransport::Release() {
    const int count = --m_refCount;
    if (count == 0) {
        m_closing = true;
        delete this;
    }
    return static_cast<unsigned>(count);
}

void TMIDITransport::registerMIDIobserver(TMIDIReaderRefConInterface* observer) {
    QMutexLocker lock(&m_private->observerMutex);
    if (!m_private->observers.contains(observer))
        m_private->observers.append(observer);
}

int TMIDITransport::midi_msg_length(unsigned char status) const {
    return high_lengths[status >> 4];
}

int TMIDITransport::read(int length, const void* bytes, bool third, bool) {
    QMutexLocker lock(&m_mutex);
    if (m_closing || length <= 0 || !bytes)
        return 0;
    const auto* data = static_cast<const unsigned char*>(bytes);
    const int channelStart =
        m_private->assembler.assemble(data, length, third, [this](QByteArray* message) {
            return m_pusher && m_pusher->post(message);
        });
    if (channelStart < length)
        deliverChannelMessages(data + channelStart, length - channelStart);
    return 0;
}

void TMIDITransport::deliverChannelMessages(const unsigned char* bytes, int length) {
    QMutexLocker lock(&m_private->observerMutex);
    for (TMIDIReaderRefConInterface* observer : std::as_const(m_private->observers)) {
        if (m_closing)
            return;
        // A message cut short by the end of the data is not delivered: an observer must never
        // read past what arrived.
        for (int at = 0; at < length;) {
            const int size = midi_msg_length(bytes[at]);
            if (at + size > length)
                break;
            observer->read(size, bytes + at, true, true);
            at += size;
        }
    }
}

void TMIDITransport::deliverToObservers(const unsigned char* bytes, int length, bool channel) {
    QMutexLocker lock(&m_private->observerMutex);
    for (TMIDIReaderRefConInterface* observer : std::as_const(m_private->observers))
        observer->read(length, bytes, true, channel);
}

void TMIDITransport::deliverSystemExclusive(const QByteArray& message) {
    deliverToObservers(reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<int>(message.size()), false);
}

void TMIDITransport::recycle(QByteArray* message) {
    m_private->pool.give(message);
}

void TMIDITransport::doEvent(TMIDIEvent& event) {
    deliverSystemExclusive(event.data);
}

void TMIDITransport::startPusherThread() {
    if (m_pusher)
        return;
    auto* pusher = new TMIDIEventPushThread(this);
    pusher->start(QThread::TimeCriticalPriority);
    // read may already run on the input thread; it sees the thread whole or not at all.
    QMutexLocker lock(&m_mutex);
    m_pusher = pusher;
}

void TMIDITransport::stopPusherThread() {
    if (!m_pusher)
        return;
    {
        // The queue keeps one writer: a read still running finishes before the stop marker.
        QMutexLocker lock(&m_mutex);
        m_pusher->requestStop();
    }
    m_pusher->wait();
    TMIDIEventPushThread* stopped = m_pusher;
    {
        QMutexLocker lock(&m_mutex);
        m_pusher = nullptr;
    }
    delete stopped; // messages it never delivered go back to the pool
}
