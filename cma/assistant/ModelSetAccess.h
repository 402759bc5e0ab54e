#pragma once

namespace CMA_vst_rack_qx {

class AdditionalParameterModel;
class Assistant;
class InsertionUnitManagementTool;
class MultiParameterModel;
class SystemParameterModel;

// The models and tools of the assistant's model set. Each answers null when the assistant is
// null, has no model set attached, or the set lacks what is asked for.
AdditionalParameterModel* additionalModelOf(Assistant* assistant);
MultiParameterModel* multiModelOf(Assistant* assistant);
SystemParameterModel* systemModelOf(Assistant* assistant);
InsertionUnitManagementTool* insertionUnitToolOf(Assistant* assistant);

} // namespace CMA_vst_rack_qx
