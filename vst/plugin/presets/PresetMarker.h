#pragma once

#include "platform/vst3/abi/IBStream.h"

#include <optional>

namespace PresetMarker {

// The two kinds of the plug-in's controller-state chunk, told apart by its leading number.
inline constexpr Steinberg::int32 kVoicePreset = 1;
inline constexpr Steinberg::int32 kUserBank = 2;

// The chunk's leading 32-bit number, with the stream put back exactly where it was: nothing when
// the stream is null, cannot tell its position, or holds fewer than four bytes there (a peek
// that stepped back four bytes after a short read would land before the chunk).
std::optional<Steinberg::int32> peek(Steinberg::IBStream* stream);

} // namespace PresetMarker
