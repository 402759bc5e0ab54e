// Content tables come from the user's work area and from embedded preset data. Any bytes must be
// refused or read completely; a table that was read must write back to bytes that read the same.
#include "contsrv/content/Configuration.h"
#include "contsrv/content/ConfigurationEntrySum.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace ContSrv_vst_rack_qx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const char* input = "/fuzz/input.cfg";
    const char* output = "/fuzz/output.cfg";
    File::setFixedFile(input, bytes, size);

    unsigned int count = 0;
    ConfigurationEntrySum_vst_rack_qx sum(input, count);

    std::vector<_ContentInfo>* list = nullptr;
    Configuration_vst_rack_qx table(input, OpenMode_Read);
    table.getContentInfo(list);
    if (!list->empty()) {
        std::vector<_ContentInfo> first = *list;
        {
            Configuration_vst_rack_qx copy(output, OpenMode_Write, &first);
            copy.setContentInfo(nullptr);
        }
        Configuration_vst_rack_qx again(output, OpenMode_Read);
        std::vector<_ContentInfo>* reread = nullptr;
        again.getContentInfo(reread);
        // Only contents with a number are written; everything else must come back unchanged.
        std::vector<_ContentInfo> expected;
        for (const _ContentInfo& info : first) {
            if (info.contentNumber != ContentNumber_Void) {
                expected.push_back(info);
            }
        }
        if (*reread != expected) {
            std::abort();
        }
    }
    File::remove("/fuzz/*");
    return 0;
}
