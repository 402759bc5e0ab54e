#pragma once

namespace CMA_vst_rack_qx {
class JobTools;
}
namespace ContSrv_vst_rack_qx {
class Data;
}

// The voice content files of the work area, read and written whole through the model
// assistant's job tools.
namespace VoiceContents {

// The voice of that content number replaced by size bytes; false when the copy is short or the
// file cannot be opened for writing (nothing written then).
bool write(CMA_vst_rack_qx::JobTools& tools, unsigned int number, const unsigned char* bytes,
           unsigned int size);
// The voice's bytes appended to out. A slot without a file reads as no bytes and answers true;
// false when the open file gives no data or the copy is short.
bool read(CMA_vst_rack_qx::JobTools& tools, unsigned int number, ContSrv_vst_rack_qx::Data& out);

} // namespace VoiceContents
