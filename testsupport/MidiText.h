#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace krqx::testsupport {

using Bytes = std::vector<unsigned char>;

// A system-exclusive message of length bytes (F0 ... F7) whose body changes from byte to byte,
// so that a lost, doubled or moved piece shows.
Bytes sysexOfLength(std::size_t length);

// Bytes as lower-case hexadecimal pairs joined by separator ("f0 43 f7", or "f043f7" for "").
std::string hexBytes(std::span<const unsigned char> bytes, const char* separator = " ");

// The bytes of one line that jack_midi_dump prints for an event ("   0: 90 3c 40 note on ..."):
// the hexadecimal pairs after the frame number, without the description of channel messages.
std::string dumpedBytes(const std::string& line);

} // namespace krqx::testsupport
