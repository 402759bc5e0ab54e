/*
 * Keeps empty arrays as pointers in a ring; take falls back to allocating and give to freeing, so
 * neither waits for the other.
 */
#include "transport/MIDIMessagePool.h"

#include <cstring>

namespace {

constexpr int kEntry = static_cast<int>(sizeof(QByteArray*));

} // namespace

TMIDIMessagePool::TMIDIMessagePool() : m_free(kSlots * kEntry) {
    for (int i = 0; i < kSlots; ++i) {
        auto* message = new QByteArray;
        message->reserve(kInitialCapacity);
        give(message);
    }
}

TMIDIMessagePool::~TMIDIMessagePool() {
    // Tested here because take() on an empty ring allocates a new array, and the loop would never
    // end.
    while (m_free.avail() >= kEntry)
        delete take();
}

QByteArray* TMIDIMessagePool::take() {
    QByteArray* message = nullptr;
    if (m_free.avail() >= kEntry)
        m_free.read(reinterpret_cast<unsigned char*>(&message), kEntry);
    return message ? message : new QByteArray;
}

void TMIDIMessagePool::give(QByteArray* message) {
    if (!message)
        return;
    // Judged by capacity, the memory an array holds on to whatever its size.
    if (message->capacity() > kLargestKept || m_free.space() < kEntry) {
        delete message;
        return;
    }
    // Shrinking the size keeps the capacity, so the next message of this size allocates nothing.
    message->resize(0);
    m_free.write(reinterpret_cast<const unsigned char*>(&message), kEntry);
}
