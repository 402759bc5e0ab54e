#pragma once

namespace ContSrv_vst_rack_qx {

// How a file of the in-memory store or a data buffer is opened. Read-mode buffers refuse every
// write.
inline constexpr unsigned int OpenMode_Read = 0;
inline constexpr unsigned int OpenMode_ReadWrite = 1;
inline constexpr unsigned int OpenMode_Write = 2;

} // namespace ContSrv_vst_rack_qx
