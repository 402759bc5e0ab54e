#include "contsrv/files/OpenMode.h"
#include "contsrv/server/Server.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"

#include <memory>
#include <vector>

namespace ContSrv_vst_rack_qx {

unsigned int Server::readWaveformFile(std::string const& relativePath,
                                      std::unique_ptr<WaveformData>& data) {
    data.reset();
    WaveformFile file((workDirectory + relativePath).c_str(), OpenMode_Read);
    if (!file.isOpen()) {
        return ContSrvResult_InvalidArgument;
    }
    const auto size = file.getSize();
    if (size > 0xFFFFFFFFu) {
        return ContSrvResult_BadFormat;
    }
    data.reset(file.makeData<WaveformData>(static_cast<unsigned int>(size), 0, 0));
    return data ? ContSrvResult_Success : file.getResult();
}

unsigned int Server::releaseWaves(WaveformData& data) {
    std::vector<ProjectFile::_WaveInfo> waves;
    const unsigned int result = getWaveInfoFromKeybank(data, waves);
    if (result == ContSrvResult_Success) {
        for (ProjectFile::_WaveInfo const& wave : waves) {
            releaseWaveId(wave.waveId);
        }
    }
    return result;
}

unsigned int Server::setWaveInfoToKeybank(WaveformData&,
                                          std::vector<ProjectFile::_WaveInfo> const&) {
    return ContSrvResult_BadArgument;
}

unsigned int Server::getWaveInfoFromKeybank(WaveformData&, std::vector<ProjectFile::_WaveInfo>&) {
    return ContSrvResult_BadArgument;
}

} // namespace ContSrv_vst_rack_qx
