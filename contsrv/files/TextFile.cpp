#include "contsrv/files/TextFile.h"

namespace ContSrv_vst_rack_qx {

namespace {
constexpr unsigned int neverOpenMode = 0xFFFFFFFFu;
}

TextFile::TextFile(char const* name, unsigned int /*mode*/) : File(name, neverOpenMode) {}

TextFile::~TextFile() = default;

char* TextFile::fgetc(char* /*buffer*/, unsigned int /*size*/) {
    return nullptr;
}

} // namespace ContSrv_vst_rack_qx
