#pragma once

namespace CMA_vst_rack_qx {

// At most this many parts of the multi may have their insertion on at once.
inline constexpr unsigned char kInsertionLimit = 8;

} // namespace CMA_vst_rack_qx
