/*
 * Loads the system settings from a file into the live system model. reflectSystemContents has
 * reflectSystemFile open the file and pass its data to recallSystemData, which reads one record
 * into each node; if the file gives no data, the model is initialised instead.
 */
#include "cma/jobs/system/SystemReflect.h"

#include "cma/jobs/JobTools.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/jobs/system/SystemContentLayout.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"

#include "contsrv/files/Data.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/OpenMode.h"
#include "syssrv/evtsrv/UDebug.h"

namespace CMA_vst_rack_qx {

unsigned int SystemReflect::reflectSystemContents(const char* path) {
    JobTools* tools = getTools();
    if (tools == nullptr) {
        return JOB::Result_ContentUnavailable;
    }
    const unsigned int result = reflectSystemFile(path);
    if (result != JOB::Result_Done) {
        if (SystemParameterModel* system = tools->systemModel()) {
            system->initialize(true);
        }
    }
    // Runs after a failed load as well, so this value is set to 0 with either outcome.
    if (AdditionalParameterModel* additional = tools->additionalModel()) {
        additional->utility.param8.set(0, ADD::Utility_ModeEdit, false);
    }
    return result;
}

unsigned int SystemReflect::reflectSystemFile(const char* path) {
    // The tools must exist here; reflectSystemContents checks that before it calls.
    JobTools* tools = getTools();
    ContSrv_vst_rack_qx::DataFile* file =
        tools->openContentDataFile(path, ContSrv_vst_rack_qx::OpenMode_Read);
    ContSrv_vst_rack_qx::Data* data = tools->catchContentData(file);
    unsigned int result = JOB::Result_ContentUnavailable;
    if (file == nullptr) {
        UDebug::dumpError("%s:%d [%s] ", "SystemReflect", __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Data doesn't break out in the specified system file. ( path=%s )\n",
                          path != nullptr ? path : "");
    } else if (data == nullptr) {
        UDebug::dumpError("%s:%d [%s] ", "SystemReflect", __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("The specified system file doesn't open it. ( path=%s )\n",
                          path != nullptr ? path : "");
    } else {
        recallSystemData(data);
        result = JOB::Result_Done;
    }
    // An opened file is released even when it gave no data, and the release comes before the
    // close.
    if (file != nullptr) {
        tools->releaseContentData(file, data);
    }
    tools->closeContentDataFile(file);
    return result;
}

void SystemReflect::recallSystemData(ContSrv_vst_rack_qx::Data* data) {
    JobTools* tools = getTools();
    SystemParameterModel* system = tools != nullptr ? tools->systemModel() : nullptr;
    if (system == nullptr || data == nullptr) {
        return;
    }
    // Records are matched to nodes by position alone, so the model's counts must be the same at
    // storing and loading. With two audio-input parts, the master record is the fourth: system,
    // two parts, master.
    forEachSystemRecord(*system, [&](ModelSrv_vst_rack_qx::ModelPart& node, bool master) {
        if (!master) {
            tools->readNodeRecord(data, node);
            return;
        }
        // Stored master settings arrive whole: the EQ's shape rule and the effect's type
        // re-initialisation stay out of the way while they are taken.
        SystemParameterModel::MasterNode& masterNode = system->master();
        masterNode.eq.getParam8().changeCorrectType(false);
        {
            // The hold covers just the record read. Its scope closes before announceWhole, and the
            // EQ rule comes back last, once the stored values are in place.
            TypeChangeHold hold(masterNode.effect.getSpec());
            tools->readNodeRecord(data, node);
        }
        announceWhole(masterNode.effect.getParam16());
        masterNode.eq.getParam8().changeCorrectType(true);
    });
}

} // namespace CMA_vst_rack_qx
