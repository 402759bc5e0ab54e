#pragma once

#include "contsrv/files/Data.h"

#include <map>

// What the test servers' voice hooks do with the bytes of their fixtures: a voice's first byte
// stands for the waveform number it plays, and a performance that uses a user voice starts
// with 'U'.
namespace ContSrv_vst_rack_qx::test {

// Replaces the waveform number of the voice by its mapping, when the map has one.
inline void exchangeFirstByteWaveform(Data& voice,
                                      std::map<unsigned int, unsigned int> const& map) {
    if (voice.getPayloadLength() > 0) {
        auto it = map.find(voice.getPayload()[0]);
        if (it != map.end()) {
            voice.getPayload()[0] = static_cast<unsigned char>(it->second);
        }
    }
}

inline bool startsWithUserVoiceMark(Data& performance) {
    return performance.getPayloadLength() > 0 && performance.getPayload()[0] == 'U';
}

} // namespace ContSrv_vst_rack_qx::test
