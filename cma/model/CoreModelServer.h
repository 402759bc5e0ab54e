#pragma once

#include "cma/model/CoreModel.h"
#include "cma/model/CoreModelSpec.h"
#include "cma/model/ModelRootRelease.h"

#include <memory>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {
class EventPort;
class EventPortManager;
} // namespace EvtSrv_vst_rack_qx

namespace CMA_vst_rack_qx {

class AuditionSwCorrectUpdater;
class DemoChangeUpdater;
class GeneralStateManagementTool;
class GroupIdManagementTool;
class JobReceiver;
class MasterEqCorrectUpdater;
class MultiChangeUpdater;
class MultiCommonCorrectUpdater;
class MultiPartCorrectUpdater;
class ProgramChangeUpdater;
class VoiceCommonCorrectUpdater;
class VoiceElementCorrectUpdater;
class VoiceTypeChangeUpdater;
class WaveNumberChangeUpdater;
class WaveSelectChangeUpdater;

// The served model set: the multi, the voices of the parts, the wave, arpeggio, system and
// additional models, each started as a model server under its model name (ModelNames.h), the
// insertion-unit tool and the change and correct updaters, which are installed on request and
// switched in groups. Construction starts and initialises the set; it does not fail short of
// memory exhaustion. The accessors never answer null. No locking: every call comes from the
// model assistant's context.
class CoreModelServer : public CoreModel {
public:
    CoreModelServer(EvtSrv_vst_rack_qx::EventPortManager* manager, const CoreModelSpec& spec);
    // The updaters go first, then the tool, then the models; each updater before the models it
    // watches.
    ~CoreModelServer() override;
    CoreModelServer(const CoreModelServer&) = delete;
    CoreModelServer& operator=(const CoreModelServer&) = delete;

    MultiParameterModel* multi() override { return multi_.get(); }
    VoiceParameterModelMap* voice() override { return voice_.get(); }
    // A part the set has no voice for gets a new voice model, served unnamed in this process.
    VoiceParameterModel* voice(unsigned int part) override;
    WaveParameterModel* waveform() override { return waveform_.get(); }
    ArpeggioParameterModel* arpeggio() override { return arpeggio_.get(); }
    SystemParameterModel* system() override { return system_.get(); }
    AdditionalParameterModel* additional() override { return additional_.get(); }
    InsertionUnitManagementTool* insUnitTool() override { return insUnitTool_.get(); }

    // Switches of the updaters. Those of the multi, demo, program and waveform change updaters
    // reach them only once installed; the others must follow initParameterCorrect.
    void enableMultiChange(bool on) override;
    void enableDemoChange(bool on) override;
    void enableProgramChange(bool on) override;
    void enableWaveformChange(bool on) override;
    void enableVoiceTypeChange(bool on) override;
    void enableMultiCommonParamCorrect(bool on) override;
    void enableMultiPartParamCorrect(bool on) override;
    void enableVoiceCommonParamCorrect(bool on) override;
    void enableVoiceElementParamCorrect(bool on) override;
    void enableSystemParamCorrect(bool on) override;
    // Stores state; the second argument is not used. The state is 0 until first set.
    void changeState(unsigned int state, unsigned int) override { state_ = state; }
    unsigned int currentState() override { return state_; }

    // Installers: each fills its empty slots and leaves filled ones alone. The tools and
    // receivers given are not owned and must outlive the set.
    // The voice-type, voice common and element, multi common and part, master EQ and audition
    // correct updaters; groupIds is the change-origin tool of the multi part correction.
    virtual void initParameterCorrect(GroupIdManagementTool* groupIds);
    virtual void initMultiChange(JobReceiver& receiver, GeneralStateManagementTool* states);
    virtual void initDemoChange(JobReceiver& receiver, GeneralStateManagementTool* states);
    // receiver: the voice-reflect job.
    virtual void initProgramChange(JobReceiver& receiver, GeneralStateManagementTool* states);
    // receiver: the waveform-reflect job.
    virtual void initWaveSelectChange(JobReceiver& receiver);
    virtual void initWaveNumberChange(JobReceiver& receiver);
    // The port and client index to which the program change updater posts voice reflects;
    // nothing before initProgramChange.
    void initMmsEventPort(EvtSrv_vst_rack_qx::EventPort* port, unsigned int clientPort);

private:
    void assignInsertionUnits();

    // Members are destroyed in reverse order: the updaters (last slot first), the tool, then the
    // models from the additional one back to the multi. The ports keep their names by pointer,
    // so the names of the voice models go last.
    std::vector<std::string> voiceNames_;
    OwnedModelRoot<MultiParameterModel> multi_;
    std::unique_ptr<VoiceParameterModelMap> voice_;
    OwnedModelRoot<WaveParameterModel> waveform_;
    OwnedModelRoot<ArpeggioParameterModel> arpeggio_;
    OwnedModelRoot<SystemParameterModel> system_;
    OwnedModelRoot<AdditionalParameterModel> additional_;
    std::unique_ptr<InsertionUnitManagementTool> insUnitTool_;
    unsigned int state_ = 0;
    std::unique_ptr<MultiChangeUpdater> multiChange_;
    std::unique_ptr<DemoChangeUpdater> demoChange_;
    std::unique_ptr<ProgramChangeUpdater> programChange_;
    std::unique_ptr<WaveSelectChangeUpdater> waveSelectChange_;
    std::unique_ptr<WaveNumberChangeUpdater> waveNumberChange_;
    std::unique_ptr<VoiceTypeChangeUpdater> voiceTypeChange_;
    std::unique_ptr<VoiceCommonCorrectUpdater> voiceCommonCorrect_;
    std::unique_ptr<VoiceElementCorrectUpdater> voiceElementCorrect_;
    std::unique_ptr<MultiCommonCorrectUpdater> multiCommonCorrect_;
    std::unique_ptr<MultiPartCorrectUpdater> multiPartCorrect_;
    std::unique_ptr<MasterEqCorrectUpdater> masterEqCorrect_;
    std::unique_ptr<AuditionSwCorrectUpdater> auditionSwCorrect_;
};

} // namespace CMA_vst_rack_qx
