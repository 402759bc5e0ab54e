#pragma once

#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/send/EffectUpdaterToSendBulkMeassage.h"
#include "cma/send/voice/VoiceConvertUpdater.h"
#include "cma/send/voice/VoiceInsertionUnit.h"

#include "syssrv/modelsrv/ModelLeavesBase.h"

namespace CMA_vst_rack_qx {

// An insertion effect block of a voice (L, A or B; N parameters of 16 bits). Parameter changes go
// out for the type (index 1) and from the template number (index 4) on. Tone-generator entries
// go to the insertion unit the voice's part holds, named in the second code byte; without a unit
// nothing is entered. FirstUnitOnly (the L block) enters nothing unless that unit is the first.
// The type reaches the tone generator as bank MSB * 256 + LSB, or 0 while the insertion effect
// is switched off in the additional model.
template <unsigned int N, bool FirstUnitOnly>
class VoiceInsertionEffectConvertUpdater
    : public VoiceTgConvertUpdater<EffectUpdaterToSendBulkMeassage<N>, unsigned short> {
    using Base = VoiceTgConvertUpdater<EffectUpdaterToSendBulkMeassage<N>, unsigned short>;

public:
    using Base::Base;

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    void sendMidiMessage(Part* part, unsigned short value, unsigned int index) override {
        if (index == 0 || index == 2 || index == 3) {
            return;
        }
        Base::sendMidiMessage(part, value, index);
    }

    bool drawUpTgIParameterCode(Part* part, unsigned short value, unsigned int index) override {
        unsigned char found = 0;
        if (!voiceInsertionUnit(this->assistant, part, found)) {
            return false;
        }
        if (FirstUnitOnly && unitCode(found) != 0) {
            return false;
        }
        unit = found;
        return Base::drawUpTgIParameterCode(part, value, index);
    }

    unsigned char tgiParamCode2(unsigned int) override { return unitCode(unit); }

    std::uint32_t tgiFxTypeData(Part* part) override {
        CoreModel* models = this->assistant->getCoreModel();
        AdditionalParameterModel* additional = models != nullptr ? models->additional() : nullptr;
        unsigned char off = 0;
        if (additional != nullptr &&
            additional->efSwitch.param8.get(off, ADD::EfBypass_Insertion, false) == 1 && off == 1) {
            return 0;
        }
        unsigned short msb = 0;
        unsigned short lsb = 0;
        if (auto* leaf =
                dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned short>*>(part)) {
            leaf->get(msb, 0, false);
            leaf->get(lsb, 1, false);
        }
        return static_cast<std::uint32_t>(msb) * 256u + lsb;
    }

private:
    unsigned char unitCode(unsigned char u) {
        InsertionUnitManagementTool* tool = insertionUnitTool(this->assistant);
        return tool != nullptr ? tool->tgiParameterCode(u) : 0;
    }

    // The unit the part held when its last entry was drawn up.
    unsigned char unit = 0;
};

// The insertion L block (32 effect parameters) only ever runs on the first unit.
using EffectInsertionLParam16ConvertUpdater = VoiceInsertionEffectConvertUpdater<37, true>;
using EffectInsertionAParam16ConvertUpdater = VoiceInsertionEffectConvertUpdater<21, false>;
using EffectInsertionBParam16ConvertUpdater = VoiceInsertionEffectConvertUpdater<21, false>;

} // namespace CMA_vst_rack_qx
