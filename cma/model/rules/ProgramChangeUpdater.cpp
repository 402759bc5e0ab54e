#include "cma/model/rules/ProgramChangeUpdater.h"

#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/voice/VoiceReflect.h"
#include "cma/model/ParentNodeIndex.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"

#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned int BankSelectMsbIndex = 0;
constexpr unsigned int BankSelectLsbIndex = 1;
constexpr unsigned int ProgramNumberIndex = 2;

} // namespace

ProgramChangeUpdater::ProgramChangeUpdater(MultiParameterModel& multi,
                                           AdditionalParameterModel& /*additional*/,
                                           JobReceiver& receiver,
                                           GeneralStateManagementTool* states)
    : multi_(multi), reflect_(dynamic_cast<VoiceReflect*>(&receiver)), states_(states) {
    for (unsigned int p = 0; p < multi_.partSum; ++p) {
        if (MultiParameterModel::PartNode* part = multi_.part(p))
            watch(part->voice);
    }
}

void ProgramChangeUpdater::initMmsEventPort(EvtSrv_vst_rack_qx::EventPort* port,
                                            unsigned int clientPort) {
    port_ = port;
    clientPort_ = clientPort;
}

unsigned int ProgramChangeUpdater::partNumber(ModelSrv_vst_rack_qx::ModelPart* block) {
    return parentNodeIndex(block);
}

void ProgramChangeUpdater::exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
                                unsigned int index) {
    if (index != ProgramNumberIndex)
        return;
    const unsigned int part = partNumber(block);
    MultiParameterModel::PartNode* node = multi_.part(part);
    if (node == nullptr)
        return;
    unsigned char msb = 0;
    unsigned char lsb = 0;
    node->voice.get(msb, BankSelectMsbIndex, false);
    node->voice.get(lsb, BankSelectLsbIndex, false);
    const unsigned int content = (msb << 16) + (lsb << 8) + value;

    if (port_ != nullptr && states_ != nullptr && states_->isStateVoice()) {
        EvtSrv_vst_rack_qx::MemoryHolder payload(JobEventPayloadSize);
        payload.writeU32(EvtTyp_ReflectOfVoice);
        payload.writeU32(content);
        payload.writeU32(part);
        payload.writeU8(1);
        port_->sendClientPort(clientPort_, EvtTyp_StopAll, &payload, nullptr,
                              EvtSrv_vst_rack_qx::EvtBehave_Void);
        return;
    }
    if (reflect_ != nullptr)
        reflect_->reflectVoiceContents(content, part, true);
}

} // namespace CMA_vst_rack_qx
