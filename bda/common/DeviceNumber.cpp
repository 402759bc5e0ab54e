/*
 * Reads two settings from the live system model's 8-bit parameters, falling back to the
 * unrestricted answer (all devices, reception on) when there is no such model.
 */
#include "bda/common/DeviceNumber.h"

#include "cma/assistant/DeviceIdManagementTool.h"
#include "cma/jobs/JobTools.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace Utility_vst_rack_qx {

namespace {

constexpr unsigned int BulkReceiveSwitchIndex = 42;
constexpr std::uint8_t BulkReceiveSwitch_On = 1;

// Null means there is no system model; both readers below turn it into their default.
CMA_vst_rack_qx::ModelParams<unsigned char>* systemBlock(CMA_vst_rack_qx::JobTools& tools) {
    CMA_vst_rack_qx::SystemParameterModel* system = tools.systemModel();
    return system != nullptr ? &system->system().param8 : nullptr;
}

} // namespace

std::uint8_t getDeviceNumber(CMA_vst_rack_qx::JobTools& tools, std::uint8_t* out) {
    CMA_vst_rack_qx::ModelParams<unsigned char>* block = systemBlock(tools);
    const std::uint8_t setting =
        block != nullptr ? CMA_vst_rack_qx::valueOf(
                               *block, CMA_vst_rack_qx::DeviceIdManagementTool::DeviceNumberIndex)
                         : DeviceNumber_All;
    // Only 0 to 15 fit the nibble: 5 gives 5, but 16 and 17 both give 0, so a caller recognises
    // "off" by the return value alone.
    if (out != nullptr) {
        *out = setting < DeviceNumber_All ? setting : 0;
    }
    return setting;
}

bool isBulkReceiveOn(CMA_vst_rack_qx::JobTools& tools) {
    CMA_vst_rack_qx::ModelParams<unsigned char>* block = systemBlock(tools);
    return block == nullptr ||
           CMA_vst_rack_qx::valueOf(*block, BulkReceiveSwitchIndex) == BulkReceiveSwitch_On;
}

} // namespace Utility_vst_rack_qx
