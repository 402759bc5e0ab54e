// Waveform data files come from the work area and from projects. Any bytes must be read without
// harm, and editing keybanks must keep the count and the data length in step.
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace ContSrv_vst_rack_qx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    char const* name = "/fuzz/0001-Waveform.wfm";
    File::setFile(name, bytes, size);
    {
        WaveformFile file(name, OpenMode_ReadWrite);
        std::unique_ptr<WaveformData> data(
            file.makeData<WaveformData>(static_cast<unsigned int>(file.getSize()), 0, 0));
        if (!data) {
            std::abort();
        }
        std::uint32_t const count = data->getKeybankSum();
        std::vector<WaveformData::Keybank> records;
        data->getKeybanks(records, 0, count < 300 ? count : 300);
        data->getFreeKeybankSum();
        data->getPitchOffsetTableNumber();

        // When the count matches the bytes, edits must keep them matching.
        bool const whole = data->getPayloadLength() == 4 + 68 * count && size >= 4;
        WaveformData::Keybank first;
        if (data->getKeybank(first, 0) == 1 && data->insertKeybank(first, count / 2) == 1) {
            data->removeKeybank(0);
        }
        if (count > 0) {
            data->removeKeybank(count - 1);
        }
        if (whole && data->getPayloadLength() != 4 + 68 * data->getKeybankSum()) {
            std::abort();
        }
        file.closeData(data.release());
    }
    File::remove("/fuzz/*");
    return 0;
}
