#pragma once

#include "syssrv/modelsrv/ModelLeaf.h"
#include "syssrv/modelsrv/ModelRoot.h"

namespace CMA_vst_rack_qx {

namespace BDA_vst_rack_qx {
// The message model of the bulk-dump library.
extern const char* const ModelName;
} // namespace BDA_vst_rack_qx

namespace SMP {
extern const char* const ModelName;
} // namespace SMP

// A model that carries one 16-bit message number to whoever shows it: a root whose only child
// is the leaf "MessageID". Not started; MessageModelInterface starts it.
class MessageModel : public ModelSrv_vst_rack_qx::ModelRoot {
public:
    explicit MessageModel(EvtSrv_vst_rack_qx::EventPortManager* manager);

    ModelSrv_vst_rack_qx::ModelLeaf<unsigned short> messageId{this, "MessageID"};
};

} // namespace CMA_vst_rack_qx
