#pragma once

#include "contsrv/files/File.h"

// Reads only the entry count of a content table.
class ConfigurationEntrySum_vst_rack_qx : public ContSrv_vst_rack_qx::File {
public:
    // Opens path for reading; when the file starts with "PChd" and holds a whole count field,
    // count receives it; otherwise count keeps its value. Reports nothing.
    ConfigurationEntrySum_vst_rack_qx(char const* path, unsigned int& count);
    ~ConfigurationEntrySum_vst_rack_qx() override;
};
