#pragma once

#include "contsrv/files/File.h"

namespace ContSrv_vst_rack_qx {

// A line reader over the file store. The store holds no text files the service reads by line,
// so a TextFile is never open and yields no line; its readers fall back to their defaults.
class TextFile : public File {
public:
    // The mode is ignored; the file stays closed with the result for an unknown mode.
    TextFile(char const* name, unsigned int mode);
    ~TextFile() override;

    // Never a line: returns null and leaves the buffer untouched.
    char* fgetc(char* buffer, unsigned int size);
};

} // namespace ContSrv_vst_rack_qx
