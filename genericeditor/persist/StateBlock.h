#pragma once

#include "platform/com/IStream.h"

#include <QByteArray>

#include <cstdint>

// The framing of the editor's state in a host's stream: a 4-byte big-endian payload length,
// then the payload.
namespace StateBlock {

// Reads one block. The length comes from outside: above `sizeMax`, above what the stream
// holds after it (where the stream can tell) or cut short, it is refused with E_FAIL; the
// payload buffer is only made for a length the stream has been seen to hold, or grows with
// what is read. A failed read answers the stream's result.
HRESULT read(IStream& stream, std::uint32_t sizeMax, QByteArray& payload);
// Writes the length, then the payload: the second write's result, E_FAIL when it was short.
HRESULT write(IStream& stream, const QByteArray& payload);

} // namespace StateBlock
