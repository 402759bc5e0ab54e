#pragma once

#include "contsrv/DataFile.h"

namespace ContSrv_vst_rack_qx {

// A waveform data file of the in-memory store; its whole content is read with
// makeData<WaveformData>.
class WaveformFile : public DataFile {
public:
    using DataFile::DataFile;
    ~WaveformFile() override;
};

} // namespace ContSrv_vst_rack_qx
