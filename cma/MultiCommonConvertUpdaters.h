#pragma once

#include "cma/ActionStatus.h"
#include "cma/AdditionalParamSpecs.h"
#include "cma/EffectUpdaterToSendMeassage.h"
#include "cma/MultiConverterRules.h"
#include "cma/StringUpdaterToSendMIDIMeassage.h"
#include "cma/UpdaterToSendMeassage.h"

namespace CMA_vst_rack_qx {

// The multi's name: one parameter change per character, nothing while a voice or waveform
// bulk for the tone generator is collected.
class MultiCommonNameConvertUpdater
    : public MultiEditFlagConverter<StringUpdaterToSendMIDIMeassage> {
public:
    MultiCommonNameConvertUpdater(Assistant* assistant, SendMessageBridge* bridge,
                                  MeassageSpecInterface<unsigned char>* spec,
                                  SysExMessageBuffer* sysExBuffer)
        : MultiEditFlagConverter(assistant, bridge, spec, sysExBuffer) {
        bulkMask = ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave;
    }
};

// The multi's common block (only the knob settings have addresses, none has a tone-generator
// code).
class MultiCommonParam8ConvertUpdater
    : public MultiEditFlagConverter<UpdaterToSendMeassage<unsigned char, 41>> {
public:
    using MultiEditFlagConverter::MultiEditFlagConverter;
};

// The multi's master EQ.
class MasterEqParam8ConvertUpdater
    : public MultiEditFlagConverter<UpdaterToSendMeassage<unsigned char, 18>> {
public:
    using MultiEditFlagConverter::MultiEditFlagConverter;
};

// The multi's master effect switch: the tone generator gets 0 (off) while the additional
// model's master effect switch takes the effect out.
class MasterEffectParam8ConvertUpdater
    : public MultiEditFlagConverter<UpdaterToSendMeassage<unsigned char, 1>> {
public:
    using MultiEditFlagConverter::MultiEditFlagConverter;

protected:
    bool drawUpTgIParameterCode(ModelSrv_vst_rack_qx::ModelPart* part, unsigned char value,
                                unsigned int index) override {
        if (effectSwitchOn(assistant, ADD::EfBypass_Master)) {
            value = 0;
        }
        return MultiEditFlagConverter::drawUpTgIParameterCode(part, value, index);
    }
};

// The multi's master effect block (its type reaches the tone generator whatever the switch).
class MultiMasterEffectParam16ConvertUpdater
    : public MultiEditFlagConverter<EffectUpdaterToSendMeassage<21>> {
public:
    using MultiEditFlagConverter::MultiEditFlagConverter;
};

} // namespace CMA_vst_rack_qx
