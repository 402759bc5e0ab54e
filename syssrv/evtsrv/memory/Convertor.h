#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {

// Length-prefixed strings and string lists in event payloads: a u32 length, then that many
// bytes padded to 4. Decoders take their lengths from the payload, which comes from another
// port and is never trusted: a length that runs past the written bytes fails the decode,
// leaves the output and the holder's current offset as they were, and reads nothing.
class Convertor {
public:
    // Reads one string of exactly the stored length (a NUL the writer counted is kept).
    static bool decode(MemoryHolder& holder, std::string& text);
    // Writes text with its length, no terminator (the content-service form).
    static void encode(MemoryHolder& holder, const std::string& text);
    // Writes text with a length of strlen + 1 and the terminating NUL (the model-tree form).
    static void encodeWithNul(MemoryHolder& holder, const char* text);

    // Appends strings until an empty one ends the list; a list can therefore not carry an
    // empty entry. On failure nothing is appended.
    static bool decodeStringList(MemoryHolder& holder, std::vector<std::string>& list);
    // Writes each string without terminator, then an empty string.
    static void encodeStringList(MemoryHolder& holder, const std::vector<std::string>& list);
};

} // namespace EvtSrv_vst_rack_qx
