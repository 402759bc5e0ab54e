/*
 * Loads a whole waveform file through one makeData call, whose raw pointer the returned unique_ptr
 * then owns.
 */
#include "contsrv/waveform/WaveformFile.h"

namespace ContSrv_vst_rack_qx {

WaveformFile::~WaveformFile() = default;

std::unique_ptr<WaveformData> WaveformFile::readWaveformData() {
    const std::uint64_t size = getSize();
    // Without this check the cast below would wrap: a size of 0x100000000 would become 0.
    if (size > 0xFFFFFFFFu) {
        return nullptr;
    }
    return std::unique_ptr<WaveformData>(
        makeData<WaveformData>(static_cast<unsigned int>(size), 0, 0));
}

} // namespace ContSrv_vst_rack_qx
