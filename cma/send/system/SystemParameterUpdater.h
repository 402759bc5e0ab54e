#pragma once

#include "cma/send/MIDIMeassageSpecInterface.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/addresses/SystemSysExTables.h"
#include "cma/send/system/MicroTuningNameSysExSpecIFaceTable.h"
#include "cma/send/system/QuickSetupNameSysExSpecIFaceTable.h"
#include "cma/send/system/SystemAudioInputPartSyeExSpecinterfaceTable.h"
#include "cma/send/system/SystemEffectSyeExSpecinterfaceTable.h"
#include "cma/send/system/SystemMasterSyeExSpecinterfaceTable.h"
#include "cma/send/system/SystemMicroTuningSyeExSpecinterfaceTable.h"
#include "cma/send/system/SystemParam16SysExSpecInterfaceTable.h"
#include "cma/send/system/SystemParam8ExSpecinterfaceTable.h"
#include "cma/send/system/SystemQuickSetupSyeExSpecinterfaceTable.h"

#include <memory>

namespace CMA_vst_rack_qx {

class Assistant;
class MicroTuningNameConvertUpdater;
class QuickSetupNameConvertUpdater;
class SendMessageTools;
class SysExMessageBuffer;
class SystemAudioInputPartParam8ConvertUpdater;
class SystemMasterEffectParam16ConvertUpdater;
class SystemMasterEffectParam8ConvertUpdater;
class SystemMasterEqParam8ConvertUpdater;
class SystemMicroTuningParam8ConvertUpdater;
class SystemParam16ConvertUpdater;
class SystemParam8ConvertUpdater;
class SystemParameterModel;
class SystemQuickSetupParam8ConvertUpdater;
class SystemSeqSetupParam8ConvertUpdater;
class TGInterfaceBuffer;

// Turns changes of the system settings into the instrument's parameter changes and
// tone-generator commands: the global settings and master tune, the master EQ and master effect
// of the voice state, the audio-input parts, the micro tunings and quick setups with their names,
// and the sequencer setup. It owns one spec interface and one converter per kind of block; the
// converters reach the instrument through the assistant's bridge, write their parameter changes
// into sysExBuffer and their tone-generator entries into commonBuffer, and mark the additional
// model's utility "Mode Edit". None of the pointers is owned; all must outlive the updater, and
// assistant must not be null.
class SystemParameterUpdater {
public:
    using SystemParam8Spec =
        SystemParam8ExSpecinterfaceTable<unsigned char, 48, sysExSystemParam8Table,
                                         sysExSpecSystemParam8Table>;
    using SystemParam16Spec =
        SystemParam16SysExSpecInterfaceTable<unsigned short, 1, sysExSystemParam16Table,
                                             sysExSpecSystemParam16Table>;
    // The master EQ reports 41 parameters; only its 18 listed ones have addresses.
    using MasterEqSpec =
        SystemMasterSyeExSpecinterfaceTable<unsigned char, 41, sysExVoiceMasterEqParam8Table,
                                            sysExSpecMasterEqParam8Table>;
    using MasterEffectParam8Spec =
        SystemMasterSyeExSpecinterfaceTable<unsigned char, 1, sysExVoiceMasterEffectParam8Table,
                                            sysExSpecMasterEffectParam8Table>;
    using MasterEffectParam16Spec =
        SystemEffectSyeExSpecinterfaceTable<unsigned short, 21, sysExVoiceMasterEffectParam16Table,
                                            sysExSpecMasterEffectParam16Table>;
    using AudioInputPartSpec = SystemAudioInputPartSyeExSpecinterfaceTable<
        unsigned char, 8, sysExVoiceAudioPartParam8Table, sysExSpecMultiAudioPartParam8Table>;
    using MicroTuningSpec = SystemMicroTuningSyeExSpecinterfaceTable<
        unsigned char, 12, sysExSystemMicroTuningParam8Table, sysExSpecMicroTuningParam8Table>;
    using MicroTuningNameSpec = MicroTuningNameSysExSpecIFaceTable<20, sysExMicroTuningNameTable>;
    using QuickSetupNameSpec = QuickSetupNameSysExSpecIFaceTable<8, sysExQuickSetupNameTable>;
    using QuickSetupSpec =
        SystemQuickSetupSyeExSpecinterfaceTable<unsigned char, 4, sysExSystemQuickSetupParam8Table,
                                                sysExSpecQuickSetupParam8Table>;
    using SeqSetupSpec = MIDIMeassageSpecInterface<unsigned char, 2, sysExSystemSeqSetupParam8Table,
                                                   sysExSpecSeqSetupParam8Table>;

