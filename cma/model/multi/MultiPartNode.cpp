/*
 * Gives a part its initial values and keeps the number of parts with insertion on within the
 * limit. Initial values come from the parameter rows except for two that depend on the part's
 * index. Each write of the insertion switch that reaches correctMemoryChild is checked against the
 * count in the multi root, which is found anew through getRoot(), so the parts share one count
 * without storing a pointer to it.
 */
#include "cma/model/multi/MultiPartNode.h"

#include "cma/model/multi/InsertionLimit.h"
#include "cma/model/multi/MultiParamSpecs.h"
#include "cma/specs/InitialValues.h"

namespace CMA_vst_rack_qx {

namespace {
// Parts from this index on start with their insertion off.
constexpr unsigned int kPartsWithInsertion = 8;
} // namespace

// The spec is declared before the leaf, so it is already built when the leaf is handed its
// address.
MultiParameterModel::PartNode::EqNode::EqNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name), param8Spec_(multiPartEqParam8Spec) {}

void MultiParameterModel::PartNode::EqNode::initialize(bool force) {
    setInitialValues(param8, force);
}

MultiParameterModel::PartNode::PartNode(ModelPart* parent, const char* name)
    : ModelNode(parent, name) {}

void MultiParameterModel::PartNode::initialize(bool force) {
    setInitialValues(voice, force);
    eq.initialize(force);
    setInitialValues(param8, force);
}

MultiParameterModel::PartNode::ExceptionalParam8::ExceptionalParam8(PartParam8SpecInterface* spec,
                                                                    ModelPart* parent,
                                                                    const char* name)
    : ExceptionalParam8Base(parent, name, spec) {}

// Part index 3 starts with receive channel value 3. For the insertion switch, index 7 still takes
// the value from the parameter row, while index 8 is the first to get 0.
unsigned char MultiParameterModel::PartNode::ExceptionalParam8::initial() {
    const unsigned int part = ownerId();
    switch (getCurrentIndex()) {
    case ReceiveChannelIndex:
        return static_cast<unsigned char>(part);
    case InsertionSwitchIndex:
        return part >= kPartsWithInsertion ? 0 : ExceptionalParam8Base::initial();
    default:
        return ExceptionalParam8Base::initial();
    }
}

bool MultiParameterModel::PartNode::ExceptionalParam8::correctMemoryChild(void* value,
                                                                          unsigned int index) {
    if (index == InsertionSwitchIndex) {
        // Under any other kind of root there is no count to keep, and the switch falls through to
        // the base rule.
        if (MultiParameterModel* model = multi())
            return correctInsertionSwitch(model->insCount_, *static_cast<unsigned char*>(value));
    }
    return ExceptionalParam8Base::correctMemoryChild(value, index);
}

// Counts the switch as it goes on or off, and turns a ninth "on" into "off". Any value other
// than 0 and 1 also becomes "off"; when that switches a part off, the count follows, so that it
// always equals the number of parts with their insertion on.
bool MultiParameterModel::PartNode::ExceptionalParam8::correctInsertionSwitch(
    unsigned char& count, unsigned char& value) {
    // The rule needs the old value here, so it has to run before the new one is stored. Writing
    // the same value again returns at once and is not counted twice.
    const unsigned char stored = valueOf(InsertionSwitchIndex);
    if (value == stored)
        return true;
    // The stored value differs from 0 here, so this part was among those counted.
    if (value == 0 && count != 0) {
        --count;
        return true;
    }
    if (value == 1 && count < kInsertionLimit) {
        ++count;
        return true;
    }
    // With eight parts on, a ninth write of 1 arrives here with 0 stored: the count stays 8 and
    // the value becomes 0. A write of 5 to a part that is on, with a count of 3, leaves 2 and
    // stores 0. The test for 0 keeps the unsigned count from wrapping to 255.
    if (stored != 0 && count != 0)
        --count;
    value = 0;
    // The result is true on every path: a refused switch is changed in place to off, not reported
    // as a failure.
    return true;
}

unsigned char MultiParameterModel::PartNode::ExceptionalParam8::getInsCount() {
    MultiParameterModel* model = multi();
    return model ? model->insCount_ : 0;
}

void MultiParameterModel::PartNode::ExceptionalParam8::incInsCount() {
    if (MultiParameterModel* model = multi())
        ++model->insCount_;
}

void MultiParameterModel::PartNode::ExceptionalParam8::decInsCount() {
    MultiParameterModel* model = multi();
    if (model != nullptr && model->insCount_ != 0)
        --model->insCount_;
}

MultiParameterModel* MultiParameterModel::PartNode::ExceptionalParam8::multi() {
    // The cast gives null when the root is not a multi, which the callers here test before they
    // use the count.
    return dynamic_cast<MultiParameterModel*>(getRoot());
}

} // namespace CMA_vst_rack_qx
