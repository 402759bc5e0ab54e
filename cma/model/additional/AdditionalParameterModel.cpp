/*
 * Puts together the tree of parameter blocks of the additional model and resets it to its initial
 * values. Each constructor here hangs its blocks and child arrays under the node and ties the
 * blocks to the shared specification interfaces. A reset starts at the root and runs downwards,
 * with the force flag passed on unchanged; a node resets its own values before its children. The
 * index lookups answer null outside the array.
 */
#include "cma/model/additional/AdditionalParameterModel.h"

namespace CMA_vst_rack_qx {

namespace {

// The index is unsigned, so this one comparison covers every bad value. With 8 children, 7 gives
// the last one and 8 gives null; an empty array gives null for any index. The array keeps
// ownership.
template <typename Array> auto* childAt(Array& array, unsigned int i) {
    return i < array.getCount() ? &array[i] : nullptr;
}

template <typename Array> void initializeChildren(Array& array, bool force) {
    for (unsigned int i = 0; i < array.getCount(); ++i)
        array[i].initialize(force);
}

} // namespace

AdditionalParameterModel::VoiceNode::PartNode::PartNode(Part* parent, const char* name)
    : Node(parent, name), param8(this, "param8", &ADD::param8SpecInterface(ADD::Spec_VoicePart)),
      elements(this, "elements") {}

AdditionalParameterModel::VoiceNode::PartNode::~PartNode() = default;

void AdditionalParameterModel::VoiceNode::PartNode::initialize(bool force) {
    param8.setToInitialValues(force);
    initializeChildren(elements, force);
}

// Reaching an element takes two lookups, and VoiceNode::part() can answer null as well, so check
// the part before asking it for an element.
AdditionalParameterModel::VoiceNode::PartNode::ElementNode*
AdditionalParameterModel::VoiceNode::PartNode::element(unsigned int e) {
    return childAt(elements, e);
}

AdditionalParameterModel::VoiceNode::VoiceNode(Part* parent, const char* name)
    : Node(parent, name), param8(this, "param8", &ADD::param8SpecInterface(ADD::Spec_Voice)),
      parts(this, "parts") {}

AdditionalParameterModel::VoiceNode::~VoiceNode() = default;

// Sets the bank MSB to 63 and the other four values to 0, then each part resets itself and its
// elements.
void AdditionalParameterModel::VoiceNode::initialize(bool force) {
    setInitialValues(param8, force);
    initializeChildren(parts, force);
}

AdditionalParameterModel::VoiceNode::PartNode*
AdditionalParameterModel::VoiceNode::part(unsigned int p) {
    return childAt(parts, p);
}

AdditionalParameterModel::MultiNode::MultiNode(Part* parent, const char* name)
    : Node(parent, name), param8(this, "param8", &ADD::param8SpecInterface(ADD::Spec_Multi)),
      parts(this, "parts") {}

AdditionalParameterModel::MultiNode::~MultiNode() = default;

void AdditionalParameterModel::MultiNode::initialize(bool force) {
    param8.setToInitialValues(force);
    initializeChildren(parts, force);
}

AdditionalParameterModel::MultiNode::PartNode*
AdditionalParameterModel::MultiNode::part(unsigned int p) {
    return childAt(parts, p);
}

// The child array is registered under the singular name "monitor", unlike the member and unlike
// the "parts" of other nodes.
AdditionalParameterModel::ZlmNode::ZlmNode(Part* parent, const char* name)
    : Node(parent, name), param8(this, "param8", &ADD::param8SpecInterface(ADD::Spec_Zlm)),
      monitors(this, "monitor") {}

AdditionalParameterModel::ZlmNode::~ZlmNode() = default;

void AdditionalParameterModel::ZlmNode::initialize(bool force) {
    setInitialValues(param8, force);
    initializeChildren(monitors, force);
}

AdditionalParameterModel::ZlmNode::MonitorNode*
AdditionalParameterModel::ZlmNode::monitor(unsigned int m) {
    return childAt(monitors, m);
}

// This node has no values of its own; they sit in its parts, so its reset only walks the array.
AdditionalParameterModel::AsgnSwNode::AsgnSwNode(Part* parent, const char* name)
    : Node(parent, name), parts(this, "parts") {}

AdditionalParameterModel::AsgnSwNode::~AsgnSwNode() = default;

void AdditionalParameterModel::AsgnSwNode::initialize(bool force) {
    initializeChildren(parts, force);
}

AdditionalParameterModel::AsgnSwNode::PartNode*
AdditionalParameterModel::AsgnSwNode::part(unsigned int p) {
    return childAt(parts, p);
}

// The two blocks are indexed separately: index 0 is the external flag in param8 and the internal
// tempo in param16.
AdditionalParameterModel::TempoNode::TempoNode(Part* parent, const char* name)
    : Node(parent, name), param8(this, "param8", &ADD::param8SpecInterface(ADD::Spec_Tempo)),
      param16(this, "param16", &ADD::tempoParam16SpecInterface()) {}

AdditionalParameterModel::TempoNode::~TempoNode() = default;

void AdditionalParameterModel::TempoNode::initialize(bool force) {
    setInitialValues(param8, force);
    setInitialValues(param16, force);
}

// Only builds the tree. Starting the root and setting the initial values are separate steps left
// to the owner.
AdditionalParameterModel::AdditionalParameterModel(EvtSrv_vst_rack_qx::EventPortManager* ports)
    : CustomModelRoot(ports), voice(this, "voice"), multi(this, "multi"), demo(this, "demo"),
      audition(this, "audition"), utility(this, "utility"), system(this, "system"),
      zlm(this, "zlm"), efSwitch(this, "efSwitch"), asgnSw(this, "asgnSw"),
      dialogResult(this, "dialogResult"), tempo(this, "tempo"), favorite(this, "favorite") {}

// The tree's memory is laid over the children, so the root lets go of it before they go.
AdditionalParameterModel::~AdditionalParameterModel() {
    // The base destructor runs after the child members are gone, too late for this. A root held by
    // OwnedModelRoot has already been stopped by ModelRootRelease, so stop() has to bear a second
    // call.
    stop();
}

// The children are listed by hand, so a new one must be added here as well or it keeps its old
// values on a reset.
void AdditionalParameterModel::initialize(bool force) {
    voice.initialize(force);
    multi.initialize(force);
    demo.initialize(force);
    audition.initialize(force);
    utility.initialize(force);
    system.initialize(force);
    zlm.initialize(force);
    efSwitch.initialize(force);
    asgnSw.initialize(force);
    dialogResult.initialize(force);
    tempo.initialize(force);
    favorite.initialize(force);
}

} // namespace CMA_vst_rack_qx
