#pragma once

#include "cma/effects/BlockNode.h"
#include "cma/effects/ChorusNode.h"
#include "cma/effects/MasterEffectNode.h"
#include "cma/effects/MasterEqNode.h"
#include "cma/effects/ReverbNode.h"
#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelLeafStr.h"
#include "cma/model/ModelParams.h"
#include "cma/model/multi/AudioInputPartParam8SpecInterface.h"
#include "cma/model/multi/MultiCommonParam8SpecInterface.h"
#include "cma/model/multi/MultiModelSpec.h"

#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelNodeArray.h"

#include <array>

namespace CMA_vst_rack_qx {

// The multi: the instrument's sixteen-part mix as one model root. Children, in the order of the
// root's memory image: "common" (name and common settings), "reverb", "chorus", "insertion"
// (insertion effect blocks A and B), "masterEq", "masterEffect", "parts" (partSum part nodes, by
// index) and "audioInputParts" (audioInputPartSum nodes: 0 the analogue-to-digital input, 1 the
// network input). The root is built stopped; its owner starts it. Besides the tree it keeps the
// number of parts whose "Insertion Switch" is on, which never exceeds eight.
class MultiParameterModel : public CustomModelRoot {
public:
    class PartNode;

    // "common": leaf "name" (20 characters) and leaf "param8" (41 parameters).
    class CommonNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        CommonNode(ModelPart* parent, const char* name);
        // Names the multi "Initialized Multi" (always forced) and sets every common parameter to
        // its initial value, in index order.
        void initialize(bool force);

    private:
        MultiCommonParam8SpecInterface param8Spec_;

    public:
        ModelLeafStr<21> name{this, "name"};
        ModelParams<unsigned char> param8{this, "param8", &param8Spec_};
    };

    // "insertion": node "blocks" with one insertion effect block per insertion (A, B).
    class InsertionNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        InsertionNode(ModelPart* parent, const char* name, unsigned int blockSum);
        // Resets every insertion block (BlockNode::initialize).
        void initialize(bool force);
        // Block i (0 insertion A, 1 insertion B), or null beyond the last.
        BlockNode* block(unsigned int i);

        ModelSrv_vst_rack_qx::ModelNodeArray<BlockNode, 0> blocks;
    };

    // An audio-input part: leaf "param8" (8 parameters).
    class AudioInputPartNode : public ModelSrv_vst_rack_qx::ModelNode {
    public:
        AudioInputPartNode(ModelPart* parent, const char* name);
        // Sets every parameter to its initial value, in index order.
        void initialize(bool force);

    private:
        AudioInputPartParam8SpecInterface param8Spec_;

    public:
        ModelParams<unsigned char> param8{this, "param8", &param8Spec_};
    };

    using PartNodeArray = ModelSrv_vst_rack_qx::ModelNodeArray<PartNode, 0>;
    using AudioInputPartNodeArray = ModelSrv_vst_rack_qx::ModelNodeArray<AudioInputPartNode, 0>;

    // The voice banks a part can select, as (bank select MSB, LSB), and their program counts:
    // preset banks 1 to 8, user banks 1 to 3, GM, GM drum, preset drum, user drum, and last a
    // bank that only a caller asking for it (withLast) finds.
    static constexpr unsigned int voiceBankSelSum = 16;
    static constexpr unsigned char voiceBankSelTable[voiceBankSelSum][2] = {
        {63, 0}, {63, 1}, {63, 2},  {63, 3}, {63, 4},  {63, 5},  {63, 6},  {63, 7},
        {63, 8}, {63, 9}, {63, 10}, {0, 0},  {127, 0}, {63, 32}, {63, 40}, {63, 60}};
    static constexpr unsigned char voiceProgramNumberSum[voiceBankSelSum] = {
        128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 1, 64, 32, 16};
    // The drum voice banks among them.
    static constexpr unsigned int drumBankSelIndx[3] = {12, 13, 14};
    // The multi (performance) banks and their program counts.
    static constexpr unsigned int multiBankSelSum = 3;
    static constexpr unsigned char multiBankSelTable[multiBankSelSum][2] = {
        {63, 64}, {63, 65}, {63, 66}};
    static constexpr unsigned char multiProgramNumberSum[multiBankSelSum] = {128, 128, 128};

    // Builds the tree with the sizes of spec on manager; the root is not started.
    MultiParameterModel(EvtSrv_vst_rack_qx::EventPortManager* manager, const MultiModelSpec& spec);
    ~MultiParameterModel() override;

    // Resets the whole multi to its initial values; parts 1 to 8 end with their insertion on.
    void initialize(bool force);
    // Switches the insertion of every part off (forced) and restarts the count at 0.
    void insertionSwitchAllOff();
    // The update (respectively reflect) switch of every block and of the name, except the
    // insertion effect blocks under "insertion".
    void enableUpdate(bool on);
    void enableReflect(bool on);

    // True when (msb, lsb) is one of the first 15 voice banks, or of all 16 withLast.
    static bool checkBankSelect(unsigned char msb, unsigned char lsb, bool withLast);
    // The position of (msb, lsb) among the searched voice banks (all bits set when absent) and
    // how many were searched (15, or 16 withLast); true when found.
    static bool getBankSelectIndx(unsigned char msb, unsigned char lsb, unsigned int& index,
                                  unsigned int& count, bool withLast);

    // Part p, or null beyond the last part.
    PartNode* part(unsigned int p);
    // Audio-input part p, or null beyond the last.
    AudioInputPartNode* audioInputPart(unsigned int p);
    // The number of parts whose "Insertion Switch" is on, 0 to 8.
    unsigned char insertionCount() const { return insCount_; }

    const unsigned int partSum;
    const unsigned int audioInputPartSum;
    const unsigned int insBlockSum;

    CommonNode common{this, "common"};
    ReverbNode reverb{this, "reverb"};
    ChorusNode chorus{this, "chorus"};
    InsertionNode insertion;
    MasterEqNode masterEq{this, "masterEq"};
    MasterEffectNode masterEffect{this, "masterEffect"};
    PartNodeArray parts;
    AudioInputPartNodeArray audioInputParts;

private:
    // The part block's insertion rule is the only other writer of the count.
    friend class PartNode;

    // The reverb, chorus and master effect blocks, and the 8-bit blocks beside them with the
    // master EQ's.
    std::array<ModelParams<unsigned short>*, 3> effectBlocks();
    std::array<ModelParams<unsigned char>*, 4> effectSettings();

    unsigned char insCount_ = 0;
};

} // namespace CMA_vst_rack_qx
