#pragma once

#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/send/EffectUpdaterToSendMeassage.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/multi/MultiConverterRules.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The reverb and chorus blocks of the multi, which the edited voice shares in the voice state:
// the 8-bit settings beside the effect (return, pan, send) and the 16-bit effect blocks. The
// effect blocks give the tone generator type 0 while the additional model's switch of their
// effect takes it out (SwitchIndex of "efSwitch").
class EffectReverbParam8ConvertUpdater
    : public SharedBlockEditFlagConverter<UpdaterToSendMeassage<unsigned char, 2>> {
public:
    using SharedBlockEditFlagConverter::SharedBlockEditFlagConverter;
};

class EffectChorusParam8ConvertUpdater
    : public SharedBlockEditFlagConverter<UpdaterToSendMeassage<unsigned char, 3>> {
public:
    using SharedBlockEditFlagConverter::SharedBlockEditFlagConverter;
};

template <typename Base, unsigned int SwitchIndex>
class SwitchedEffectConvertUpdater : public Base {
public:
    using Base::Base;

protected:
    std::uint32_t tgiFxTypeData(ModelSrv_vst_rack_qx::ModelPart* part) override {
        return effectSwitchOn(this->assistant, SwitchIndex) ? 0 : Base::tgiFxTypeData(part);
    }
};

class EffectReverbParam16ConvertUpdater
    : public SwitchedEffectConvertUpdater<
          SharedBlockEditFlagConverter<EffectUpdaterToSendMeassage<21>>, ADD::EfBypass_Reverb> {
public:
    using SwitchedEffectConvertUpdater::SwitchedEffectConvertUpdater;
};

class EffectChorusParam16ConvertUpdater
    : public SwitchedEffectConvertUpdater<
          SharedBlockEditFlagConverter<EffectUpdaterToSendMeassage<21>>, ADD::EfBypass_Chorus> {
public:
    using SwitchedEffectConvertUpdater::SwitchedEffectConvertUpdater;
};

// An insertion effect block of the multi (A or B). Both belong to the audio-input part, which
// owns an insertion unit as part AudioInputOwner: the command carries that owner, an entry is
// made only while the owner holds a unit, and the unit's parameter code goes into code byte 1.
// The tone generator gets type 0 while the additional model's insertion switch is on.
class MultiAdInsParam16ConvertUpdater
    : public SwitchedEffectConvertUpdater<MultiEditFlagConverter<EffectUpdaterToSendMeassage<21>>,
                                          ADD::EfBypass_Insertion> {
public:
    static constexpr unsigned int AudioInputOwner = 64;

    using SwitchedEffectConvertUpdater::SwitchedEffectConvertUpdater;

protected:
    std::uint32_t tgCommandOption(ModelSrv_vst_rack_qx::ModelPart*) override {
        return AudioInputOwner;
    }
    bool drawUpTgIParameterCode(ModelSrv_vst_rack_qx::ModelPart* part, unsigned short value,
                                unsigned int index) override;
    unsigned char tgiParamCode2(unsigned int index) override;

private:
    unsigned char unit_ = 0;
};

class MultiAdInsAParam16ConvertUpdater : public MultiAdInsParam16ConvertUpdater {
public:
    using MultiAdInsParam16ConvertUpdater::MultiAdInsParam16ConvertUpdater;
};

class MultiAdInsBParam16ConvertUpdater : public MultiAdInsParam16ConvertUpdater {
public:
    using MultiAdInsParam16ConvertUpdater::MultiAdInsParam16ConvertUpdater;
};

} // namespace CMA_vst_rack_qx
