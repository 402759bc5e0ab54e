#include "cma/model/wave/WaveParamSpecs.h"

namespace CMA_vst_rack_qx {

// Rows: name, value count, maximum, minimum, centre, initial, value names.

const ParamSpecEntry<unsigned short> waveCommonParam16Spec[2] = {
    {"KEYBANK TOTAL COUNT", 65536, 65535, 0, 0, 0, nullptr},
    {"NOTE -> PITCH OFFSET TABLE NUMBER", 16384, 16383, 0, 0, 0, nullptr},
};

const ParamSpecEntry<unsigned char> waveKeybankParam8Spec[19] = {
    {"NOTE LIMIT LOW", 128, 127, 0, 0, 0, nullptr},
    {"NOTE LIMIT HIGH", 128, 127, 0, 0, 0, nullptr},
    {"VELOCITY LIMIT LOW", 127, 127, 1, 1, 1, nullptr},
    {"VELOCITY LIMIT HIGH", 127, 127, 1, 1, 1, nullptr},
    {"VOLUME", 256, 255, 0, 0, 0, nullptr},
    {"PAN", 127, 127, 1, 1, 1, nullptr},
    {"PROTECT", 128, 127, 0, 0, 0, nullptr},
    {"PITCH FIXED", 2, 1, 0, 0, 0, nullptr},
    {"CENTER NOTE", 128, 127, 0, 0, 0, nullptr},
    // The trailing space is part of the name.
    {"TUNE COARSE ", 128, 127, 0, 0, 0, nullptr},
    {"TUNE FINE", 128, 127, 0, 0, 0, nullptr},
    {"SAMPLE BLOCK COUNT", 2, 2, 1, 1, 1, nullptr},
    {"LOOP TUNE", 128, 127, 0, 0, 0, nullptr},
    {"FORMAT", 11, 10, 0, 0, 0, nullptr},
    {"PLAY MODE", 4, 3, 0, 0, 0, nullptr},
    {"LOOP FRACTION", 64, 63, 0, 0, 0, nullptr},
    {"LPC COEF", 32, 31, 0, 0, 0, nullptr},
    {"PITCH UP LIMIT", 2, 1, 0, 0, 0, nullptr},
    {"WXC WAVE LOOP", 128, 127, 0, 0, 0, nullptr},
};

const ParamSpecEntry<unsigned short> waveKeybankParam16Spec[6] = {
    {"WXC Z-1", 65536, 65535, 0, 0, 0, nullptr},   {"WXC Z-2", 65536, 65535, 0, 0, 0, nullptr},
    {"WXC Z-3", 65536, 65535, 0, 0, 0, nullptr},   {"WXC COEF1", 65536, 65535, 0, 0, 0, nullptr},
    {"WXC COEF2", 65536, 65535, 0, 0, 0, nullptr}, {"WXC COEF3", 65536, 65535, 0, 0, 0, nullptr},
};

const ParamSpecEntry<unsigned int> waveKeybankParam32Spec[9] = {
    {"SAMPLE RATE", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"START SAMPLE POINT", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"LOOP START SAMPLE POINT", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"LOOP END SAMPLE POINT", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"SAMPLE LENGTH", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"WAVE START ADDRESS MONO/STEREO L", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"WAVE START ADDRESS STEREO R", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"WMD ID START ADDRESS MONO/STEREO L", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"WMD ID START ADDRESS STEREO R", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
};

} // namespace CMA_vst_rack_qx
