#pragma once

#include "cma/send/addresses/VoiceUpdaterTables.h"
#include "cma/send/voice/CommonNameSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/CommonParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/EffectInsertionParam8ConvertUpdater.h"
#include "cma/send/voice/ElementParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/InsLParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/InsParamsSysExSpecIFaceTableForVoiceMode.h"
#include "cma/send/voice/VoiceAuditionConvertUpdaters.h"
#include "cma/send/voice/VoiceCommonNameConvertUpdater.h"
#include "cma/send/voice/VoiceCommonParam8ConvertUpdater.h"
#include "cma/send/voice/VoiceCommonTypeConvertUpdater.h"
#include "cma/send/voice/VoiceElementParam16ConvertUpdater.h"
#include "cma/send/voice/VoiceElementParam8ConvertUpdater.h"
#include "cma/send/voice/VoiceInsertionEffectConvertUpdater.h"

#include <memory>

namespace CMA_vst_rack_qx {

class VoiceParameterModel;

// Turns changes of the parts' voice models into the instrument's parameter changes (at the
// normal or drum voice address, introduced by the part-set control in the multi state) and
// tone-generator commands for the voice's part. It owns the specification interfaces and the eleven
// converters; subscribe() hands each converter its blocks of one voice model. The assistant,
// the buffers and the assistant's bridge are not owned and must outlive it; the converters must
// be unsubscribed from every voice model before it is destroyed.
class VoiceParameterUpdater {
public:
    using NameSpec = CommonNameSysExSpecIFaceTableForVoiceMode<20, sysExNormalVoiceNameTable,
                                                               sysExDrumVoiceNameTable>;
    using CommonSpec = CommonParamsSysExSpecIFaceTableForVoiceMode<
        unsigned char, 93, sysExNormalVoiceCommonParam8Table, sysExDrumVoiceCommonParam8Table,
        sysExSpecVoiceCommonParam8Table>;
    using Audition8Spec = CommonParamsSysExSpecIFaceTableForVoiceMode<
        unsigned char, 2, sysExNormalVoiceAuditionParam8Table, sysExDrumVoiceAuditionParam8Table,
        sysExSpecVoiceAuditionParam8Table>;
    using Audition16Spec = CommonParamsSysExSpecIFaceTableForVoiceMode<
        unsigned short, 1, sysExNormalVoiceAuditionParam16Table, sysExDrumVoiceAuditionParam16Table,
        sysExSpecVoiceAuditionParam16Table>;
    using Element8Spec = ElementParamsSysExSpecIFaceTableForVoiceMode<
        unsigned char, 136, sysExNormalVoiceElementParam8Table, sysExDrumVoiceElementParam8Table,
        sysExSpecVoiceElementParam8Table>;
    using Element16Spec = ElementParamsSysExSpecIFaceTableForVoiceMode<
        unsigned short, 1, sysExNormalVoiceElementParam16Table, sysExDrumVoiceElementParam16Table,
        sysExSpecVoiceElementParam16Table>;
    using Ins8Spec = CommonParamsSysExSpecIFaceTableForVoiceMode<
        unsigned char, 1, sysExNormalVoiceInsParam8Table, sysExDrumVoiceInsParam8Table,
        sysExSpecInsParam8Table>;
    using InsLSpec = InsLParamsSysExSpecIFaceTableForVoiceMode<
        unsigned short, 21, sysExNormalVoiceInsLParam16Table, sysExDrumVoiceInsLParam16Table,
        sysExSpecInsLParam16Table>;
    using InsASpec = InsParamsSysExSpecIFaceTableForVoiceMode<
        unsigned short, 21, sysExNormalVoiceInsAParam16Table, sysExDrumVoiceInsAParam16Table,
        sysExSpecMultiInsAParam16Table>;
    using InsBSpec = InsParamsSysExSpecIFaceTableForVoiceMode<
        unsigned short, 21, sysExNormalVoiceInsBParam16Table, sysExDrumVoiceInsBParam16Table,
        sysExSpecMultiInsBParam16Table>;

    // voiceBuffer: the send tools' voice tone-generator buffer; sysExBuffer: the assistant's
    // message buffer.
    VoiceParameterUpdater(Assistant* assistant, TGInterfaceBuffer* voiceBuffer,
                          SysExMessageBuffer* sysExBuffer);
    ~VoiceParameterUpdater();
    VoiceParameterUpdater(const VoiceParameterUpdater&) = delete;
    VoiceParameterUpdater& operator=(const VoiceParameterUpdater&) = delete;

    // Subscribes every converter to its blocks of voice for all indices, without an initial
    // update: name, type, common, insertion 8-bit, L, A and B, audition 8- and 16-bit, then the
    // 8- and 16-bit blocks of every element. unsubscribe() removes them again.
    void subscribe(VoiceParameterModel& voice);
    void unsubscribe(VoiceParameterModel& voice);

    VoiceCommonNameConvertUpdater& nameConverter() { return *name_; }
    VoiceCommonTypeConvertUpdater& typeConverter() { return *type_; }
    VoiceCommonParam8ConvertUpdater& commonConverter() { return *common_; }
    VoiceAuditionParam8ConvertUpdater& audition8Converter() { return *audition8_; }
    VoiceAuditionParam16ConvertUpdater& audition16Converter() { return *audition16_; }
    VoiceElementParam8ConvertUpdater& element8Converter() { return *element8_; }
    VoiceElementParam16ConvertUpdater& element16Converter() { return *element16_; }
    EffectInsertionParam8ConvertUpdater& insertion8Converter() { return *insertion8_; }
    EffectInsertionLParam16ConvertUpdater& insertionLConverter() { return *insertionL_; }
    EffectInsertionAParam16ConvertUpdater& insertionAConverter() { return *insertionA_; }
    EffectInsertionBParam16ConvertUpdater& insertionBConverter() { return *insertionB_; }

private:
    NameSpec nameSpec_;
    CommonSpec commonSpec_;
    Audition8Spec audition8Spec_;
    Audition16Spec audition16Spec_;
    Element8Spec element8Spec_;
    Element16Spec element16Spec_;
    Ins8Spec ins8Spec_;
    InsLSpec insLSpec_;
    InsASpec insASpec_;
    InsBSpec insBSpec_;

    std::unique_ptr<VoiceCommonNameConvertUpdater> name_;
    std::unique_ptr<VoiceCommonTypeConvertUpdater> type_;
    std::unique_ptr<VoiceCommonParam8ConvertUpdater> common_;
    std::unique_ptr<VoiceAuditionParam8ConvertUpdater> audition8_;
    std::unique_ptr<VoiceAuditionParam16ConvertUpdater> audition16_;
    std::unique_ptr<VoiceElementParam8ConvertUpdater> element8_;
    std::unique_ptr<VoiceElementParam16ConvertUpdater> element16_;
    std::unique_ptr<EffectInsertionParam8ConvertUpdater> insertion8_;
    std::unique_ptr<EffectInsertionLParam16ConvertUpdater> insertionL_;
    std::unique_ptr<EffectInsertionAParam16ConvertUpdater> insertionA_;
    std::unique_ptr<EffectInsertionBParam16ConvertUpdater> insertionB_;
};

} // namespace CMA_vst_rack_qx
