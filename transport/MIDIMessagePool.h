#pragma once

#include "utilities/CircularBuffer.h"

#include <QByteArray>

// Byte arrays for system-exclusive messages. The MIDI input thread takes an empty one for each
// message it assembles and the delivery thread gives it back once the observers have had it,
// through a lock-free ring, so that after the first messages no message allocates. One thread
// takes and one thread gives at a time.
class TMIDIMessagePool {
public:
    // Arrays ready at the start, and the most the pool keeps.
    static constexpr int kSlots = 64;
    static constexpr int kInitialCapacity = 1024;
    // An array that grew beyond this for a rare large message is freed rather than kept.
    static constexpr int kLargestKept = 1 << 16;

    TMIDIMessagePool();
    ~TMIDIMessagePool();
    TMIDIMessagePool(const TMIDIMessagePool&) = delete;
    TMIDIMessagePool& operator=(const TMIDIMessagePool&) = delete;

    // An empty array: a kept one, or a new one when none is free. The caller owns it until it
    // gives it back.
    QByteArray* take();
    // Empties message and keeps it, or frees it; null is ignored.
    void give(QByteArray* message);

private:
    CircularBuffer m_free; // pointers to empty arrays
};
