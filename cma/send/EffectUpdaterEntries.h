#pragma once

#include "syssrv/modelsrv/ModelLeavesBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// The tone-generator entries of an effect block (bank MSB, bank LSB, type, category, template
// number, then the effect parameters), added to a transmitting updater Base over 16-bit values:
// - indices 0 to 3 have no entry of their own;
// - a template-number change (index 4) enters the effect type (category * 256 + type) with the
//   preset bit 0x8000 and starts a preset change, which marks the parameter entries that follow
//   (bit 7 of data byte 2) until the block's next initialisation;
// - while a tone-generator bulk is collected (InBulkVariant), the template number neither sets
//   the preset bit nor starts a preset change.
template <typename Base, bool InBulkVariant> class EffectUpdaterEntries : public Base {
public:
    using Base::Base;

    // The model's initialise event: a pending preset change is sent once more, then ended.
    void initialize(ModelSrv_vst_rack_qx::ModelPart* part) override {
        if (presetChange) {
            unsigned short templateNumber = 0;
            if (auto* leaf =
                    dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned short>*>(part)) {
                leaf->get(templateNumber, kTemplateIndex, false);
            }
            this->sendTgInterface(part, templateNumber, kTemplateIndex);
        }
        presetChange = false;
    }

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;
    static constexpr unsigned int kTemplateIndex = 4;

    bool drawUpTgIParameterCode(Part* part, unsigned short value, unsigned int index) override {
        if (index < kTemplateIndex || this->tgBuffer == nullptr) {
            return false;
        }
        if (index == kTemplateIndex) {
            std::uint32_t type = tgiFxTypeData(part);
            if (!InBulkVariant || !this->inBulk()) {
                presetChange = true;
                type |= 0x8000u;
            }
            this->tgBuffer->addParameInterface(tgiParamCode1(index), tgiParamCode2(index),
                                               tgiParamCode3(index), tgiParamCode4(index),
                                               static_cast<unsigned short>(type));
            return true;
        }
        this->tgBuffer->addEffectParameInterface(tgiParamCode1(index), tgiParamCode2(index),
                                                 tgiParamCode3(index), tgiParamCode4(index), value,
                                                 isPresetChange());
        return true;
    }

    // The effect type as category * 256 + type, read from the block (indices 3 and 2).
    virtual std::uint32_t tgiFxTypeData(Part* part) {
        unsigned short type = 0;
        unsigned short category = 0;
        if (auto* leaf =
                dynamic_cast<ModelSrv_vst_rack_qx::ModelLeavesBase<unsigned short>*>(part)) {
            leaf->get(type, 2, false);
            leaf->get(category, 3, false);
        }
        return static_cast<std::uint32_t>(category) * 256u + type;
    }
    // The four code bytes of the entry of index: those of its tone-generator code.
    virtual unsigned char tgiParamCode1(unsigned int index) { return codeByte(index, 0); }
    virtual unsigned char tgiParamCode2(unsigned int index) { return codeByte(index, 1); }
    virtual unsigned char tgiParamCode3(unsigned int index) { return codeByte(index, 2); }
    virtual unsigned char tgiParamCode4(unsigned int index) { return codeByte(index, 3); }
    virtual bool isPresetChange() { return presetChange; }

private:
    unsigned char codeByte(unsigned int index, int which) {
        const unsigned char* code = this->tgiTable.code(index);
        return code != nullptr ? code[which] : 0;
    }

    bool presetChange = false;
};

} // namespace CMA_vst_rack_qx
