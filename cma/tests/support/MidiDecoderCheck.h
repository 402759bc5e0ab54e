#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace krqx::test {

using Bytes = std::vector<unsigned char>;

// Queues a message produced by a test; at the end of the test program every queued message is
// fed to an independent MIDI decoder (Debian's python3-mido) and the run fails if it refuses one.
void recordForDecoder(const unsigned char* bytes, std::size_t length);
inline void recordForDecoder(const Bytes& bytes) {
    recordForDecoder(bytes.data(), bytes.size());
}

// Runs the decoder over messages now. True when it parsed every one as a single framed
// system-exclusive message; otherwise report says why (including a decoder that cannot run).
bool decodeWithMido(const std::vector<Bytes>& messages, std::string& report);

} // namespace krqx::test
