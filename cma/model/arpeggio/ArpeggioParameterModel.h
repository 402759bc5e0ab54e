#pragma once

#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelLeafLimit.h"
#include "cma/model/ModelParams.h"

#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelNodeArray.h"

namespace CMA_vst_rack_qx {

// The arpeggio settings of the instrument: one common block, sixteen part blocks, and state
// that never goes to the instrument (the count of parts switched on, the "Reflect" marker of
// the jobs, two reported flags per part, an edit flag). Children in order: "common", "parts",
// "commonFlag", "partsFlag", "editFlag". Construction does not bring the blocks to their
// initial values; initialize does.
class ArpeggioParameterModel : public CustomModelRoot {
public:
    static constexpr unsigned int PartSum = 16;
    // The part that holds the drum voice when initialize is told so (part 10).
    static constexpr unsigned int DrumPartIndex = 9;
    // Parameter indices the model's own rules use.
    static constexpr unsigned int PartParam_Switch = 0;
    static constexpr unsigned int CommonFlag_Reflect = 0;
    static constexpr unsigned int CommonFlag_Counter = 1;
    static constexpr unsigned char VoiceType_Normal = 0;
    static constexpr unsigned char VoiceType_Drum = 1;

    // "param8" (7 parameters) then "param16" (the tempo).
    class CommonNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        CommonNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);
        ~CommonNode() override;
        // Every parameter to its initial value, "param8" in index order first.
        void initialize(bool force);

        ModelParams<unsigned char> param8;
        ModelParams<unsigned short> param16;
    };

    // "param16" (assign types SF1 to SF5, always ranged by the normal rows) then "param8"
    // (36 parameters, the switch counted against the model's limit of parts switched on).
    class PartNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        class ExceptionalParam8 : public ModelParams<unsigned char> {
        public:
            ExceptionalParam8(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name, Spec* spec)
                : ModelParams<unsigned char>(parent, name, spec) {}
            // Clamps the value into its row's range; a change of "Switch" is counted in the
            // model's "Counter" and switching on is refused (the value becomes 0) when the
            // counter is at its maximum. Always true.
            bool correctMemoryChild(void* value, unsigned int index) override;
        };

        PartNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);
        ~PartNode() override;
        // "param8" in index order, then the assign types: the drum rows' initial values for
        // voice type 1, the normal rows' for any other type.
        void initialize(unsigned char voiceType, bool force);

        ModelParams<unsigned short> param16;
        ExceptionalParam8 param8;
    };

    // "param8": "Reflect" and "Counter".
    class CommonFlagNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        CommonFlagNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);
        ~CommonFlagNode() override;
        void initialize(bool force);

        ModelParams<unsigned char> param8;
    };

    // "param8": "Next" and "Hold Off Mode", as the instrument reports them.
    class PartFlagNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        PartFlagNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);
        ~PartFlagNode() override;
        void initialize(bool force);

        ModelParams<unsigned char> param8;
    };

    using PartArray = ModelSrv_vst_rack_qx::ModelNodeArray<PartNode, PartSum>;
    using PartFlagArray = ModelSrv_vst_rack_qx::ModelNodeArray<PartFlagNode, PartSum>;
    using EditFlag = ModelSrv_vst_rack_qx::ModelLeafLimit<unsigned char, 0, 1>;

    // A stopped root on ports with every child built; its owner starts it.
    explicit ArpeggioParameterModel(EvtSrv_vst_rack_qx::EventPortManager* ports);
    // Stops the root first, so that no subscription or image outlives the children.
    ~ArpeggioParameterModel() override;

    // Resets the model: "Counter" always, the other flags only with resetFlags, then the
    // common block and the sixteen parts (part 10 as a drum part with drumPart10). Every set
    // carries force.
    void initialize(bool drumPart10, bool force, bool resetFlags);
    // The update switch of every parameter block ("editFlag" is not one).
    void enableUpdate(bool on);

    CommonNode& common() { return common_; }
    // Part i (0 = part 1), or null beyond the last part.
    PartNode* part(unsigned int i) { return i < PartSum ? &parts_[i] : nullptr; }
    CommonFlagNode& commonFlag() { return commonFlag_; }
    PartFlagNode* partFlag(unsigned int i) { return i < PartSum ? &partsFlag_[i] : nullptr; }
    EditFlag& editFlag() { return editFlag_; }

private:
    // Keeps "Counter" in step with a part's switch that changes to on (1) or off (0); answers
    // the switch value that may be stored.
    unsigned char countPartSwitch(unsigned char on);

    CommonNode common_;
    PartArray parts_;
    CommonFlagNode commonFlag_;
    PartFlagArray partsFlag_;
    EditFlag editFlag_;
};

} // namespace CMA_vst_rack_qx
