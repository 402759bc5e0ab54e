#pragma once

#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

class Assistant;
class InsertionUnitManagementTool;

// The insertion-unit tool of the assistant's model set, or null.
InsertionUnitManagementTool* insertionUnitTool(Assistant* assistant);

// The insertion-effect unit allocated to the part whose voice holds part: true with unit set to
// it, false (unit untouched) when the part holds none or there is no tool.
bool voiceInsertionUnit(Assistant* assistant, ModelSrv_vst_rack_qx::ModelPart* part,
                        unsigned char& unit);

} // namespace CMA_vst_rack_qx
