#include "cma/model/voice/VoiceParameterModel.h"

#include "cma/model/voice/VoiceParamSpecTables.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

namespace {

// Sets every parameter of block that the current voice type has to its initial value, in index
// order; the block's own initial() answers, so per-element starting values take part.
template <typename Block> void initializeBlock(Block& block, bool force) {
    auto* spec = block.getSpec();
    block.setEach(0, block.getElementSum() - 1, force, [&](unsigned int i, auto& value) {
        if (!spec->isEnableUpdate(i))
            return false;
        block.setCurrentIndex(i);
        value = block.initial();
        return true;
    });
}

} // namespace

VoiceParameterModel::VoiceParameterModel(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                         unsigned int part, const VoiceModelSpec& spec)
    : CustomModelRoot(manager), part_(part), elementSum_(spec.elementSum),
      insBlockSum_(spec.insBlockSum), common(this, "common"),
      insertion(this, "insertion", spec.insBlockSum), elements(this, "elements", spec.elementSum),
      audition(this, "audition") {}

void VoiceParameterModel::initializeElementSlots() {
    for (unsigned int n = 0; n < elements.getCount(); ++n)
        elements.at(n)->initialize(false);
}

// Stopped before the nodes go, so that no served image outlives the parts it belongs to.
VoiceParameterModel::~VoiceParameterModel() {
    stop();
}

unsigned char VoiceParameterModel::currentVoiceType() {
    return static_cast<unsigned char>(common.spec.getTypeIndx());
}

unsigned int VoiceParameterModel::usedElementSum(unsigned char type) {
    const unsigned int count = elements.getCount();
    return type == VoiceType_Normal && count > NormalElementSum ? NormalElementSum : count;
}

void VoiceParameterModel::initialize(unsigned char type, bool force) {
    common.initialize(type, force);
    insertion.initialize(force);
    const unsigned int used = usedElementSum(type);
    for (unsigned int n = 0; n < used; ++n)
        elements.at(n)->initialize(force);
    audition.initialize(VoiceType_Normal, force);
}

void VoiceParameterModel::enableUpdate(bool on) {
    forEachSwitchedLeaf([on](auto& leaf) { leaf.enableUpdate(on); }, true);
}

void VoiceParameterModel::enableReflect(bool on) {
    forEachSwitchedLeaf([on](auto& leaf) { leaf.enableReflect(on); }, false);
}

// Common node.

VoiceParameterModel::CommonNode::CommonNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                            const char* name)
    : ModelNode(parent, name), name(this, "name"), type(this, "type"),
      param8(this, "param8", &spec) {
    spec.initTypeBase(&type);
}

void VoiceParameterModel::CommonNode::initialize(unsigned char voiceType, bool force) {
    // The name is written as one whole value, padded with zero bytes.
    char text[NameSize] = {};
    const char* initialName =
        voiceType == VoiceType_Normal ? "Initialized Voice" : "Initialized Drum";
    for (unsigned int i = 0; i + 1 < NameSize && initialName[i] != '\0'; ++i)
        text[i] = initialName[i];
    name.setToServer(text, ModelSrv_vst_rack_qx::ModelPartIndex_All, name.getRoot(), force);
    type.set(voiceType, force);
    initializeBlock(param8, force);
}

// Insertion node.

VoiceParameterModel::InsertionNode::InsertionNode(VoiceParameterModel* parent, const char* name,
                                                  unsigned int insBlockSum)
    : ModelNode(parent, name), spec(effectInsertionParam8ParameterSpec, 1),
      param8(this, "param8", &spec), param16(this, "param16", &specL),
      blocks(this, "blocks", insBlockSum) {
    spec.initTypeBase(&parent->common.type);
}

void VoiceParameterModel::InsertionNode::initialize(bool force) {
    param8.setCurrentIndex(0);
    param8.set(param8.initial(), 0, force);
    // The type chain of the L block sets its category, bank pair, preset and parameters.
    param16.set(specL.initial(InsertionLEffectSpec::kType), InsertionLEffectSpec::kType, force);
    for (unsigned int i = 0; i < blocks.getCount(); ++i)
        blocks[i].initialize(force);
}

// Elements.

