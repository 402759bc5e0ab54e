#include "bda/jobs/JobBulkTools.h"

#include "bda/assistant/BulkDumpAssistant.h"
#include "bda/common/DeviceNumber.h"
#include "bda/common/Diagnostics.h"
#include "bda/common/MessageIds.h"
#include "bda/common/MessageModelInterfaceWrapper.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobResult.h"
#include "cma/jobs/JobTools.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "syssrv/evtsrv/UDebug.h"

#include <algorithm>

namespace BDA_vst_rack_qx {

namespace {
constexpr unsigned int BulkReceiveSwitchIndex = 42;
constexpr std::uint8_t RequestStatus = 0x20;
constexpr std::uint8_t RequestTemplate[BulkRequestSize] = {0xF0, 0x43, 0x00, 0x7F, 0x03,
                                                           0x00, 0x00, 0x00, 0xF7};
} // namespace

JobBulkTools::JobBulkTools(BulkDumpAssistant* assistant, CMA_vst_rack_qx::JobTools* tools,
                           MessageModelInterfaceWrapper* messages)
    : assistant_(assistant), tools_(tools), messages_(messages) {}

void JobBulkTools::initBulkReq(std::uint8_t* buffer) {
    std::copy(std::begin(RequestTemplate), std::end(RequestTemplate), buffer);
}

void JobBulkTools::showDeviceNumberOff() {
    if (messages_ != nullptr && messages_->hasInterface()) {
        messages_->post(CMA_vst_rack_qx::BDA_vst_rack_qx::MessageId_DeviceNumberOff);
    }
}

void JobBulkTools::writeBulkRcvSw(std::uint8_t value) {
    CMA_vst_rack_qx::SystemParameterModel* system = tools_->systemModel();
    if (system == nullptr) {
        return;
    }
    // A switch turned on for one request only is no setting of the user's: it is not sent.
    tools_->suspendOutputMidi(CMA_vst_rack_qx::GroupId_Derived);
    system->system().param8.set(value, BulkReceiveSwitchIndex, false);
    tools_->resumeOutputMidi();
}

void JobBulkTools::setBulkRcvSw(bool on) {
    CMA_vst_rack_qx::SystemParameterModel* system = tools_->systemModel();
    savedBulkRcvSw_ = system != nullptr ? CMA_vst_rack_qx::valueOf(system->system().param8,
                                                                   BulkReceiveSwitchIndex)
                                        : 0;
    writeBulkRcvSw(on ? 1 : 0);
}

void JobBulkTools::resetBulkRcvSw() {
    writeBulkRcvSw(savedBulkRcvSw_);
}

unsigned int JobBulkTools::sendBulkReqToBDA(std::uint8_t* request) {
    std::uint8_t device = 0;
    if (Utility_vst_rack_qx::getDeviceNumber(*tools_, &device) ==
        Utility_vst_rack_qx::DeviceNumber_Off) {
        showDeviceNumberOff();
        return CMA_vst_rack_qx::JOB::Result_Failed;
    }
    request[2] = static_cast<std::uint8_t>(RequestStatus | device);
    setBulkRcvSw(true);
    const BulkMsgType taken =
        assistant_->receiveBulkDump(request, BulkRequestSize, DevicePort_Jobs);
    resetBulkRcvSw();
    if (taken == BulkMsgType_BulkRequest) {
        return CMA_vst_rack_qx::JOB::Result_Done;
    }
    dumpPosition("JobBulkBDA", __LINE__, __PRETTY_FUNCTION__);
    UDebug::dumpError("Job Bulk Error !!!\n");
    return CMA_vst_rack_qx::JOB::Result_Failed;
}

} // namespace BDA_vst_rack_qx
