#include "contsrv/WaveformFile.h"

namespace ContSrv_vst_rack_qx {

WaveformFile::~WaveformFile() = default;

} // namespace ContSrv_vst_rack_qx
