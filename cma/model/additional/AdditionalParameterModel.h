#pragma once

#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelParams.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/EditCompareParams.h"

#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelNodeArray.h"

namespace CMA_vst_rack_qx {

// The editor's own state beside the instrument's parameter blocks: the voice and multi selected
// and whether they are edited or compared, solo and mute switches, demo, audition, utility and
// system flags, the two effect-meter monitors, the effect bypass switches, the assignable
// function switches, the outcome of a dialog's job, the tempo and one favourite entry.
//
// The tree, children in child-id order: "voice", "multi", "demo", "audition", "utility",
// "system", "zlm", "efSwitch", "asgnSw", "dialogResult", "tempo", "favorite". Every block starts
// with update on and reflect off. The root is not started by its constructor; initialize()
// writes through the blocks' set, so that their rules and subscribers take part, and therefore
// needs a started root.
class AdditionalParameterModel : public CustomModelRoot {
public:
    using Node = ModelSrv_vst_rack_qx::ModelNode;
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    static constexpr unsigned int PartSum = 16;
    static constexpr unsigned int ElementSum = 8;
    static constexpr unsigned int MonitorSum = 2;

    // A node holding one 8-bit block ("param8") over the shared spec interface Which.
    template <ADD::Param8SpecId Which> class Param8Node : public Node {
    public:
        Param8Node(Part* parent, const char* name)
            : Node(parent, name), param8(this, "param8", &ADD::param8SpecInterface(Which)) {}
        ~Param8Node() override = default;
        Param8Node(const Param8Node&) = delete;
        Param8Node& operator=(const Param8Node&) = delete;

        // Every parameter to its initial value in index order, with the given force flag.
        void initialize(bool force) { setInitialValues(param8, force); }

        ModelParams<unsigned char> param8;
    };

    class VoiceNode : public Node {
    public:
        // One per part: the edit state of the voice the part plays, its solo and its element
        // mutes.
        class PartNode : public Node {
        public:
            using ExceptionalParam8 = EditCompareParams<ADD::VoicePart_ModeEditCompare>;
            using ElementNode = Param8Node<ADD::Spec_VoiceElement>;

            PartNode(Part* parent, const char* name);
            ~PartNode() override;
            PartNode(const PartNode&) = delete;
            PartNode& operator=(const PartNode&) = delete;

            // The five parameters (a comparing state passes through edited to reach not edited),
            // then the eight elements' "Mute Switch".
            void initialize(bool force);
            // The element at position e (0 = element 1), or null beyond the last.
            ElementNode* element(unsigned int e);

            ExceptionalParam8 param8;
            ModelSrv_vst_rack_qx::ModelNodeArray<ElementNode, ElementSum> elements;
        };

        VoiceNode(Part* parent, const char* name);
        ~VoiceNode() override;
        VoiceNode(const VoiceNode&) = delete;
        VoiceNode& operator=(const VoiceNode&) = delete;

        // Its five parameters, then the parts in order.
        void initialize(bool force);
        // The part at position p (0 = part 1), or null beyond the last.
        PartNode* part(unsigned int p);

        ModelParams<unsigned char> param8;
        ModelSrv_vst_rack_qx::ModelNodeArray<PartNode, PartSum> parts;
    };

    class MultiNode : public Node {
    public:
        using ExceptionalParam8 = EditCompareParams<ADD::Multi_ModeEditCompare>;
        using PartNode = Param8Node<ADD::Spec_MultiPart>;

        MultiNode(Part* parent, const char* name);
        ~MultiNode() override;
        MultiNode(const MultiNode&) = delete;
        MultiNode& operator=(const MultiNode&) = delete;

        // The nine parameters (a comparing state passes through edited to reach not edited),
        // then the parts' "Mute Switch".
        void initialize(bool force);
        PartNode* part(unsigned int p);

        ExceptionalParam8 param8;
        ModelSrv_vst_rack_qx::ModelNodeArray<PartNode, PartSum> parts;
    };

    using DemoNode = Param8Node<ADD::Spec_Demo>;
    using AuditionNode = Param8Node<ADD::Spec_Audition>;
    using UtilityNode = Param8Node<ADD::Spec_Utility>;
    using SystemNode = Param8Node<ADD::Spec_System>;

    class ZlmNode : public Node {
    public:
        using MonitorNode = Param8Node<ADD::Spec_ZlmMonitor>;

        ZlmNode(Part* parent, const char* name);
        ~ZlmNode() override;
        ZlmNode(const ZlmNode&) = delete;
        ZlmNode& operator=(const ZlmNode&) = delete;

        // Its three parameters, then the monitors in order.
        void initialize(bool force);
        MonitorNode* monitor(unsigned int m);

        ModelParams<unsigned char> param8;
        ModelSrv_vst_rack_qx::ModelNodeArray<MonitorNode, MonitorSum> monitors;
    };

    using EfBypassNode = Param8Node<ADD::Spec_EfBypass>;

    class AsgnSwNode : public Node {
    public:
        using PartNode = Param8Node<ADD::Spec_AsgnSw>;

        AsgnSwNode(Part* parent, const char* name);
        ~AsgnSwNode() override;
        AsgnSwNode(const AsgnSwNode&) = delete;
        AsgnSwNode& operator=(const AsgnSwNode&) = delete;

        // For each part in order "Switch1", then "Switch2".
        void initialize(bool force);
        PartNode* part(unsigned int p);

        ModelSrv_vst_rack_qx::ModelNodeArray<PartNode, PartSum> parts;
    };

    using DialogResultNode = Param8Node<ADD::Spec_DialogResult>;

    class TempoNode : public Node {
    public:
        TempoNode(Part* parent, const char* name);
        ~TempoNode() override;
        TempoNode(const TempoNode&) = delete;
        TempoNode& operator=(const TempoNode&) = delete;

        // "External Flag", then "Internal Tempo".
        void initialize(bool force);

        ModelParams<unsigned char> param8;
        ModelParams<unsigned short> param16;
    };

    using FavoriteNode = Param8Node<ADD::Spec_Favorite>;

    explicit AdditionalParameterModel(EvtSrv_vst_rack_qx::EventPortManager* ports);
    // Stops the root if it runs, then the children go in reverse order.
    ~AdditionalParameterModel() override;
    AdditionalParameterModel(const AdditionalParameterModel&) = delete;
    AdditionalParameterModel& operator=(const AdditionalParameterModel&) = delete;

    // Brings the whole model to its initial values, children in tree order, every set with the
    // given force flag.
    void initialize(bool force);

    VoiceNode voice;
    MultiNode multi;
    DemoNode demo;
    AuditionNode audition;
    UtilityNode utility;
    SystemNode system;
    ZlmNode zlm;
    EfBypassNode efSwitch;
    AsgnSwNode asgnSw;
    DialogResultNode dialogResult;
    TempoNode tempo;
    FavoriteNode favorite;
};

} // namespace CMA_vst_rack_qx
