#pragma once

#include "cma/assistant/ModelSetAccess.h"

#include "syssrv/modelsrv/ModelPart.h"

namespace CMA_vst_rack_qx {

class AdditionalParameterModel;
class Assistant;
class InsertionUnitManagementTool;
class MultiParameterModel;
class SystemParameterModel;

// What the multi model's converters read beside their block, through the assistant's model set
// (cma/assistant/ModelSetAccess.h); each answers the neutral value given when a model is missing.

// True when the additional model's effect switch index ("efSwitch": 0 reverb, 1 chorus,
// 2 insertion, 3 master effect) is 1, which takes that effect out of the tone generator.
bool effectSwitchOn(Assistant* assistant, unsigned int index);

// The edit marks of the multi converters: the pure multi blocks mark the multi as edited except
// in the voice state; the blocks the edited voice shares with the multi (reverb, chorus, part
// EQ) mark the edited voice (part 0's, the one the voice state addresses) in the voice state and
// the multi otherwise.
void setMultiEditFlagOutsideVoice(Assistant* assistant);
void setSharedBlockEditFlag(Assistant* assistant);

// The edit-flag step of a multi block converter over any transmitting template Base.
template <typename Base> class MultiEditFlagConverter : public Base {
public:
    using Base::Base;

protected:
    void execEditFlag(ModelSrv_vst_rack_qx::ModelPart*, unsigned int) override {
        setMultiEditFlagOutsideVoice(this->assistant);
    }
};

// The edit-flag step of a converter of a block the edited voice shares with the multi.
template <typename Base> class SharedBlockEditFlagConverter : public Base {
public:
    using Base::Base;

protected:
    void execEditFlag(ModelSrv_vst_rack_qx::ModelPart*, unsigned int) override {
        setSharedBlockEditFlag(this->assistant);
    }
};

} // namespace CMA_vst_rack_qx