VoiceParameterModel::ElementSpecs::ElementSpecs() : spec16(voiceElementParam16SpecTable, 1) {}

VoiceParameterModel::ElementNodeArray::ElementNodeArray(VoiceParameterModel* parent,
                                                        const char* name, unsigned int count)
    : ElementSpecs(), ModelNodeArgsArray<ElementNode>(parent, name, count, &spec8, &spec16) {
    spec8.initTypeBase(&parent->common.type);
    spec16.initTypeBase(&parent->common.type);
}

VoiceParameterModel::ElementNode::ElementNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                              const char* name, ElementParam8SpecInterface* spec8,
                                              ParamSpecTableInterface<unsigned short>* spec16)
    : ModelNode(parent, name), param8(this, "param8", spec8), param16(this, "param16", spec16) {}

void VoiceParameterModel::ElementNode::initialize(bool force) {
    param8.changeCorrectType(false);
    initializeBlock(param8, force);
    param8.changeCorrectType(true);
    initializeBlock(param16, force);
}

namespace {

constexpr unsigned int kElementSwitch = 0;
constexpr unsigned int kLevelBreakPoint1 = 50;
constexpr unsigned int kLevelBreakPoint4 = 53;
constexpr unsigned int kCutoffBreakPoint1 = 108;
constexpr unsigned int kCutoffBreakPoint4 = 111;
constexpr unsigned int kEqType = 118;
constexpr unsigned int kEqLowFrequency = 120;
constexpr unsigned char kEqType2Band = 0;
constexpr unsigned char kEqTypePeaking = 1;
constexpr unsigned char kEqLowFrequency2Band = 182;  // 2.00kHz
constexpr unsigned char kEqLowFrequencyPeaking = 83; // 139.7Hz

} // namespace

bool VoiceParameterModel::ElementNode::ExceptionalParam8::correctMemoryChild(void* value,
                                                                             unsigned int index) {
    unsigned char& v = *static_cast<unsigned char*>(value);
    if (isCorrectType()) {
        // Four break points of one scaling: the written one moves so that they stay strictly
        // ascending. Computed in int so that a neighbour at a range end cannot wrap.
        unsigned int first = 0;
        if (index >= kLevelBreakPoint1 && index <= kLevelBreakPoint4)
            first = kLevelBreakPoint1;
        else if (index >= kCutoffBreakPoint1 && index <= kCutoffBreakPoint4)
            first = kCutoffBreakPoint1;
        if (first != 0) {
            const unsigned int point = index - first;
            int moved = v;
            if (point > 0 && moved <= valueOf(index - 1))
                moved = valueOf(index - 1) + 1;
            else if (point < 3 && moved >= valueOf(index + 1))
                moved = valueOf(index + 1) - 1;
            v = static_cast<unsigned char>(moved < 0 ? 0 : (moved > 255 ? 255 : moved));
        }
    }
    if (index == kEqLowFrequency) {
        const unsigned char eqType = valueOf(kEqType);
        if (eqType == kEqType2Band && v > kEqLowFrequency2Band)
            v = kEqLowFrequency2Band;
        else if (eqType == kEqTypePeaking && v < kEqLowFrequencyPeaking)
            v = kEqLowFrequencyPeaking;
    }
    return ExceptionalParam8Base::correctMemoryChild(value, index);
}

unsigned char VoiceParameterModel::ElementNode::ExceptionalParam8::initial() {
    if (getCurrentIndex() == kElementSwitch && ownerId() == 0)
        return 1;
    return ExceptionalParam8Base::initial();
}

// Audition node.

VoiceParameterModel::AuditionNode::AuditionNode(ModelSrv_vst_rack_qx::ModelPart* parent,
                                                const char* name)
    : ModelNode(parent, name), spec8(voiceAuditionParam8SpecTable, 2),
      spec16(voiceAuditionParam16SpecTable, 1), param8(this, "param8", &spec8),
      param16(this, "param16", &spec16) {}

void VoiceParameterModel::AuditionNode::initialize(unsigned char /*type*/, bool force) {
    initializeBlock(param8, force);
    initializeBlock(param16, force);
}

} // namespace CMA_vst_rack_qx
