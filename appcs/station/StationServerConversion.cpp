// Which conversion each older content kind takes.
#include "appcs/converter/ContentConverter.h"
#include "appcs/station/StationServer.h"
#include "contsrv/files/Data.h"

#include <algorithm>
#include <iterator>

namespace ContSrv_vst_rack_qx {

namespace {

// The older series a hook converts from: the LX hook tries its own routes, then the VT ones.
enum class Series : unsigned char { Vt, Lx };

using Convert = unsigned int (*)(ContentConverter_vst_rack_qx&, Data& source, Data& destination);

// One row of the conversion table. The function is a plain pointer without captured state, which
// lets the table be constexpr; the converter is passed in at the call.
struct Route {
    Series series;
    _ContType type;
    Convert convert;
};

// A conversion of the converter's own.
template <unsigned int (ContentConverter_vst_rack_qx::*conversion)(Data&, Data&)>
unsigned int convert(ContentConverter_vst_rack_qx& c, Data& s, Data& d) {
    return (c.*conversion)(s, d);
}
using C = ContentConverter_vst_rack_qx;
// A song chain is the same in both series.
unsigned int copyPayload(ContentConverter_vst_rack_qx&, Data& s, Data& d) {
    // The payload goes in right behind the destination's event header. A failed seek and a short
    // write both answer WriteError, so a partly copied chain is not reported as converted.
    const unsigned int length = s.getPayloadLength();
    if (d.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0) != 0 ||
        d.write(s.getPayload(), length) != length) {
        return ContSrvResult_WriteError;
    }
    return ContSrvResult_Success;
}
// Contents the current series keeps nothing of.
unsigned int nothing(ContentConverter_vst_rack_qx&, Data&, Data&) {
    // Has a row of its own so that these kinds answer success; a kind without a row is refused
    // with BadArgument.
    return ContSrvResult_Success;
}

// Looked up by series and type together. Several kinds share a conversion, such as the three multi
// kinds, and the only Lx row is the one for the system settings. A new Lx row takes precedence
// over the Vt row of the same type.
constexpr Route routes[] = {
    {Series::Vt, ContType_Voice, convert<&C::convertNormalVoice>},
    {Series::Vt, ContType_MixingVoice, convert<&C::convertNormalVoice>},
    {Series::Vt, ContType_DrumVoice, convert<&C::convertDrumVoice>},
    {Series::Vt, ContType_PatternSampleVoice, convert<&C::convertSampleVoice>},
    {Series::Vt, ContType_SongSampleVoice, convert<&C::convertSampleVoice>},
    {Series::Vt, ContType_MultiTemplate, convert<&C::convertMulti>},
    {Series::Vt, ContType_PatternMulti, convert<&C::convertMulti>},
    {Series::Vt, ContType_SongMulti, convert<&C::convertMulti>},
    {Series::Vt, ContType_Performance, convert<&C::convertPerformance>},
    {Series::Vt, ContType_System, convert<&C::convertSystemForVt>},
    {Series::Lx, ContType_System, convert<&C::convertSystemForLx>},
    {Series::Vt, ContType_Arpeggio, convert<&C::convertArpeggio>},
    {Series::Vt, ContType_Pattern, convert<&C::convertPattern>},
    {Series::Vt, ContType_Song, convert<&C::convertSong>},
    {Series::Vt, ContType_SongChain, copyPayload},
    {Series::Vt, ContType_Master, nothing},
    {Series::Vt, ContType_PatternChain, nothing},
};

// Null when no row matches. The first match wins, so a second row with the same series and type
// would never be reached.
const Route* routeOf(Series series, _ContType type) {
    const Route* route = std::find_if(std::begin(routes), std::end(routes), [&](const Route& r) {
        return r.series == series && r.type == type;
    });
    return route != std::end(routes) ? route : nullptr;
}

} // namespace

template <typename Convert> unsigned int StationServer::withConverter(Convert convert) {
    if (!converter_) {
        return ContSrvResult_BadArgument;
    }
    // Held for the whole conversion, so two threads cannot be inside the converter at once. The
    // mutex is not recursive: a callback that came back to withConverter would block on itself.
    std::lock_guard<std::mutex> hold(converterLock_);
    return convert(*converter_);
}

unsigned int StationServer::convertFromKoralVT(_ContType type, Data& source, Data& destination) {
    if (!converter_) {
        return ContSrvResult_BadArgument;
    }
    const Route* route = routeOf(Series::Vt, type);
    // The lock is taken only when there is a route. A type without one gives BadArgument but still
    // goes on to the seek below.
    const unsigned int result = route != nullptr
                                    ? withConverter([&](ContentConverter_vst_rack_qx& c) {
                                          return route->convert(c, source, destination);
                                      })
                                    : static_cast<unsigned int>(ContSrvResult_BadArgument);
    // Runs after failures too, so the caller finds the offset at the payload start whatever the
    // conversion did with it. Only the return for a missing converter comes before it.
    destination.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    return result;
}

unsigned int StationServer::convertFromKoralLX(_ContType type, Data& source, Data& destination) {
    if (!converter_) {
        return ContSrvResult_BadArgument;
    }
    // An Lx voice finds no row here and takes the Vt route at the end, while an Lx system record
    // is converted here and never gets there. No lock is held at the fall-through, so
    // convertFromKoralVT can take it.
    if (const Route* route = routeOf(Series::Lx, type)) {
        return withConverter([&](ContentConverter_vst_rack_qx& c) {
            return route->convert(c, source, destination);
        });
    }
    return convertFromKoralVT(type, source, destination);
}

unsigned int StationServer::convertFromKoralVTWaveform(Data& source, WaveformData& destination) {
    return withConverter(
        [&](ContentConverter_vst_rack_qx& c) { return c.convertWaveform(source, destination); });
}

unsigned int
StationServer::exchangeWaveformNumber(Data& voice,
                                      std::map<unsigned int, unsigned int> const& map) {
    // Tested before the converter is, so an empty map succeeds even without a converter and does
    // not wait for a conversion running on another thread.
    if (map.empty()) {
        return ContSrvResult_Success;
    }
    return withConverter(
        [&](ContentConverter_vst_rack_qx& c) { return c.exchangeWaveformNumber(voice, map); });
}

unsigned int StationServer::exchangeVoiceName(Data& voice, char const* name) {
    // Refused before the lock is taken, so the converter is not called with a null name.
    if (name == nullptr) {
        return ContSrvResult_BadArgument;
    }
    return withConverter(
        [&](ContentConverter_vst_rack_qx& c) { return c.exchangeVoiceName(voice, name); });
}

bool StationServer::isUserVoiceInPerformance(Data& performance) {
    // withConverter returns a number, so the answer travels as 1 or 0. Without a converter it
    // returns 15, which the comparison turns into false.
    return withConverter([&](ContentConverter_vst_rack_qx& c) {
               return c.isUserVoiceInPerformance(performance) ? 1u : 0u;
           }) == 1u;
}

} // namespace ContSrv_vst_rack_qx
