#include "vst/plugin/component/ComponentLatency.h"

#include <cmath>

namespace ComponentLatency {

Steinberg::uint32 samples(bool unicodeHost, int connectType, double sampleRate) {
    if (!unicodeHost)
        return 0;
    const unsigned type = static_cast<unsigned>(connectType);
    const double milliseconds = type < 2 ? 1.0 : type == 2 ? 5.0 : 0.0;
    const double samples = milliseconds * sampleRate / 1000.0;
    // A rate from the host that is negative, NaN or absurd gives no latency rather than an
    // undefined conversion.
    if (!(samples >= 0) || samples >= 4294967296.0)
        return 0;
    return static_cast<Steinberg::uint32>(samples);
}

} // namespace ComponentLatency
