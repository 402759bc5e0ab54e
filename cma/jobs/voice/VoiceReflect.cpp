/*
 * Loads a stored voice into a part, or an initialised one when there is none, and announces the
 * start and end of the change. The reflect step runs in a fixed order: start announcement and
 * switch resets, load or default, waveforms, edit flag, end announcement. The waveforms and the
 * flag depend on the voice already being in the model. The reflect status is on from the load
 * until the flag has been dealt with.
 */
#include "cma/jobs/voice/VoiceReflect.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobSupport.h"
#include "cma/jobs/ModelValues.h"
#include "cma/jobs/init/VoiceInit.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned int controllerResetIndex = 2;
constexpr unsigned char controllerResetOn = 1;

// Writes the stored value again with force, so that its subscribers hear it.
void announceAgain(AdditionalParameterModel::VoiceNode::PartNode* node, unsigned int index) {
    if (node != nullptr) {
        node->param8.set(valueOf<unsigned char>(node->param8, index), index, true);
    }
}

} // namespace

unsigned int VoiceReflect::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                     EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    // Any value of the third field other than 0 asks for the switches to be turned off.
    return reflectVoiceContents(fields[0], fields[1], fields[2] != 0);
}

// Needs non-null tools. The suspension lasts until the method returns, on the early return too.
// The start is announced in both cases; only the switch resets depend on muteSoloOff.
void VoiceReflect::preReflect(unsigned int part, bool muteSoloOff) {
    JobTools& tools = *getTools();
    OutputSuspension derived(tools, GroupId_Derived);
    AdditionalParameterModel* additional = tools.additionalModel();
    announceAgain(additional != nullptr ? additional->voice.part(part) : nullptr,
                  ADD::VoicePart_ProgramChangeBegins);
    if (!muteSoloOff) {
        return;
    }
    SystemParameterModel* system = tools.systemModel();
    // The assignable function switches are reset only if the system setting is 1. The mute and
    // solo switches below are turned off regardless of it.
    if (system != nullptr && valueOf<unsigned char>(system->system().param8,
                                                    controllerResetIndex) == controllerResetOn) {
        tools.turnoffAssignableFuncSwitch(part);
    }
    tools.turnoffVoiceMutoSoloSwitch(part);
}

void VoiceReflect::postReflect(unsigned int part) {
    AdditionalParameterModel* additional = getTools()->additionalModel();
    announceAgain(additional != nullptr ? additional->voice.part(part) : nullptr,
                  ADD::VoicePart_ProgramChangeFinishes);
}

unsigned int VoiceReflect::reflectVoiceContents(unsigned int number, unsigned int part,
                                                bool muteSoloOff) {
    JobTools* tools = getTools();
    if (tools == nullptr) {
        return JOB::Result_Failed;
    }
    // Every layer below takes the part modulo 16; so does the reflect, so that all of them
    // address the same part.
    part &= 0x0F;
    preReflect(part, muteSoloOff);
    tools->changeStatusReflectVoiceExecut(true);
    unsigned int result = reflectVoiceFile(number, part);
    // Only unavailable content leads to a default voice, and the result then becomes Done. Any
    // other result goes to the caller unchanged, after the remaining steps have run.
    if (result == JOB::Result_ContentUnavailable) {
        // With no content to tell the kind, the bank inside the number decides between a drum and
        // a normal voice.
        if (traceVoiceType(number)) {
            constexpr unsigned char firstKey = 0;
            JobVoiceInitDrum(tools, EvtTyp_JobVoiceInit_Drum)
                .initialize(part, 1, 1, 1, 1, firstKey);
        } else {
            JobVoiceInitNormal(tools, EvtTyp_JobVoiceInit_Normal).initialize(part, 1, 1, 1, 255);
        }
        result = JOB::Result_Done;
    }
    // Runs for loaded and default voices alike, and only now, because kinds and wave numbers are
    // read from the live voice.
    reflectWaveformFiles(part);
    // What the store dialog loads for listening leaves the edit flags as they are, the multi's
    // part voices included.
    if (getEventType() != EvtTyp_ReflectOfVoiceAtPreStore &&
        getEventType() != EvtTyp_ReflectOfMultiAtPreStore) {
        tools->clearEditFlagToVoice(part);
    }
    tools->changeStatusReflectVoiceExecut(false);
    // Comes after the status is switched off. The suspension of preReflect ended with that method,
    // so it does not cover this announcement.
    postReflect(part);
    return result;
}

unsigned int VoiceReflect::reflectVoiceFile(unsigned int number, unsigned int part) {
    return getTools()->useContentData(ContSrv_vst_rack_qx::ContType_Voice, number,
                                      ContSrv_vst_rack_qx::OpenMode_Read,
                                      [&](ContSrv_vst_rack_qx::Data& data) -> unsigned int {
                                          // An empty payload is reported like missing content,
                                          // which makes reflectVoiceContents fall back to a
                                          // default voice instead of recalling nothing.
                                          if (data.getPayloadLength() == 0) {
                                              return JOB::Result_ContentUnavailable;
                                          }
                                          recallVoiceData(&data, part);
                                          return JOB::Result_Done;
                                      });
}

} // namespace CMA_vst_rack_qx