    // Builds the converters; sendTools carries the sostenuto release of the global settings.
    SystemParameterUpdater(Assistant* assistant, TGInterfaceBuffer* commonBuffer,
                           SysExMessageBuffer* sysExBuffer, SendMessageTools* sendTools);
    ~SystemParameterUpdater();
    SystemParameterUpdater(const SystemParameterUpdater&) = delete;
    SystemParameterUpdater& operator=(const SystemParameterUpdater&) = delete;

    // Subscribes every converter to its blocks of model, for all indices and without an initial
    // update: the global settings, the master EQ, the master effect block and its switch, the
    // second audio-input part only (the first is the multi's to send), every micro tuning's and
    // quick setup's name and settings, and the sequencer setup. A converter must be the first
    // subscriber of its blocks, since requests are answered by the first one.
    void subscribe(SystemParameterModel& model);
    // Undoes subscribe() for the same model.
    void unsubscribe(SystemParameterModel& model);

    MicroTuningNameConvertUpdater& microTuningNameConverter() { return *microTuningName_; }
    QuickSetupNameConvertUpdater& quickSetupNameConverter() { return *quickSetupName_; }
    SystemParam8ConvertUpdater& param8Converter() { return *param8_; }
    SystemParam16ConvertUpdater& param16Converter() { return *param16_; }
    SystemMasterEqParam8ConvertUpdater& masterEqConverter() { return *masterEq_; }
    SystemMasterEffectParam8ConvertUpdater& masterEffectParam8Converter() {
        return *masterEffectParam8_;
    }
    SystemMasterEffectParam16ConvertUpdater& masterEffectParam16Converter() {
        return *masterEffectParam16_;
    }
    SystemAudioInputPartParam8ConvertUpdater& audioInputPartConverter() { return *audioInputPart_; }
    SystemMicroTuningParam8ConvertUpdater& microTuningConverter() { return *microTuning_; }
    SystemQuickSetupParam8ConvertUpdater& quickSetupConverter() { return *quickSetup_; }
    SystemSeqSetupParam8ConvertUpdater& seqSetupConverter() { return *seqSetup_; }

    // The audio-input part whose changes this updater sends.
    static constexpr unsigned int kSentAudioInputPart = 1;

private:
    SystemParam8Spec param8Spec_;
    SystemParam16Spec param16Spec_;
    MasterEqSpec masterEqSpec_;
    MasterEffectParam8Spec masterEffectParam8Spec_;
    MasterEffectParam16Spec masterEffectParam16Spec_;
    AudioInputPartSpec audioInputPartSpec_;
    MicroTuningSpec microTuningSpec_;
    MicroTuningNameSpec microTuningNameSpec_;
    QuickSetupNameSpec quickSetupNameSpec_;
    QuickSetupSpec quickSetupSpec_;
    SeqSetupSpec seqSetupSpec_;

    std::unique_ptr<MicroTuningNameConvertUpdater> microTuningName_;
    std::unique_ptr<QuickSetupNameConvertUpdater> quickSetupName_;
    std::unique_ptr<SystemParam8ConvertUpdater> param8_;
    std::unique_ptr<SystemParam16ConvertUpdater> param16_;
    std::unique_ptr<SystemMasterEqParam8ConvertUpdater> masterEq_;
    std::unique_ptr<SystemMasterEffectParam8ConvertUpdater> masterEffectParam8_;
    std::unique_ptr<SystemMasterEffectParam16ConvertUpdater> masterEffectParam16_;
    std::unique_ptr<SystemAudioInputPartParam8ConvertUpdater> audioInputPart_;
    std::unique_ptr<SystemMicroTuningParam8ConvertUpdater> microTuning_;
    std::unique_ptr<SystemQuickSetupParam8ConvertUpdater> quickSetup_;
    std::unique_ptr<SystemSeqSetupParam8ConvertUpdater> seqSetup_;
};

} // namespace CMA_vst_rack_qx
