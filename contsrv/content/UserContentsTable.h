#pragma once

#include "contsrv/content/Content.h"
#include "syssrv/modelsrv/ModelNodeArray.h"

namespace ContSrv_vst_rack_qx {

// The slots of one user content type: slot i is the content with number i.
class UserContentsTable : public ModelSrv_vst_rack_qx::ModelNodeArray<Content, 1u> {
public:
    UserContentsTable(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name,
                      unsigned int count);
    ~UserContentsTable() override;
};

} // namespace ContSrv_vst_rack_qx
