/*
 * Writes the live system model as records into content number 0 of the system type and, once that
 * has succeeded, clears the edit flag and sends the store message. The job event drives the file
 * step, which opens the content, lets the record writer fill it and gives it back. Flag and
 * message must follow the file step: when the open fails, the settings stay marked as edited and
 * no message goes out.
 */
#include "cma/jobs/system/SystemStore.h"

#include "cma/jobs/JobTools.h"
#include "cma/jobs/system/SystemContentLayout.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"

#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/OpenMode.h"
#include "syssrv/evtsrv/UDebug.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int systemContentNumber = 0;
} // namespace

unsigned int SystemStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* /*in*/,
                                    EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobTools* tools = getTools();
    if (tools == nullptr) {
        return JOB::Result_ContentUnavailable;
    }
    const unsigned int result = storeSystemFile();
    if (result != JOB::Result_Done) {
        return result;
    }
    if (AdditionalParameterModel* additional = tools->additionalModel()) {
        additional->utility.param8.set(0, ADD::Utility_ModeEdit, false);
    }
    tools->sendSysExGeneralOperateStoreSystem();
    return JOB::Result_Done;
}

unsigned int SystemStore::storeSystemFile() {
    JobTools* tools = getTools();
    ContSrv_vst_rack_qx::DataFile* file =
        tools->openContentDataFile(ContSrv_vst_rack_qx::ContType_System, systemContentNumber,
                                   ContSrv_vst_rack_qx::OpenMode_Write);
    // Data is asked for before the file is tested, so that the branches below can tell a file that
    // did not open from one that opened but gave no data.
    ContSrv_vst_rack_qx::Data* data = tools->catchContentData(file);
    unsigned int result = JOB::Result_ContentUnavailable;
    if (file == nullptr) {
        UDebug::dumpError("%s:%d [%s] ", "SystemStore", __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Data doesn't break out in the specified system file. \n");
    } else if (data == nullptr) {
        UDebug::dumpError("%s:%d [%s] ", "SystemStore", __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("The specified system file doesn't open it. \n");
    } else {
        escapeSystemData(data);
        result = JOB::Result_Done;
    }
    // The release depends on the file alone, so a file that gave no data is released as well.
    if (file != nullptr) {
        tools->releaseContentData(file, data);
    }
    tools->closeContentDataFile(file);
    return result;
}

void SystemStore::escapeSystemData(ContSrv_vst_rack_qx::Data* data) {
    JobTools* tools = getTools();
    SystemParameterModel* system = tools != nullptr ? tools->systemModel() : nullptr;
    if (system == nullptr || data == nullptr) {
        return;
    }
    // The walk's second argument is ignored: each node it visits gets a record, in the order the
    // walk sets.
    forEachSystemRecord(*system, [&](ModelSrv_vst_rack_qx::ModelPart& node, bool) {
        tools->writeNodeRecord(data, node);
    });
}

} // namespace CMA_vst_rack_qx
