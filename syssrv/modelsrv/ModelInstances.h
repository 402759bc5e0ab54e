#pragma once

#include "syssrv/modelsrv/ModelLeaf.h"
#include "syssrv/modelsrv/ModelLeafString.h"
#include "syssrv/modelsrv/ModelLeaves.h"
#include "syssrv/modelsrv/ModelNodeVector.h"

namespace ModelSrv_vst_rack_qx {

// Built once in the library; users of these kinds do not instantiate them again.
extern template class ModelLeaf<unsigned char>;
extern template class ModelLeaf<unsigned short>;
extern template class ModelLeaf<unsigned int>;
extern template class ModelLeafString<32>;
extern template class ModelLeafString<64>;
extern template class ModelLeafString<256>;
extern template class ModelLeaves<unsigned char, 0u>;
extern template class ModelLeaves<unsigned int, 2u>;
extern template class ModelNodeVector<ModelLeafString<32>>;

} // namespace ModelSrv_vst_rack_qx
