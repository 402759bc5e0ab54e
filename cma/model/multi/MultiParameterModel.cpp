/*
 * Resets a multi's parameter tree to its initial values, switches updating and reflecting for its
 * blocks, and looks up voice banks in a fixed table. A reset runs from the root downwards, each
 * node setting its own leaves, with the insertion switches cleared before the parts are reset.
 * That order matters because of insCount_, which the root holds and the parts' insertion rule
 * changes as switches go on and off. The bank lookups are static, use no state of the model and
 * also serve the parts' bank and program stepping.
 */
#include "cma/model/multi/MultiParameterModel.h"

#include "cma/model/multi/MultiParamSpecs.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/specs/InitialValues.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <cstring>

namespace CMA_vst_rack_qx {

namespace {
constexpr char kInitialName[] = "Initialized Multi";
}

// Members are built in the order the class declares them, not in the order of this list: common,
// reverb and chorus exist before insertion, though they are not named here. The three array sizes
// are fixed from here on.
MultiParameterModel::MultiParameterModel(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                         const MultiModelSpec& spec)
    : CustomModelRoot(manager), partSum(spec.partSum), audioInputPartSum(spec.audioInputPartSum),
      insBlockSum(spec.insBlockSum), insertion(this, "insertion", spec.insBlockSum),
      parts(this, "parts", spec.partSum),
      audioInputParts(this, "audioInputParts", spec.audioInputPartSum) {}

// Stopped here, while the tree is still whole, rather than by the base once it is gone.
MultiParameterModel::~MultiParameterModel() {
    stop();
}

void MultiParameterModel::initialize(bool force) {
    common.initialize(force);
    reverb.initialize(force);
    chorus.initialize(force);
    insertion.initialize(force);
    masterEq.initialize(force);
    masterEffect.initialize(force);
    // Cleared first, so that the parts are reset against a count of 0. Had parts 3 to 10 held the
    // eight switches, part 1 would be refused its own, since its turn comes before parts 9 and 10
    // are switched off.
    insertionSwitchAllOff();
    for (unsigned int p = 0; p < parts.getCount(); ++p)
        parts[p].initialize(force);
    for (unsigned int p = 0; p < audioInputParts.getCount(); ++p)
        audioInputParts[p].initialize(force);
}

void MultiParameterModel::insertionSwitchAllOff() {
    for (unsigned int p = 0; p < parts.getCount(); ++p) {
        ExceptionalParam8Base& block = parts[p].param8;
        unsigned char on = 0;
        // A block whose read does not return 1 is skipped just like a switch that is already off.
        if (block.get(on, PartNode::InsertionSwitchIndex, false) != 1 || on == 0)
            continue;
        // A count of one lets the switch pass the block's rule whatever the count was.
        insCount_ = 1;
        block.set(0, PartNode::InsertionSwitchIndex, true);
    }
    // Ends at 0 even when the loop found no switch to turn off.
    insCount_ = 0;
}

// The leaves are listed by hand, so a leaf added to the tree is switched only once it is added
// here and in enableReflect, or to the two pointer lists both share.
void MultiParameterModel::enableUpdate(bool on) {
    common.name.enableUpdate(on);
    common.param8.enableUpdate(on);
    for (ModelParams<unsigned short>* block : effectBlocks())
        block->enableUpdate(on);
    for (ModelParams<unsigned char>* block : effectSettings())
        block->enableUpdate(on);
    for (unsigned int p = 0; p < parts.getCount(); ++p) {
        parts[p].voice.enableUpdate(on);
        parts[p].eq.param8.enableUpdate(on);
        parts[p].param8.enableUpdate(on);
    }
    for (unsigned int p = 0; p < audioInputParts.getCount(); ++p)
        audioInputParts[p].param8.enableUpdate(on);
}

void MultiParameterModel::enableReflect(bool on) {
    common.name.enableReflect(on);
    common.param8.enableReflect(on);
    for (ModelParams<unsigned short>* block : effectBlocks())
        block->enableReflect(on);
    for (ModelParams<unsigned char>* block : effectSettings())
        block->enableReflect(on);
    for (unsigned int p = 0; p < parts.getCount(); ++p) {
        parts[p].voice.enableReflect(on);
        parts[p].eq.param8.enableReflect(on);
        parts[p].param8.enableReflect(on);
    }
    for (unsigned int p = 0; p < audioInputParts.getCount(); ++p)
        audioInputParts[p].param8.enableReflect(on);
}

bool MultiParameterModel::checkBankSelect(unsigned char msb, unsigned char lsb, bool withLast) {
    unsigned int index = 0;
    unsigned int count = 0;
    return getBankSelectIndx(msb, lsb, index, count, withLast);
}

bool MultiParameterModel::getBankSelectIndx(unsigned char msb, unsigned char lsb,
                                            unsigned int& index, unsigned int& count,
                                            bool withLast) {
    // Leaving out the last row is what hides bank (63, 60): without withLast the search covers
    // rows 0 to 14. For example, (63, 32) gives index 13 and count 15.
    count = withLast ? voiceBankSelSum : voiceBankSelSum - 1;
    for (unsigned int i = 0; i < count; ++i) {
        if (voiceBankSelTable[i][0] == msb && voiceBankSelTable[i][1] == lsb) {
            index = i;
            return true;
        }
    }
    // All bits set is larger than any count, so a caller can detect a miss by testing index >=
    // count alone.
    index = ~0u;
    return false;
}

// The array is a fresh copy, but its pointers lead to the model's own blocks and must not outlive
// it.
std::array<ModelParams<unsigned short>*, 3> MultiParameterModel::effectBlocks() {
    return {&reverb.getParam16(), &chorus.getParam16(), &masterEffect.getParam16()};
}

std::array<ModelParams<unsigned char>*, 4> MultiParameterModel::effectSettings() {
    return {&reverb.getParam8(), &chorus.getParam8(), &masterEffect.getParam8(),
            &masterEq.getParam8()};
}

// The index is unsigned, so one comparison covers the whole range; callers have to expect null.
MultiParameterModel::PartNode* MultiParameterModel::part(unsigned int p) {
    return p < parts.getCount() ? &parts[p] : nullptr;
}

MultiParameterModel::AudioInputPartNode* MultiParameterModel::audioInputPart(unsigned int p) {
    return p < audioInputParts.getCount() ? &audioInputParts[p] : nullptr;
}

MultiParameterModel::InsertionNode::InsertionNode(ModelPart* parent, const char* name,
                                                  unsigned int blockSum)
    : ModelNode(parent, name), blocks(this, "blocks", blockSum) {}

void MultiParameterModel::InsertionNode::initialize(bool force) {
    for (unsigned int i = 0; i < blocks.getCount(); ++i)
        blocks[i].initialize(force);
}

BlockNode* MultiParameterModel::InsertionNode::block(unsigned int i) {
    return i < blocks.getCount() ? &blocks[i] : nullptr;
}

MultiParameterModel::CommonNode::CommonNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name) {}

void MultiParameterModel::CommonNode::initialize(bool force) {
    // The name is written with force whatever force says.
    char text[21] = {};
    // The name takes 17 characters and its terminator, 18 bytes of the 21; the rest stays zero
    // from the initialiser above. A longer name that would overrun the buffer stops the build
    // here.
    static_assert(sizeof kInitialName <= sizeof text);
    std::memcpy(text, kInitialName, sizeof kInitialName);
    name.setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, name.getRoot(), true);
    setInitialValues(param8, force);
}

MultiParameterModel::AudioInputPartNode::AudioInputPartNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name) {}

void MultiParameterModel::AudioInputPartNode::initialize(bool force) {
    setInitialValues(param8, force);
}

} // namespace CMA_vst_rack_qx
