#include "vst/plugin/presets/PresetMarker.h"

#include "platform/vst3/base/StreamIO.h"

using namespace Steinberg;

namespace PresetMarker {

std::optional<int32> peek(IBStream* stream) {
    if (!stream)
        return std::nullopt;
    const auto start = StreamIO::tell(*stream);
    if (!start)
        return std::nullopt;
    const auto marker = StreamIO::readInt32(*stream);
    if (!StreamIO::seekTo(*stream, *start))
        return std::nullopt;
    return marker;
}

} // namespace PresetMarker
