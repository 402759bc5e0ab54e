#pragma once

#include "cma/assistant/ActionStatus.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/send/EffectUpdaterToSendMeassage.h"
#include "cma/send/StringUpdaterToSendMIDIMeassage.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/multi/MultiConverterRules.h"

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
// code). A change of an assignable knob's value (26, 27) outside the voice state, and unless it
// came from a control change, is played as that knob's control change (the control number of the
// system's "Assign1/2 Control Number", none when 0) on every part that receives on the channel of
// the current part.
class MultiCommonParam8ConvertUpdater
    : public MultiEditFlagConverter<UpdaterToSendMeassage<unsigned char, 41>> {
public:
    static constexpr unsigned int Knob1ValueIndex = 26;
    static constexpr unsigned int Knob2ValueIndex = 27;
    static constexpr unsigned int Assign1ControlNumberIndex = 35; // of the system's "param8"
    static constexpr unsigned int ReceiveChannelIndex = 1;        // of a multi part's "param8"

    using MultiEditFlagConverter::MultiEditFlagConverter;

protected:
    void execUpdate(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                    unsigned int index) override;

private:
    void updateToAssignableKnob(unsigned int index, unsigned char value);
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
