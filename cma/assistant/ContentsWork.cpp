/*
 * Carries the effects of content loads into the live models, and model changes back to the content
 * service. init supplies the collaborators and subscribes two updaters: one turns a trigger write
 * into execPowerOnMode, the other passes on the current multi number. The load hooks either hand
 * over to a reflect or reload job or write parameter values again so that they are sent out. A
 * factory load joins both paths, resetting parameters and then running execPowerOnMode. Until init
 * has supplied what a hook needs, that hook skips the work concerned.
 */
#include "cma/assistant/ContentsWork.h"

#include "cma/assistant/GeneralStateManagementTool.h"
#include "cma/jobs/ModelValues.h"
#include "cma/jobs/system/SystemReflect.h"
#include "cma/jobs/system/UserWaveformReload.h"
#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

#include "syssrv/modelsrv/ModelConstants.h"

namespace CMA_vst_rack_qx {

namespace {

using ModelSrv_vst_rack_qx::ModelPartIndex_All;

// Position of the power-on mode in the system node's 8-bit block; the constants below are the
// values compared with it.
constexpr unsigned int powerOnModeIndex = 23;
constexpr unsigned char powerOnMulti = 0;
constexpr unsigned char powerOnUserVoice = 1;
constexpr unsigned char powerOnPresetVoice = 2;
// The bank rows the voice power-on modes start with: the first user bank, the first preset bank,
// the GM bank.
constexpr unsigned int userBankRow = 8;
constexpr unsigned int presetBankRow = 0;
constexpr unsigned int gmBankRow = 11;
constexpr unsigned int arpeggioAssignTypes = 5;
// Lowest number treated as a user arpeggio: 8191 is left alone after a load, 8192 is sent again.
constexpr unsigned short firstUserArpeggio = 8192;
constexpr unsigned char storeDone = 1;

// initial() takes no index, so the parameter has to be selected with setCurrentIndex before its
// initial value is read.
template <typename T> void setInitial(ModelParams<T>& block, unsigned int index) {
    block.setCurrentIndex(index);
    block.set(block.initial(), index, false);
}

} // namespace

void ContentsWork::PowerOnModeProsecutor::update(ModelSrv_vst_rack_qx::ModelPart*,
                                                 const unsigned char&, unsigned int index) {
    // The subscription covers every index of the utility block, so other parameters are filtered
    // out here. The written value is not looked at: any write to the trigger counts.
    if (index == ADD::Utility_PowerOnModeTrigger) {
        work_.execPowerOnMode(false);
    }
}

void ContentsWork::CurrentMultiNumberSetter::update(ModelSrv_vst_rack_qx::ModelPart*,
                                                    const unsigned char& value,
                                                    unsigned int index) {
    // states_ is tested because init can accept a model set, and so subscribe this updater, while
    // no state tool has been given.
    if (index == ADD::Multi_CurrentNumber && work_.states_ != nullptr &&
        work_.states_->isStateMulti()) {
        work_.setCurrentMultiNumber(ContSrv_vst_rack_qx::ContType_MultiTemplate, value);
    }
}

ContentsWork::ContentsWork(EvtSrv_vst_rack_qx::EventPortManager* manager, const char* portName)
    : Work(manager, portName) {}

ContentsWork::~ContentsWork() {
    // A set models_ means that init made both subscriptions, so both are undone. The model set
    // must still be alive at this point.
    if (models_ != nullptr) {
        models_->additional()->utility.param8.unsubscribe(&powerOnMode_, false);
        unsubscribeCurrentMultiNumber();
    }
}

void ContentsWork::subscribeCurrentMultiNumber() {
    models_->additional()->multi.param8.subscribe(&currentMultiNumber_, false, ModelPartIndex_All);
}

void ContentsWork::unsubscribeCurrentMultiNumber() {
    models_->additional()->multi.param8.unsubscribe(&currentMultiNumber_, false);
}

// May be called more than once: a null argument leaves its slot open for a later call, and a
// filled slot is not replaced.
void ContentsWork::init(JobReceiver* systemReflect, GeneralStateManagementTool* states,
                        CoreModel* models, JobReceiver* userWaveformReload) {
    if (systemReflect_ == nullptr) {
        systemReflect_ = systemReflect;
    }
    if (states_ == nullptr) {
        states_ = states;
    }
    if (userWaveformReload_ == nullptr) {
        userWaveformReload_ = userWaveformReload;
    }
    // Accepting the set only with an additional model lets the destructor and postLoadSystem use
    // additional() without a check. As this branch succeeds once, the updaters are subscribed
    // once.
    if (models_ == nullptr && models != nullptr && models->additional() != nullptr) {
        models_ = models;
        models_->additional()->utility.param8.subscribe(&powerOnMode_, false, ModelPartIndex_All);
        subscribeCurrentMultiNumber();
    }
}

void ContentsWork::execPowerOnMode(bool fromLoad) {
    SystemParameterModel* system = models_ != nullptr ? models_->system() : nullptr;
    AdditionalParameterModel* additional = models_ != nullptr ? models_->additional() : nullptr;
    if (system == nullptr || additional == nullptr || states_ == nullptr) {
        return;
    }
    const unsigned char mode = valueOf(system->system().param8, powerOnModeIndex);
    if (mode == powerOnMulti) {
        if (!states_->isStateMulti()) {
            states_->changeStateMultiToManager(false);
        } else if (fromLoad) {
            // The number is written back unchanged, so the writes are forced to take effect. With
            // current multi 5, the current, program and MIDI out numbers all become 5.
            ModelParams<unsigned char>& multi = additional->multi.param8;
            const unsigned char current = valueOf(multi, ADD::Multi_CurrentNumber);
            multi.set(current, ADD::Multi_CurrentNumber, true);
            multi.set(current, ADD::Multi_ProgramNumber, true);
            multi.set(current, ADD::Multi_MidiOutNumber, true);
        }
        return;
    }
    // Mode 1 takes row 8 and mode 2 row 0; any other value left here, such as 3, falls to row 11.
    const unsigned int row = mode == powerOnUserVoice     ? userBankRow
                             : mode == powerOnPresetVoice ? presetBankRow
                                                          : gmBankRow;
    const unsigned char msb = MultiParameterModel::voiceBankSelTable[row][0];
    const unsigned char lsb = MultiParameterModel::voiceBankSelTable[row][1];
    if (!states_->isStateVoice()) {
        // The voice the next voice state starts with.
        ModelParams<unsigned char>& voice = additional->voice.param8;
        // Bank and program have to be in place before the state change below is requested, since
        // the voice state starts from them.
        voice.set(msb, ADD::Voice_BankSelectMsb, false);
        voice.set(lsb, ADD::Voice_BankSelectLsb, false);
        voice.set(0, ADD::Voice_ProgramNumber, false);
        states_->changeStateVoiceToManager(false);
        return;
    }
    MultiParameterModel* multi = models_->multi();
    MultiParameterModel::PartNode* part = multi != nullptr ? multi->part(0) : nullptr;
    // A trigger write while already in the voice state changes nothing; only a load selects the
    // voice again.
    if (fromLoad && part != nullptr) {
        // Indices 0, 1 and 2 are bank MSB, bank LSB and program. Only the program is forced, and
        // it comes last, when the new bank is already set.
        part->voice.set(msb, 0, false);
        part->voice.set(lsb, 1, false);
        part->voice.set(0, 2, true);
    }
}

void ContentsWork::postLoadSystem(const char* path, ContSrv_vst_rack_qx::_LoadSystemType type) {
    if (auto* reflect = dynamic_cast<SystemReflect*>(systemReflect_)) {
        reflect->reflectSystemContents(path);
    }
    // Every load type gets the reflect above; the resets below are for a factory load only.
    if (models_ == nullptr || type != ContSrv_vst_rack_qx::LoadSystemType_Factory) {
        return;
    }
    AdditionalParameterModel* additional = models_->additional();
    // The reset of the current multi is not the content service's to hear.
    unsubscribeCurrentMultiNumber();
    setInitial(additional->multi.param8, ADD::Multi_CurrentNumber);
    subscribeCurrentMultiNumber();
    setInitial(additional->demo.param8, 0);
    // Runs through Master inclusive, so the bypass enumerators must stay consecutive from Reverb
    // to Master.
    for (unsigned int i = ADD::EfBypass_Reverb; i <= ADD::EfBypass_Master; ++i) {
        setInitial(additional->efSwitch.param8, i);
    }
    // Comes last because it reads the mode from the reflected system settings and the multi number
    // just reset, with the current-number updater subscribed again.
    execPowerOnMode(true);
}

void ContentsWork::postLoadWaveform() {
    if (auto* reload = dynamic_cast<UserWaveformReload*>(userWaveformReload_)) {
        reload->reload();
    }
}

void ContentsWork::postLoadArpeggio() {
    ArpeggioParameterModel* arpeggio = models_ != nullptr ? models_->arpeggio() : nullptr;
    if (arpeggio == nullptr || states_ == nullptr) {
        return;
    }
    // Voice state uses one part, multi and demo use all; in any other state parts stays 0 and
    // nothing is sent.
    unsigned int parts = 0;
    if (states_->isStateVoice()) {
        parts = 1;
    } else if (states_->isStateMulti() || states_->isStateDemo()) {
        parts = ArpeggioParameterModel::PartSum;
    }
    for (unsigned int p = 0; p < parts; ++p) {
        ModelParams<unsigned short>& types = arpeggio->part(p)->param16;
        for (unsigned int i = 0; i < arpeggioAssignTypes; ++i) {
            const unsigned short value = valueOf(types, i);
            if (value >= firstUserArpeggio) {
                // The number is the same but the arpeggio behind it may have been reloaded, hence
                // the forced write of an unchanged value.
                types.set(value, i, true);
            }
        }
    }
}

void ContentsWork::postCopyVoiceInMultiStore() {
    AdditionalParameterModel* additional = models_ != nullptr ? models_->additional() : nullptr;
    if (additional == nullptr) {
        return;
    }
    // Each store reports the same value 1, so the write is forced to make a repeated store count
    // as well.
    additional->dialogResult.param8.set(storeDone, ADD::DialogResult_Execute, true);
    additional->flush(0);
}

} // namespace CMA_vst_rack_qx
