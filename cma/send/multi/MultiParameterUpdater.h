#pragma once

#include "cma/send/CommonParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/CommonParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/send/EffectParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/PartParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/multi/AudioPartParam8SysExSpecIFaceTableForMultiMode.h"
#include "cma/send/multi/CommonNameSysExSpecIFaceTableForPerfMode.h"
#include "cma/send/multi/MasterEffectParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/send/multi/MultiAudioInputPartParam8ConvertUpdater.h"
#include "cma/send/multi/MultiCommonConvertUpdaters.h"
#include "cma/send/multi/MultiEffectConvertUpdaters.h"
#include "cma/send/multi/MultiPartEqParam8ConvertUpdater.h"
#include "cma/send/multi/MultiPartParam8ConvertUpdater.h"
#include "cma/send/multi/MultiPartVoiceConvertUpdater.h"
#include "cma/send/multi/PartEqParamsSysExSpecIFaceTableForAllMode.h"
#include "cma/send/multi/PartParam8SysExSpecIFaceTableForMultiMode.h"

#include <memory>

namespace CMA_vst_rack_qx {

class MultiParameterModel;

// Turns changes of the multi model into the instrument's parameter changes and tone-generator
// commands: it holds one spec interface per block and owns one converter per block. The
// converters are reached by the accessors (to subscribe them in the order the system needs),
// or subscribed to a whole multi at once with subscribeTo. The assistant must outlive the
// updater, and a multi it is subscribed to must be unsubscribed before either ends.
class MultiParameterUpdater {
public:
    using NameSpec = CommonNameSysExSpecIFaceTableForPerfMode<20, sysExMultiNameTable>;
    using CommonSpec =
        CommonParamsSysExSpecIFaceTableForMultiMode<unsigned char, 41, sysExMultiCommonParam8Table,
                                                    sysExSpecMultiCommonParam8Table>;
    using Reverb8Spec = CommonParamsSysExSpecIFaceTableForAllMode<
        unsigned char, 2, sysExMultiEffectReverbParam8Table,
        sysExNormalVoiceEffectReverbParam8Table, sysExDrumVoiceEffectReverbParam8Table,
        sysExSpecEffectReverbParam8Table>;
    using Reverb16Spec = EffectParamsSysExSpecIFaceTableForAllMode<
        unsigned short, 21, sysExMultiEffectReverbParam16Table,
        sysExNormalVoiceEffectReverbParam16Table, sysExDrumVoiceEffectReverbParam16Table,
        sysExSpecEffectReverbParam16Table>;
    using Chorus8Spec = CommonParamsSysExSpecIFaceTableForAllMode<
        unsigned char, 3, sysExMultiEffectChorusParam8Table,
        sysExNormalVoiceEffectChorusParam8Table, sysExDrumVoiceEffectChorusParam8Table,
        sysExSpecEffectChorusParam8Table>;
    using Chorus16Spec = EffectParamsSysExSpecIFaceTableForAllMode<
        unsigned short, 21, sysExMultiEffectChorusParam16Table,
        sysExNormalVoiceEffectChorusParam16Table, sysExDrumVoiceEffectChorusParam16Table,
        sysExSpecEffectChorusParam16Table>;
    // In the voice state the multi's insertion blocks are the system's, whatever the voice type.
    using InsASpec =
        EffectParamsSysExSpecIFaceTableForAllMode<unsigned short, 21, sysExMultiInsAParam16Table,
                                                  sysExADInsAParam16Table, sysExADInsAParam16Table,
                                                  sysExSpecADInsAParam16Table>;
    using InsBSpec =
        EffectParamsSysExSpecIFaceTableForAllMode<unsigned short, 21, sysExMultiInsBParam16Table,
                                                  sysExADInsBParam16Table, sysExADInsBParam16Table,
                                                  sysExSpecADInsBParam16Table>;
    using MasterEqSpec = CommonParamsSysExSpecIFaceTableForMultiMode<
        unsigned char, 18, sysExMultiMasterEqParam8Table, sysExSpecMasterEqParam8Table>;
    using MasterEffect8Spec = CommonParamsSysExSpecIFaceTableForMultiMode<
        unsigned char, 1, sysExMultiMasterEffectParam8Table, sysExSpecMasterEffectParam8Table>;
    using MasterEffect16Spec = MasterEffectParamsSysExSpecIFaceTableForMultiMode<
        unsigned short, 21, sysExMultiMasterEffectParam16Table, sysExSpecMasterEffectParam16Table>;
    using PartVoiceSpec =
        PartParamsSysExSpecIFaceTableForAllMode<unsigned char, 3, sysExMultiPartVoiceTable,
                                                sysExVoicePartVoiceTable, sysExVoicePartVoiceTable,
                                                sysExSpecMultiPartVoiceTable>;
    using PartEqSpec = PartEqParamsSysExSpecIFaceTableForAllMode<
        unsigned char, 7, sysExMultiPartEqParam8Table, sysExNormalVoicePartEqParam8Table,
        sysExDrumVoicePartEqParam8Table, sysExSpecMultiPartEqParam8Table>;
    using PartSpec = PartParam8SysExSpecIFaceTableForMultiMode;
    using AudioPartSpec = AudioPartParam8SysExSpecIFaceTableForMultiMode<
        unsigned char, 8, sysExMultiAudioPartParam8Table, sysExVoiceAudioPartParam8Table,
        sysExSpecMultiAudioPartParam8Table>;

