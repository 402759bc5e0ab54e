/*
 * Passes parent, name and slot count on to the node array base and adds no behaviour of its own.
 */
#include "contsrv/content/UserContentsTable.h"

namespace ContSrv_vst_rack_qx {

UserContentsTable::UserContentsTable(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name,
                                     unsigned int count)
    : ModelNodeArray<Content, 1u>(parent, name, count) {}

UserContentsTable::~UserContentsTable() = default;

} // namespace ContSrv_vst_rack_qx
