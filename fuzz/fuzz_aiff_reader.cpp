// AIFF files come from the user's disks. Any bytes must be read without harm; a file that
// describes a whole image must write back to a file that reads the same.
#include "contsrv/samples/AifFile.h"
#include "fuzz/SampleFileRoundTrip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    SampleFileRoundTrip::checkBytes<ContSrv_vst_rack_qx::AifFile>(bytes, size, "/fuzz/input.aif",
                                                                  "/fuzz/output.aif");
    return 0;
}
