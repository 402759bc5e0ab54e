// The waveform companions of older projects come with them from storage devices and shares.
// Any bytes must be refused or read without reading past the file, and every image the table
// lists must be cut into its blocks and converted into keybanks without harm.
#include "StationServerFuzz.h"

#include "appcs/project/KoralWaveformFile.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/waveform/WaveformData.h"

#include <cstddef>
#include <cstdint>

using namespace ContSrv_vst_rack_qx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size > 1 << 20) {
        return 0;
    }
    StationServerFuzz& environment = StationServerFuzz::instance();
    StationServer& server = environment.server();
    constexpr char name[] = "/fuzz-older-waveform/SET.D3A";
    File::remove(name);
    File::setFile(name, bytes, size);
    std::lock_guard<EvtSrv_vst_rack_qx::EventPortManager> hold(environment.manager());
    _ContSrvResult result{};
    KoralWaveformFile file(name, OpenMode_Read, result);
    if (result != ContSrvResult_Success) {
        return 0;
    }
    for (unsigned int i = 0; i < file.getImages().size(); ++i) {
        ProjectFile::EntryElement entry;
        if (file.setWaveInfoList(i, entry) != ContSrvResult_Success) {
            continue;
        }
        Data blocks;
        WaveformData waveform;
        if (file.extractWaveImage(entry, server, blocks) == ContSrvResult_Success) {
            server.convertFromKoralVTWaveform(blocks, waveform);
        }
    }
    return 0;
}
