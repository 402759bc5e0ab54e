#include "contsrv/content/Content.h"

namespace ContSrv_vst_rack_qx {

Content::Content(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name)
    : ModelNode(parent, name) {}

Content::~Content() = default;

} // namespace ContSrv_vst_rack_qx
