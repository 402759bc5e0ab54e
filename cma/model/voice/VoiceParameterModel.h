#pragma once

#include "cma/effects/BlockNode.h"
#include "cma/effects/EffectFamilySpecs.h"
#include "cma/effects/EffectNodelParams.h"
#include "cma/model/CustomModelRoot.h"
#include "cma/model/ExceptionalParam8Base.h"
#include "cma/model/ModelLeafLimit.h"
#include "cma/model/ModelLeafStr.h"
#include "cma/model/ModelNodeArgsArray.h"
#include "cma/model/ModelParams.h"
#include "cma/model/voice/CommonParam8SpecInterface.h"
#include "cma/model/voice/ElementParam8SpecInterface.h"
#include "cma/model/voice/VoiceModelSpec.h"
#include "cma/specs/ParamSpecTableInterface.h"

#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelNodeArray.h"

namespace CMA_vst_rack_qx {

// The parameter model of the voice one part plays: a normal voice of up to 8 elements or a drum
// voice of drum keys (one element slot per key). The "type" leaf of the common node (0 normal,
// 1 drum) chooses, on every call, which spec array answers for the common block, every element
// block and the insertion connection; writing it re-initialises nothing by itself.
// Tree: "common" ("name", "type", "param8"), "insertion" ("param8", "param16", "blocks"),
// "elements" (unnamed element nodes, each "param8" and "param16"), "audition" ("param8",
// "param16"). The model is built stopped; its owner starts it.
class VoiceParameterModel : public CustomModelRoot {
public:
    static constexpr unsigned char VoiceType_Normal = 0;
    static constexpr unsigned char VoiceType_Drum = 1;
    // Elements a normal voice uses.
    static constexpr unsigned int NormalElementSum = 8;

    using TypeLeaf = ModelSrv_vst_rack_qx::ModelLeafLimit<unsigned char, 0, 1>;

    // Voice-wide settings: the name, the voice type and the common parameters.
    class CommonNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        static constexpr unsigned int NameSize = 21;

        CommonNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);

        // Names the voice after its type, sets the type, then sets every common parameter the
        // type has to its initial value.
        void initialize(unsigned char type, bool force);

        CommonParam8SpecInterface spec;
        ModelLeafStr<NameSize> name;
        TypeLeaf type;
        ModelParams<unsigned char> param8;
    };

    // The voice's insertion effects: how they are connected ("param8"), the insertion L block
    // ("param16") and the insertion blocks A and B ("blocks" 0 and 1).
    class InsertionNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        using Blocks = ModelSrv_vst_rack_qx::ModelNodeArray<BlockNode, 0>;

        InsertionNode(VoiceParameterModel* parent, const char* name, unsigned int insBlockSum);

        // Resets the connection to the initial one of the current voice type, the insertion L
        // block to its initial type (which loads its first preset) and the insertion blocks.
        void initialize(bool force);

        ParamSpecTableInterface<unsigned char> spec;
        InsertionLEffectSpec specL;
        ModelParams<unsigned char> param8;
        EffectNodelParams<unsigned short> param16;
        Blocks blocks;
    };

    // One element (of a drum voice: one drum key).
    class ElementNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        // The element block. While its correct-type switch is on, the level and filter-cutoff
        // scaling break points stay strictly ascending; "EQ Low Frequency" always stays within
        // the range of the stored "EQ Type". The first element starts switched on.
        class ExceptionalParam8 : public ExceptionalParam8Base {
        public:
            using ExceptionalParam8Base::ExceptionalParam8Base;

            bool correctMemoryChild(void* value, unsigned int index) override;
            unsigned char initial() override;
        };

        ElementNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name,
                    ElementParam8SpecInterface* spec8,
                    ParamSpecTableInterface<unsigned short>* spec16);

        // Sets every parameter the voice type has to its initial value, with the break-point
        // rules off while they are written.
        void initialize(bool force);

        ExceptionalParam8 param8;
        ModelParams<unsigned short> param16;
    };

    // The two element specs are shared by every element of the array.
    struct ElementSpecs {
        ElementParam8SpecInterface spec8;
        ParamSpecTableInterface<unsigned short> spec16;
        ElementSpecs();
    };

    // The element nodes, addressed by index.
    class ElementNodeArray : private ElementSpecs, public ModelNodeArgsArray<ElementNode> {
    public:
        ElementNodeArray(VoiceParameterModel* parent, const char* name, unsigned int count);

        ElementParam8SpecInterface& param8Spec() { return spec8; }
        ParamSpecTableInterface<unsigned short>& param16Spec() { return spec16; }
    };

    // The audition phrase settings; the same for both voice types.
    class AuditionNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        AuditionNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name);

        // Sets the audition parameters to their initial values (type is not used).
        void initialize(unsigned char type, bool force);

        ParamSpecTableInterface<unsigned char> spec8;
        ParamSpecTableInterface<unsigned short> spec16;
        ModelParams<unsigned char> param8;
        ModelParams<unsigned short> param16;
    };

    VoiceParameterModel(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int part,
                        const VoiceModelSpec& spec);
    ~VoiceParameterModel() override;

    // Resets the voice to an initialised voice of type (0 normal, any other drum). Elements 8 and
    // up of a normal voice keep their values.
    void initialize(unsigned char type, bool force);
    void initialize(unsigned char type) { initialize(type, false); }
    // Gives every element slot, those the voice's type does not use included, its initial
    // values: once, when the model's memory is made. The slots a type does not use keep what
    // they hold from voice to voice and go into the editor's documents, and a slot left at zero
    // holds values below its parameters' ranges, which loading such a document would raise.
    void initializeElementSlots();
    // Switches incoming values on or off for every block and the name.
    void enableUpdate(bool on);
    // Sends incoming whole-block images to the first updater instead (audition excluded).
    void enableReflect(bool on);

    unsigned int getElementSum() override { return elementSum_; }
    unsigned int getPartIndex() const { return part_; }
    unsigned int getInsBlockSum() const { return insBlockSum_; }
    // The stored voice type as the specs read it (a value above 1 counts as normal).
    unsigned char currentVoiceType();
    // Element n, or null beyond the last.
    ElementNode* element(unsigned int n) { return elements.at(n); }
    // The element slots a voice of the type uses: the first NormalElementSum of a normal voice
    // (the others keep whatever they held), every slot of a drum voice.
    unsigned int usedElementSum(unsigned char type);

private:
    // Calls f on the name and on every parameter block with switches (the audition blocks only
    // withAudition).
    template <typename F> void forEachSwitchedLeaf(F f, bool withAudition) {
        f(common.name);
        f(common.param8);
        f(insertion.param8);
        f(insertion.param16);
        for (unsigned int i = 0; i < insertion.blocks.getCount(); ++i)
            f(insertion.blocks[i].getParam16());
        for (unsigned int n = 0; n < elements.getCount(); ++n) {
            f(elements.at(n)->param8);
            f(elements.at(n)->param16);
        }
        if (withAudition) {
            f(audition.param8);
            f(audition.param16);
        }
    }

    unsigned int part_;
    unsigned int elementSum_;
    unsigned int insBlockSum_;

public:
    CommonNode common;
    InsertionNode insertion;
    ElementNodeArray elements;
    AuditionNode audition;
};

} // namespace CMA_vst_rack_qx
