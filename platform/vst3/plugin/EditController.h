#pragma once

#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/base/FObject.h"
#include "platform/vst3/plugin/ComponentBase.h"
#include "platform/vst3/plugin/ParameterContainer.h"

namespace Steinberg::Vst {

// An edit controller over a parameter container: the host's parameter calls go to the
// parameter objects (plain equals normalized unless a parameter maps it), edits go to the
// host's component handler, and the state calls answer kNotImplemented until a subclass keeps
// a state. It has no view of its own.
class EditController : public FObject<IEditController, IEditController2, IConnectionPoint> {
public:
    tresult initialize(FUnknown* context) override;
    // Lets go of the component handler and the host.
    tresult terminate() override;

    tresult setComponentState(IBStream* state) override;
    tresult setState(IBStream* state) override;
    tresult getState(IBStream* state) override;
    int32 getParameterCount() override;
    tresult getParameterInfo(int32 paramIndex, ParameterInfo& info) override;
    tresult getParamStringByValue(ParamID id, ParamValue valueNormalized,
                                  String128 string) override;
    tresult getParamValueByString(ParamID id, TChar* string, ParamValue& valueNormalized) override;
    ParamValue normalizedParamToPlain(ParamID id, ParamValue valueNormalized) override;
    ParamValue plainParamToNormalized(ParamID id, ParamValue plainValue) override;
    ParamValue getParamNormalized(ParamID id) override;
    // Clamps to 0..1; kResultFalse for an id that is not here.
    tresult setParamNormalized(ParamID id, ParamValue value) override;
    tresult setComponentHandler(IComponentHandler* handler) override;
    IPlugView* createView(FIDString name) override;

    tresult setKnobMode(int32 mode) override;
    tresult openHelp(TBool onlyCheck) override;
    tresult openAboutBox(TBool onlyCheck) override;

    tresult connect(IConnectionPoint* other) override { return base_.connect(other); }
    tresult disconnect(IConnectionPoint* other) override { return base_.disconnect(other); }
    tresult notify(IMessage* message) override;

    // Edits for the host; kResultFalse without a component handler.
    tresult beginEdit(ParamID id);
    tresult performEdit(ParamID id, ParamValue valueNormalized);
    tresult endEdit(ParamID id);
    tresult restartComponent(int32 flags);
    // Through IComponentHandler2, which not every host offers: kResultFalse without it.
    tresult setDirty(TBool state);
    tresult startGroupEdit();
    tresult finishGroupEdit();

    IComponentHandler* getComponentHandler() const { return componentHandler_.get(); }
    int32 getKnobMode() const { return knobMode_; }
    ParameterContainer& parameters() { return parameters_; }

protected:
    ComponentBase base_;
    ParameterContainer parameters_;

private:
    IPtr<IComponentHandler> componentHandler_;
    IPtr<IComponentHandler2> componentHandler2_;
    int32 knobMode_ = kCircularMode;
};

} // namespace Steinberg::Vst
