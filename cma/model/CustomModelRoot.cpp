/*
 * Hands construction and every received event straight to the model server base, adding no state
 * or handling of its own.
 */
#include "cma/model/CustomModelRoot.h"

namespace CMA_vst_rack_qx {

CustomModelRoot::CustomModelRoot(EvtSrv_vst_rack_qx::EventPortManager* manager)
    : ModelSrv_vst_rack_qx::ModelRoot(manager) {}

CustomModelRoot::~CustomModelRoot() = default;

unsigned int CustomModelRoot::receiveMain(const char* sender, unsigned int event,
                                          EvtSrv_vst_rack_qx::MemoryHolder* payload,
                                          EvtSrv_vst_rack_qx::MemoryHolder* reply) {
    // The base's result goes back unchanged, so a model that overrides this can call it for events
    // it leaves alone.
    return ModelSrv_vst_rack_qx::ModelRoot::receiveMain(sender, event, payload, reply);
}

} // namespace CMA_vst_rack_qx