    // common is the send tools' common tone-generator buffer, which every converter writes;
    // voice is kept for the assistant's uniform construction and not used; sysExBuffer is the
    // assistant's message buffer. None is owned.
    MultiParameterUpdater(Assistant* assistant, TGInterfaceBuffer* common, TGInterfaceBuffer* voice,
                          SysExMessageBuffer* sysExBuffer);
    ~MultiParameterUpdater();
    MultiParameterUpdater(const MultiParameterUpdater&) = delete;
    MultiParameterUpdater& operator=(const MultiParameterUpdater&) = delete;

    // Subscribes every converter to its blocks of multi for all indices, without an initial
    // update: name, common, reverb, chorus, insertion A and B, master EQ and master effect, then
    // per part its voice, EQ and part block, then every audio-input part. unsubscribeFrom undoes
    // it (the converters are kept).
    void subscribeTo(MultiParameterModel& multi);
    void unsubscribeFrom(MultiParameterModel& multi);

    MultiCommonNameConvertUpdater& nameConverter() { return *name_; }
    MultiCommonParam8ConvertUpdater& commonConverter() { return *common_; }
    EffectReverbParam8ConvertUpdater& reverb8Converter() { return *reverb8_; }
    EffectReverbParam16ConvertUpdater& reverb16Converter() { return *reverb16_; }
    EffectChorusParam8ConvertUpdater& chorus8Converter() { return *chorus8_; }
    EffectChorusParam16ConvertUpdater& chorus16Converter() { return *chorus16_; }
    MultiAdInsAParam16ConvertUpdater& insertionAConverter() { return *insA_; }
    MultiAdInsBParam16ConvertUpdater& insertionBConverter() { return *insB_; }
    MasterEqParam8ConvertUpdater& masterEqConverter() { return *masterEq_; }
    MasterEffectParam8ConvertUpdater& masterEffect8Converter() { return *masterEffect8_; }
    MultiMasterEffectParam16ConvertUpdater& masterEffect16Converter() { return *masterEffect16_; }
    MultiPartVoiceConvertUpdater& partVoiceConverter() { return *partVoice_; }
    MultiPartEqParam8ConvertUpdater& partEqConverter() { return *partEq_; }
    MultiPartParam8ConvertUpdater& partConverter() { return *part_; }
    MultiAudioInputPartParam8ConvertUpdater& audioInputPartConverter() { return *audioPart_; }

private:
    template <typename Visit> void forEachSubscription(MultiParameterModel& multi, Visit visit);

    NameSpec nameSpec_;
    CommonSpec commonSpec_;
    Reverb8Spec reverb8Spec_;
    Reverb16Spec reverb16Spec_;
    Chorus8Spec chorus8Spec_;
    Chorus16Spec chorus16Spec_;
    InsASpec insASpec_;
    InsBSpec insBSpec_;
    MasterEqSpec masterEqSpec_;
    MasterEffect8Spec masterEffect8Spec_;
    MasterEffect16Spec masterEffect16Spec_;
    PartVoiceSpec partVoiceSpec_;
    PartEqSpec partEqSpec_;
    PartSpec partSpec_;
    AudioPartSpec audioPartSpec_;

    std::unique_ptr<MultiCommonNameConvertUpdater> name_;
    std::unique_ptr<MultiCommonParam8ConvertUpdater> common_;
    std::unique_ptr<EffectReverbParam8ConvertUpdater> reverb8_;
    std::unique_ptr<EffectReverbParam16ConvertUpdater> reverb16_;
    std::unique_ptr<EffectChorusParam8ConvertUpdater> chorus8_;
    std::unique_ptr<EffectChorusParam16ConvertUpdater> chorus16_;
    std::unique_ptr<MultiAdInsAParam16ConvertUpdater> insA_;
    std::unique_ptr<MultiAdInsBParam16ConvertUpdater> insB_;
    std::unique_ptr<MasterEqParam8ConvertUpdater> masterEq_;
    std::unique_ptr<MasterEffectParam8ConvertUpdater> masterEffect8_;
    std::unique_ptr<MultiMasterEffectParam16ConvertUpdater> masterEffect16_;
    std::unique_ptr<MultiPartVoiceConvertUpdater> partVoice_;
    std::unique_ptr<MultiPartEqParam8ConvertUpdater> partEq_;
    std::unique_ptr<MultiPartParam8ConvertUpdater> part_;
    std::unique_ptr<MultiAudioInputPartParam8ConvertUpdater> audioPart_;
};

} // namespace CMA_vst_rack_qx
