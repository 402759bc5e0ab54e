#pragma once

#include "contsrv/files/DataFile.h"
#include "contsrv/waveform/WaveformData.h"

#include <memory>

namespace ContSrv_vst_rack_qx {

// A waveform data file of the in-memory store; its whole content is read with
// makeData<WaveformData>.
class WaveformFile : public DataFile {
public:
    using DataFile::DataFile;
    ~WaveformFile() override;

    // The whole file as waveform data; null (with the file's result set where it read) when the
    // file is larger than 32-bit offsets reach or cannot be read.
    std::unique_ptr<WaveformData> readWaveformData();
};

} // namespace ContSrv_vst_rack_qx
