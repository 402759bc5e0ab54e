#pragma once

#include "cma/model/CoreModel.h"
#include "cma/model/CoreModelSpec.h"
#include "cma/model/ModelRootRelease.h"

#include <memory>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace CMA_vst_rack_qx {

class VoiceTypeChangeUpdater;

// A private scratch model set of the served set's shape, for jobs that must not disturb the
// models the editor shows. Each model is built on first request, started as an unnamed
// in-process server (no clients can find it) and kept until the set goes; the models are not
// initialised here. The only rule it carries is the voice-type one; the other switches do
// nothing. The accessors never answer null. Used by one job at a time; no locking.
class TemporaryCoreModel : public CoreModel {
public:
    // The default sizes: one part, audio-input part, voice, element, wave part, micro tuning
    // and quick setup each, and two insertion blocks.
    explicit TemporaryCoreModel(EvtSrv_vst_rack_qx::EventPortManager* manager);
    // spec is copied; its localServer flag is not read.
    TemporaryCoreModel(EvtSrv_vst_rack_qx::EventPortManager* manager, const CoreModelSpec& spec);
    // The multi, then the voice-type rule before the voices, then the other models and the tool.
    ~TemporaryCoreModel() override;
    TemporaryCoreModel(const TemporaryCoreModel&) = delete;
    TemporaryCoreModel& operator=(const TemporaryCoreModel&) = delete;

    MultiParameterModel* multi() override;
    // The voice map, empty when first built.
    VoiceParameterModelMap* voice() override;
    // The voice of part, built (and given the voice-type rule) when the map has none.
    VoiceParameterModel* voice(unsigned int part) override;
    WaveParameterModel* waveform() override;
    ArpeggioParameterModel* arpeggio() override;
    SystemParameterModel* system() override;
    AdditionalParameterModel* additional() override;
    // Built on first call with a unit for each part of the multi whose insertion is on at that
    // moment, lowest part first; later switch changes are not followed.
    InsertionUnitManagementTool* insUnitTool() override;

    // Switches the voice-type rule once the voice map exists; before that it does nothing.
    void enableVoiceTypeChange(bool on) override;
    // Stores state; the second argument is not used. The state is 0 until first set.
    void changeState(unsigned int state, unsigned int) override { state_ = state; }
    unsigned int currentState() override { return state_; }

    const CoreModelSpec& getSpec() const { return spec_; }

protected:
    static CoreModelSpec defaultSpec(unsigned int voiceElementSum);

private:
    void assignInsertionUnits();

    OwnedModelRoot<MultiParameterModel> multi_;
    std::unique_ptr<VoiceParameterModelMap> voice_;
    OwnedModelRoot<WaveParameterModel> waveform_;
    OwnedModelRoot<ArpeggioParameterModel> arpeggio_;
    OwnedModelRoot<SystemParameterModel> system_;
    OwnedModelRoot<AdditionalParameterModel> additional_;
    std::unique_ptr<InsertionUnitManagementTool> insUnitTool_;
    EvtSrv_vst_rack_qx::EventPortManager* manager_;
    CoreModelSpec spec_;
    unsigned int state_ = 0;
    std::unique_ptr<VoiceTypeChangeUpdater> voiceTypeChange_;
};

// A temporary set whose voice models have room for a drum voice (73 element slots).
class TemporaryCoreModelStateVoice : public TemporaryCoreModel {
public:
    explicit TemporaryCoreModelStateVoice(EvtSrv_vst_rack_qx::EventPortManager* manager);
};

} // namespace CMA_vst_rack_qx
