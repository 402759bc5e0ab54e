#pragma once

#include "transport/MIDIMessagePool.h"

#include <QByteArray>

// Assembles system-exclusive messages from the bytes of successive reads. A read is taken from
// its start up to the first channel status byte (0x80-0xEF); the rest of the read belongs to the
// channel messages. A message runs from its F0 up to and including its F7 and may span any number
// of reads.
//
// Framing follows MIDI 1.0. Real-time bytes (F8-FF) may arrive anywhere, inside a message too
// (clock, active sensing): they are never part of one and change nothing of the framing, so a
// clock byte cannot corrupt a bulk dump. Any other status byte ends a pending message unfinished,
// and the message is dropped: an F0 begins the next one, a channel status byte begins the channel
// messages, a system-common byte (F1-F6) is a stray byte. A message that grows beyond
// kLargestMessage is dropped with the rest of it.
class TMIDIStreamAssembler {
public:
    static constexpr int kLargestMessage = 1 << 20;

    explicit TMIDIStreamAssembler(TMIDIMessagePool& pool) : m_pool(pool) {}
    ~TMIDIStreamAssembler();
    TMIDIStreamAssembler(const TMIDIStreamAssembler&) = delete;
    TMIDIStreamAssembler& operator=(const TMIDIStreamAssembler&) = delete;

    // Assembles the system-exclusive part of one read; hands each complete message (F0 to F7)
    // to complete (bool(QByteArray*)), which takes it when it answers true. With dropStray,
    // bytes that arrive while nothing is pending and that do not begin a message are dropped
    // (the rest of the read with them). Returns where the channel part of the read begins
    // (length when it has none).
    template <typename Complete>
    int assemble(const unsigned char* bytes, int length, bool dropStray, Complete&& complete);

    bool pending() const { return m_pending != nullptr; }

private:
    // Appends bytes[from, to) without real-time bytes; false when the message grew too large.
    bool append(const unsigned char* bytes, int from, int to);
    void dropPending();

    TMIDIMessagePool& m_pool;
    QByteArray* m_pending = nullptr;
    QByteArray* m_spare = nullptr; // a finished message no one took, reused for the next
};

namespace TMIDIBytes {
constexpr unsigned char kSysexStart = 0xF0;
constexpr unsigned char kSysexEnd = 0xF7;
constexpr bool isChannelStatus(unsigned char b) {
    return b >= 0x80 && b < 0xF0;
}
constexpr bool isRealTime(unsigned char b) {
    return b >= 0xF8;
}
// A status byte that ends a pending message: every status byte but F7 and the real-time ones.
constexpr bool endsMessage(unsigned char b) {
    return b >= 0x80 && b != kSysexEnd && !isRealTime(b);
}
} // namespace TMIDIBytes

template <typename Complete>
int TMIDIStreamAssembler::assemble(const unsigned char* bytes, int length, bool dropStray,
                                   Complete&& complete) {
    using namespace TMIDIBytes;
    int cursor = 0;
    while (cursor < length) {
        const unsigned char first = bytes[cursor];
        if (isRealTime(first)) {
            ++cursor;
            continue;
        }
        if (endsMessage(first))
            dropPending();
        if (isChannelStatus(first))
            return cursor;
        if (!m_pending) {
            if (first != kSysexStart && dropStray)
                return length;
            m_pending = m_spare ? m_spare : m_pool.take();
            m_spare = nullptr;
        }
        // The chunk: up to and including the first F7, or up to the next status byte that ends
        // the message, or to the end of the read.
        int end = cursor + 1;
        bool finished = first == kSysexEnd;
        while (!finished && end < length && !endsMessage(bytes[end]))
            finished = bytes[end++] == kSysexEnd;
        if (!append(bytes, cursor, end)) {
            dropPending();
            cursor = end;
            continue;
        }
        if (finished) {
            QByteArray* message = m_pending;
            m_pending = nullptr;
            if (!complete(message)) {
                message->resize(0);
                delete m_spare;
                m_spare = message;
            }
        }
        cursor = end;
    }
    return length;
}
