#include "contsrv/content/ConfigurationEntrySum.h"

#include "contsrv/content/ContentTableFormat.h"

#include <cstring>

using namespace ContSrv_vst_rack_qx;

ConfigurationEntrySum_vst_rack_qx::ConfigurationEntrySum_vst_rack_qx(char const* path,
                                                                     unsigned int& count)
    : File(path, OpenMode_Read) {
    if (!isOpen()) {
        setResult(ContSrvResult_InvalidArgument);
        return;
    }
    char id[4];
    if (fread(id, 4, ContSrvResult_BadFormat) != 4 ||
        std::memcmp(id, ContentTableFormat::headerId, 4) != 0) {
        return;
    }
    unsigned char fields[8];
    if (fread(fields, 8, ContSrvResult_ReadError) != 8) {
        fseek(0, 2);
        setResult(ContSrvResult_ReadError);
        return;
    }
    count = ContentTableFormat::bigEndianU32(fields + 4);
}

ConfigurationEntrySum_vst_rack_qx::~ConfigurationEntrySum_vst_rack_qx() = default;
