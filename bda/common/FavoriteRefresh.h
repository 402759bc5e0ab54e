#pragma once

#include "bda/common/BDAErr.h"

namespace CMA_vst_rack_qx {
class JobTools;
}
namespace ContSrv_vst_rack_qx {
class Work;
}

namespace BDA_vst_rack_qx {

// After favourites were sent: the live additional model's "favorite" node names the voice at bank
// select 7F/00, number 0, with that voice's favourite flag as the content service keeps it
// (announced even when unchanged). ERROR_ALL when the content service cannot tell (logged under
// source).
BDAErr refreshFavoriteNode(CMA_vst_rack_qx::JobTools& tools, ContSrv_vst_rack_qx::Work* work,
                           const char* source);

} // namespace BDA_vst_rack_qx
