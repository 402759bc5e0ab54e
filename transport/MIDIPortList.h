#pragma once

#include "utilities/Y_GUID.h"

#include <cstdint>

// One port as TMIDITransport::MIDIPorts lists it.
struct TMIDIPortEntry {
    std::int64_t number;  // the port number from its map text; 0 when it has none
    Y_GUID identity;      // bytes in text order
    unsigned short* name; // zero-terminated UTF-16 from CreateOLEString
};

// Filled by TMIDITransport::MIDIPorts. The caller owns entries and every name and frees them with
// free(); entries is null when count is 0.
struct TMIDIPortList {
    std::int32_t count;
    TMIDIPortEntry* entries;
};
