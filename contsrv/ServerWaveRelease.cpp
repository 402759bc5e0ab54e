#include "contsrv/OpenMode.h"
#include "contsrv/Server.h"
#include "contsrv/WaveformData.h"
#include "contsrv/WaveformFile.h"

#include <memory>

namespace ContSrv_vst_rack_qx {

unsigned int Server::releaseWaves(std::string const& relativePath) {
    WaveformFile file((workDirectory + relativePath).c_str(), OpenMode_Read);
    if (!file.isOpen()) {
        return ContSrvResult_InvalidArgument;
    }
    const auto size = file.getSize();
    if (size > 0xFFFFFFFFu) {
        return ContSrvResult_BadFormat;
    }
    std::unique_ptr<WaveformData> data(
        file.makeData<WaveformData>(static_cast<unsigned int>(size), 0, 0));
    if (!data) {
        return file.getResult();
    }
    // Listing a waveform's waves is a porting hook that joins with the project container's wave
    // records; without it the waves cannot be listed.
    return ContSrvResult_BadArgument;
}

} // namespace ContSrv_vst_rack_qx
