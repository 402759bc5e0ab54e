#pragma once

#include "transport/MIDIMessagePool.h"

#include <QByteArray>

// Assembles system-exclusive messages from the bytes of successive reads. A read is taken from
// its start up to the first channel status byte (0x80-0xEF) found where a new chunk would begin;
// the rest of the read belongs to the channel messages. A chunk runs up to and including the
// first F7, so a message may span any number of reads.
//
// What a pending message does not take: real-time bytes (F8-FF), which MIDI lets arrive inside a
// message (clock, active sensing) without being part of it; and an F0, which begins a new
// message and drops the unfinished one. A message that grows beyond kLargestMessage is dropped
// with everything up to the next F0.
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
} // namespace TMIDIBytes

template <typename Complete>
int TMIDIStreamAssembler::assemble(const unsigned char* bytes, int length, bool dropStray,
                                   Complete&& complete) {
    using namespace TMIDIBytes;
    int cursor = 0;
    while (cursor < length) {
        if (isChannelStatus(bytes[cursor]))
            return cursor;
        int end = cursor;
        int lastStart = -1;
        while (end < length) {
            const unsigned char b = bytes[end++];
            if (b == kSysexStart)
                lastStart = end - 1;
            else if (b == kSysexEnd)
                break;
        }
        int from = cursor;
        if (lastStart >= 0) {
            dropPending();
            from = lastStart;
        } else if (!m_pending && dropStray) {
            return length;
        }
        if (!m_pending) {
            m_pending = m_spare ? m_spare : m_pool.take();
            m_spare = nullptr;
        }
        if (!append(bytes, from, end)) {
            // Too large: drop it, and with it everything up to the next F0.
            dropPending();
            cursor = end;
            continue;
        }
        if (bytes[end - 1] == kSysexEnd) {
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
