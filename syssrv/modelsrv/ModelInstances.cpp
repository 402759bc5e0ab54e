// The leaf kinds that the service libraries share are built once here.
#include "syssrv/modelsrv/ModelInstances.h"

namespace ModelSrv_vst_rack_qx {

template class ModelLeaf<unsigned char>;
template class ModelLeaf<unsigned short>;
template class ModelLeaf<unsigned int>;
template class ModelLeafString<32>;
template class ModelLeafString<64>;
template class ModelLeafString<256>;
template class ModelLeaves<unsigned char, 0u>;
template class ModelLeaves<unsigned int, 2u>;
template class ModelNodeVector<ModelLeafString<32>>;

} // namespace ModelSrv_vst_rack_qx
