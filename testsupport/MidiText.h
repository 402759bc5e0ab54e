#pragma once

#include <span>
#include <string>

namespace krqx::testsupport {

// Bytes as lower-case hexadecimal pairs joined by separator ("f0 43 f7", or "f043f7" for "").
std::string hexBytes(std::span<const unsigned char> bytes, const char* separator = " ");

// The bytes of one line that jack_midi_dump prints for an event ("   0: 90 3c 40 note on ..."):
// the hexadecimal pairs after the frame number, without the description of channel messages.
std::string dumpedBytes(const std::string& line);

} // namespace krqx::testsupport
