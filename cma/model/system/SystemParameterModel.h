#pragma once

#include "cma/model/CustomModelRoot.h"
#include "cma/model/system/SystemModelSpec.h"

#include "syssrv/modelsrv/ModelNodeArray.h"

#include <memory>

namespace CMA_vst_rack_qx {

// The system settings of the instrument as a model tree: "system" (global settings),
// "audioInputParts", "master" (master EQ and effect), "microTunings", "sequencer" and
// "quickSetups", in that order. The shape is fixed at construction; the model is started as
// a server by its owner, not here.
class SystemParameterModel : public CustomModelRoot {
public:
    class SystemNode;
    class AudioInputPartNode;
    class MasterNode;
    class MicroTuningNode;
    class SequencerNode;
    class QuickSetupNode;
    using AudioInputPartNodeArray = ModelSrv_vst_rack_qx::ModelNodeArray<AudioInputPartNode, 0>;
    using MicroTuningNodeArray = ModelSrv_vst_rack_qx::ModelNodeArray<MicroTuningNode, 0>;
    using QuickSetupNodeArray = ModelSrv_vst_rack_qx::ModelNodeArray<QuickSetupNode, 0>;

    static constexpr const char* ModelName = "Model_SystemParameter";

    // Builds the tree with the counts of spec (spec.partSum is not read).
    SystemParameterModel(EvtSrv_vst_rack_qx::EventPortManager* manager,
                         const SystemModelSpec& spec);
    ~SystemParameterModel() override;
    SystemParameterModel(const SystemParameterModel&) = delete;
    SystemParameterModel& operator=(const SystemParameterModel&) = delete;

    // Writes every parameter and name of the model to its initial value, node by node in tree
    // order, with force as the force flag of every write. Answers the result of the last write.
    unsigned int initialize(bool force);
    // Switches incoming values on or off for every parameter block; name leaves are unaffected.
    void enableUpdate(bool on);
    // The same for the blocks that voice mode uses: the audio-input parts and the master blocks.
    void enableUpdateForVoiceMode(bool on);

    unsigned int getAudioInputPartSum() const { return audioInputPartSum_; }
    unsigned int getMicroTuningSum() const { return microTuningSum_; }
    unsigned int getQuickSetupSum() const { return quickSetupSum_; }

    SystemNode& system() { return *system_; }
    MasterNode& master() { return *master_; }
    SequencerNode& sequencer() { return *sequencer_; }
    AudioInputPartNodeArray& audioInputParts() { return *audioInputParts_; }
    MicroTuningNodeArray& microTunings() { return *microTunings_; }
    QuickSetupNodeArray& quickSetups() { return *quickSetups_; }
    // The node at position i of its array, or null beyond the last.
    AudioInputPartNode* audioInputPart(unsigned int i);
    MicroTuningNode* microTuning(unsigned int i);
    QuickSetupNode* quickSetup(unsigned int i);

private:
    unsigned int audioInputPartSum_;
    unsigned int microTuningSum_;
    unsigned int quickSetupSum_;
    std::unique_ptr<SystemNode> system_;
    std::unique_ptr<AudioInputPartNodeArray> audioInputParts_;
    std::unique_ptr<MasterNode> master_;
    std::unique_ptr<MicroTuningNodeArray> microTunings_;
    std::unique_ptr<SequencerNode> sequencer_;
    std::unique_ptr<QuickSetupNodeArray> quickSetups_;
};

} // namespace CMA_vst_rack_qx
