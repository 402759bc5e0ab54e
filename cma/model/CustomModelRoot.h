#pragma once

#include "syssrv/modelsrv/ModelRoot.h"

namespace CMA_vst_rack_qx {

// The common root of the parameter models: a model server on an event port of manager. The
// models derive from it and add their nodes and operations.
class CustomModelRoot : public ModelSrv_vst_rack_qx::ModelRoot {
public:
    explicit CustomModelRoot(EvtSrv_vst_rack_qx::EventPortManager* manager);
    ~CustomModelRoot() override;

    unsigned int receiveMain(const char* sender, unsigned int event,
                             EvtSrv_vst_rack_qx::MemoryHolder* payload,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;
};

} // namespace CMA_vst_rack_qx
