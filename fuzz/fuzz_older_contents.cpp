// Performances, multis, system settings, arpeggios, patterns and songs of older projects come
// from storage devices and shares. The first byte picks the kind and the older series, the rest
// is the record: any bytes must be converted or refused without reading past the record.
#include "StationServerFuzz.h"

#include "contsrv/files/Data.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace ContSrv_vst_rack_qx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 1 || size > 1 << 20) {
        return 0;
    }
    struct Kind {
        _ContType type;
        bool lx;
    };
    constexpr Kind kinds[] = {
        {ContType_Performance, false}, {ContType_MultiTemplate, false}, {ContType_System, false},
        {ContType_System, true},       {ContType_Arpeggio, false},      {ContType_Pattern, false},
        {ContType_Song, false},
    };
    const Kind& kind = kinds[bytes[0] % std::size(kinds)];
    StationServerFuzz& environment = StationServerFuzz::instance();
    StationServer& server = environment.server();
    Data source(OpenMode_ReadWrite, static_cast<unsigned int>(size - 1));
    if (size > 1) {
        std::memcpy(source.getPayload(), bytes + 1, size - 1);
    }
    Data destination;
    std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(environment.manager());
    if (kind.lx) {
        server.convertFromKoralLX(kind.type, source, destination);
    } else {
        server.convertFromKoralVT(kind.type, source, destination);
    }
    return 0;
}
