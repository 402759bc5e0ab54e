/*
 * Answers the host's parameter queries from parameters_ and passes edits the other way, to the
 * host's component handler. A lookup by id or index that finds nothing gives an error or a neutral
 * value, so unknown parameters do no harm. The edit calls need a handler from setComponentHandler
 * and answer kResultFalse before it is set and after terminate.
 */
#include "platform/vst3/plugin/EditController.h"

namespace Steinberg::Vst {

tresult EditController::initialize(FUnknown* context) {
    return base_.initialize(context);
}

tresult EditController::terminate() {
    // Both are references to the same host object, so both must go for the host to be able to free
    // it.
    componentHandler_.reset();
    componentHandler2_.reset();
    return base_.terminate();
}

tresult EditController::setComponentState(IBStream*) {
    return kNotImplemented;
}
tresult EditController::setState(IBStream*) {
    return kNotImplemented;
}
tresult EditController::getState(IBStream*) {
    return kNotImplemented;
}

int32 EditController::getParameterCount() {
    return parameters_.getParameterCount();
}

tresult EditController::getParameterInfo(int32 paramIndex, ParameterInfo& info) {
    // Looked up by position, from 0 to the count, whereas the methods below take the parameter's
    // id, which need not equal its position.
    const Parameter* p = parameters_.getParameterByIndex(paramIndex);
    if (!p)
        return kInvalidArgument;
    info = p->getInfo();
    return kResultTrue;
}

tresult EditController::getParamStringByValue(ParamID id, ParamValue valueNormalized,
                                              String128 string) {
    const Parameter* p = parameters_.getParameter(id);
    // The array parameter is really a pointer, so it can be null.
    if (!p || !string)
        return kInvalidArgument;
    p->toString(valueNormalized, string);
    return kResultTrue;
}

tresult EditController::getParamValueByString(ParamID id, TChar* string,
                                              ParamValue& valueNormalized) {
    const Parameter* p = parameters_.getParameter(id);
    if (!p || !string)
        return kInvalidArgument;
    // Text that cannot be read as a value gives kResultFalse, apart from the kInvalidArgument of
    // an unknown id.
    return p->fromString(string, valueNormalized) ? kResultTrue : kResultFalse;
}

ParamValue EditController::normalizedParamToPlain(ParamID id, ParamValue valueNormalized) {
    const Parameter* p = parameters_.getParameter(id);
    // With no parameter to convert by, the value comes back unchanged.
    return p ? p->toPlain(valueNormalized) : valueNormalized;
}

ParamValue EditController::plainParamToNormalized(ParamID id, ParamValue plainValue) {
    const Parameter* p = parameters_.getParameter(id);
    return p ? p->toNormalized(plainValue) : plainValue;
}

ParamValue EditController::getParamNormalized(ParamID id) {
    const Parameter* p = parameters_.getParameter(id);
    // 0.0 also stands for an unknown id, so the result alone does not tell whether the parameter
    // exists.
    return p ? p->getNormalized() : 0.0;
}

// Changes only the controller's own value and tells the host nothing; a change made by the user is
// reported with the edit calls below.
tresult EditController::setParamNormalized(ParamID id, ParamValue value) {
    Parameter* p = parameters_.getParameter(id);
    if (!p)
        return kResultFalse;
    p->setNormalized(value);
    return kResultTrue;
}

tresult EditController::setComponentHandler(IComponentHandler* handler) {
    // The same handler again needs no new query or change of references.
    if (handler == componentHandler_.get())
        return kResultTrue;
    componentHandler_ = IPtr<IComponentHandler>(handler);
    // Qualified: the member queryInterface this class inherits hides the free template.
    componentHandler2_ = Steinberg::queryInterface<IComponentHandler2>(handler);
    return kResultTrue;
}

IPlugView* EditController::createView(FIDString) {
    return nullptr;
}

tresult EditController::setKnobMode(int32 mode) {
    // Relies on kCircularMode and kLinearMode being the lowest and highest of the modes.
    if (mode < kCircularMode || mode > kLinearMode)
        return kResultFalse;
    knobMode_ = mode;
    return kResultTrue;
}

tresult EditController::openHelp(TBool) {
    return kResultFalse;
}
tresult EditController::openAboutBox(TBool) {
    return kResultFalse;
}
tresult EditController::notify(IMessage*) {
    return kResultFalse;
}

// A gesture is beginEdit, any number of performEdit calls, then endEdit with the same id, so the
// host can record it as one.
tresult EditController::beginEdit(ParamID id) {
    return componentHandler_ ? componentHandler_->beginEdit(id) : kResultFalse;
}

// Only forwards the value: the stored parameter stays as it is unless setParamNormalized is called
// too.
tresult EditController::performEdit(ParamID id, ParamValue valueNormalized) {
    return componentHandler_ ? componentHandler_->performEdit(id, valueNormalized) : kResultFalse;
}

tresult EditController::endEdit(ParamID id) {
    return componentHandler_ ? componentHandler_->endEdit(id) : kResultFalse;
}

tresult EditController::restartComponent(int32 flags) {
    return componentHandler_ ? componentHandler_->restartComponent(flags) : kResultFalse;
}

// This and the two group calls need IComponentHandler2, which a host may lack; they then answer
// kResultFalse although ordinary edits still work.
tresult EditController::setDirty(TBool state) {
    return componentHandler2_ ? componentHandler2_->setDirty(state) : kResultFalse;
}

tresult EditController::startGroupEdit() {
    return componentHandler2_ ? componentHandler2_->startGroupEdit() : kResultFalse;
}

tresult EditController::finishGroupEdit() {
    return componentHandler2_ ? componentHandler2_->finishGroupEdit() : kResultFalse;
}

} // namespace Steinberg::Vst
