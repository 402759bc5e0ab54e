/*
 * Defines the two model name strings and hands the event port manager through to the model root.
 */
#include "cma/messages/MessageModel.h"

namespace CMA_vst_rack_qx {

namespace BDA_vst_rack_qx {
const char* const ModelName = "Model_BDAMessage";
} // namespace BDA_vst_rack_qx

namespace SMP {
const char* const ModelName = "Model_SMPMessage";
} // namespace SMP

MessageModel::MessageModel(EvtSrv_vst_rack_qx::EventPortManager* manager) : ModelRoot(manager) {}

} // namespace CMA_vst_rack_qx
