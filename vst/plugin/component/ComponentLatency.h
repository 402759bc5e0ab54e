#pragma once

#include "platform/vst3/abi/VstTypes.h"

// The delay the editor's connection adds to the instrument's audio, reported to a host only
// when it is a unicode host: 1 ms for connection types 0 and 1, 5 ms for 2, none otherwise.
namespace ComponentLatency {

Steinberg::uint32 samples(bool unicodeHost, int connectType, double sampleRate);

} // namespace ComponentLatency
