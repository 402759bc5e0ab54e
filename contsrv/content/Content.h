#pragma once

#include "syssrv/modelsrv/ModelInstances.h"
#include "syssrv/modelsrv/ModelNode.h"

namespace ContSrv_vst_rack_qx {

// One content of the content model: a user table slot or a voice. The slot is empty while its
// content number is ContentNumber_Void; whoever fills it writes all five children.
class Content : public ModelSrv_vst_rack_qx::ModelNode {
public:
    Content(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);
    ~Content() override;

    // At most 31 characters each.
    ModelSrv_vst_rack_qx::ModelLeafString<32> contentName{this, "ContentName"};
    ModelSrv_vst_rack_qx::ModelLeafString<32> fileName{this, "FileName"};
    ModelSrv_vst_rack_qx::ModelLeaf<unsigned char> favoriteFlag{this, "FavoriteFlag"};
    ModelSrv_vst_rack_qx::ModelLeaf<unsigned int> contentNumber{this, "ContentNumber"};
    // Names of the files the content refers to (a voice's waveform data files).
    ModelSrv_vst_rack_qx::ModelNodeVector<ModelSrv_vst_rack_qx::ModelLeafString<32>> relatedFiles{
        this, "RelatedFiles"};
};

} // namespace ContSrv_vst_rack_qx
