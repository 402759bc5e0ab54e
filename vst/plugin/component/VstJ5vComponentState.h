#pragma once

#include "platform/vst3/abi/IBStream.h"

#include <vector>

// The component's record in a host's project: the int32 version 0, the int32 length n of the
// editor's data, then those n bytes (integers little-endian). A host may hand back anything, so
// the reader checks the length against the stream, and against 16 MiB, before it allocates.
namespace VstJ5vComponentState {

inline constexpr Steinberg::int32 kVersion = 0;
inline constexpr Steinberg::int32 kMaxLength = 16 * 1024 * 1024;

enum class Outcome {
    // data holds the editor's bytes.
    Loaded,
    // A version other than 0, or none delivered: accepted, nothing to load.
    OtherVersion,
    // A read failed or came short, or the length is 0 or less, above the cap or beyond the
    // stream's end: refused, nothing to load.
    Refused,
};

struct ReadResult {
    Outcome outcome;
    std::vector<char> data;
};

ReadResult read(Steinberg::IBStream& stream);
// False when a write failed or came short.
bool write(Steinberg::IBStream& stream, const std::vector<char>& data);

// The standalone host's form: the whole stream is a document path in UTF-16, without length or
// terminator. The units come back followed by at least one zero; nothing when the stream's size
// is unknown, 0, above the cap, or when its bytes do not all arrive.
std::vector<char16_t> readStandalonePath(Steinberg::IBStream& stream);

} // namespace VstJ5vComponentState
