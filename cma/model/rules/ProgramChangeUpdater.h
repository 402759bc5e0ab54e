#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace EvtSrv_vst_rack_qx {
class EventPort;
}

namespace CMA_vst_rack_qx {

class AdditionalParameterModel;
class GeneralStateManagementTool;
class JobReceiver;
class MultiParameterModel;
class VoiceReflect;

// When a multi part's "Program Number" changes, loads the voice the part's bank and program
// name: in the voice state, once an event port is given, by posting a voice reflect (wrapped in
// a stop-all event) to the port's client; otherwise directly through the voice-reflect job. A
// change of the bank alone does nothing.
class ProgramChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    // Watches the "voice" leaf of every multi part. The multi must outlive the updater (the
    // additional model is not consulted); receiver and states are not owned (unless receiver is a
    // VoiceReflect job no voice is reflected directly; a null states never counts as the voice
    // state).
    ProgramChangeUpdater(MultiParameterModel& multi, AdditionalParameterModel& additional,
                         JobReceiver& receiver, GeneralStateManagementTool* states);

    // The port (not owned) and the index of its client to which voice reflects are posted.
    void initMmsEventPort(EvtSrv_vst_rack_qx::EventPort* port, unsigned int clientPort);

    // The multi part a "voice" leaf belongs to.
    unsigned int partNumber(ModelSrv_vst_rack_qx::ModelPart* block);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;

private:
    MultiParameterModel& multi_;
    VoiceReflect* reflect_;
    GeneralStateManagementTool* states_;
    EvtSrv_vst_rack_qx::EventPort* port_ = nullptr;
    unsigned int clientPort_ = 0;
};

} // namespace CMA_vst_rack_qx
