// WAV files come from the user's disks. Any bytes must be read without harm; a file that
// describes a whole image must write back to a file that reads the same.
#include "contsrv/File.h"
#include "contsrv/WavFile.h"
#include "fuzz/SampleFileRoundTrip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using ContSrv_vst_rack_qx::File;
    File::setFixedFile("/fuzz/input.wav", bytes, size);
    SampleFileRoundTrip::check<ContSrv_vst_rack_qx::WavFile>("/fuzz/input.wav", "/fuzz/output.wav");
    File::remove("/fuzz/*");
    return 0;
}
