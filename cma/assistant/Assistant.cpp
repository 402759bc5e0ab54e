#include "cma/assistant/Assistant.h"

#include "cma/assistant/ContentsWork.h"
#include "cma/assistant/ModelSetAccess.h"
#include "cma/assistant/PhysycalControllerBase.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobTools.h"
#include "cma/jobs/multi/MultiReflect.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/send/additional/AdditionalParameterUpdater.h"
#include "cma/send/arpeggio/ArpeggioParameterUpdater.h"
#include "cma/send/multi/MultiParameterUpdater.h"
#include "cma/send/system/SystemParameterUpdater.h"
#include "cma/send/voice/VoiceParameterUpdater.h"
#include "cma/send/wave/WaveParameterUpdater.h"
#include "cma/sysex/SysExConstants.h"

#include "contsrv/clients/Work.h"
#include "contsrv/content/ContentNames.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstring>

namespace CMA_vst_rack_qx {

const char* const CmaEventPortName = "Port_CoreModelandAssistant";
const char* const CmaToMmsEventPortName = "Port_CmaToMms";

namespace {

// Byte positions of the maker's messages: F0 43 (kind | device) 7F (03 or 0B) address... F7.
constexpr unsigned int KindByte = 2;
constexpr unsigned int ModelHighByte = 3;
constexpr unsigned int ModelByte = 4;
constexpr unsigned int AddressByte = 5;
constexpr unsigned char ModelBothForms = 0x0B; // 03 and 0B, once bit 3 is set
constexpr unsigned char KindEditorChange = 0x40;

// Change origins the console gives received messages.
constexpr unsigned int GroupId_ReceivedAsEdit = 12;
constexpr unsigned int GroupId_ReceivedWhileOff = 27;
constexpr unsigned int GroupId_ReceivedEditorChange = 18;

constexpr unsigned int MasterVolumeIndex = 0;
constexpr unsigned int MasterVolumeCompared = 5; // leading bytes of the pattern
constexpr unsigned int MasterVolumeMsbByte = 6;
constexpr unsigned int IdentityDeviceByte = 2;

// Pushes an origin for the life of a scope, so every way out pops it.
class OriginScope {
public:
    OriginScope(GroupIdManagementTool& tool, unsigned int id) : tool_(tool) { tool_.setup(id); }
    ~OriginScope() { tool_.returns(); }
    OriginScope(const OriginScope&) = delete;
    OriginScope& operator=(const OriginScope&) = delete;

private:
    GroupIdManagementTool& tool_;
};

bool isMasterVolume(unsigned int length, const unsigned char* bytes) {
    return length == sizeof SYSEX_ADDRESS_MASTER_VOLUME &&
           std::memcmp(bytes, SYSEX_ADDRESS_MASTER_VOLUME, MasterVolumeCompared) == 0 &&
           bytes[length - 1] == kSysExEnd;
}

bool isIdentityRequest(unsigned int length, const unsigned char* bytes) {
    if (length != sizeof SYSEX_ADDRESS_IDENTITY_REQUEST) {
        return false;
    }
    for (unsigned int i = 0; i < length; ++i) {
        const unsigned char byte = i == IdentityDeviceByte ? bytes[i] & 0xF0 : bytes[i];
        if (byte != SYSEX_ADDRESS_IDENTITY_REQUEST[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

Assistant::Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
                     std::unique_ptr<CoreModelServer> models,
                     ModelParams<unsigned char>* systemParam8, unsigned int voicePartCount,
                     StmcSrv_vst_rack_qx::StateMachine* machine, SendMessageBridge* bridge,
                     bool ownsBridge, std::span<const JobRegistration> jobs)
    : EventPort(manager), models_(std::move(models)),
      generalState_(manager, machine, StmcSrv_vst_rack_qx::StateTyp_GeneralMain), actionState_(0),
      midiCtrl_(voicePartCount, 0),
      deviceId_(models_ ? &models_->system()->system().param8 : systemParam8),
      coreModel_(models_.get()), bridge_(bridge), ownsBridge_(ownsBridge),
      sendTools_(bridge, &actionState_, &midiCtrl_, &deviceId_),
      sysExBuffer_(sysExHeaderFormatBulkDump, 128) {
    if (models_) {
        contentsWork_ = std::make_unique<ContentsWork>(manager, ContSrv_vst_rack_qx::cmsName);
        work_ = contentsWork_.get();
        sysExHolder_ = std::make_unique<SystemExclusiveHolder>(&generalState_);
    }
    makePublic(CmaEventPortName);
    jobTools_ = std::make_unique<JobTools>(coreModel_, &sendTools_, &generalState_, &actionState_,
                                           &groupId_, &midiCtrl_, work_, manager);
    jobs_.build(jobs, jobTools_.get());
}

Assistant::Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager, const CoreModelSpec& spec,
                     SendMessageBridge* bridge, StmcSrv_vst_rack_qx::StateMachine* machine,
                     bool ownsBridge, std::span<const JobRegistration> jobs)
    : Assistant(manager, std::make_unique<CoreModelServer>(manager, spec), nullptr,
                spec.voiceSpec.partSum, machine, bridge, ownsBridge, jobs) {
    initUpdaters();
    // The correction and change updaters follow the transmitting ones on every block.
    connectJobs();
    deviceId_.watchBegins();
    contentsWork_->init(job(EvtTyp_ReflectOfSystem), &generalState_, models_.get(),
                        job(EvtTyp_UserWaveformReload));
    subscribePartBankSelects();
}

JobReceiver* Assistant::job(unsigned int eventType) const {
    std::vector<JobReceiver*> found;
    return jobs_.find(eventType, found) ? found.front() : nullptr;
}

void Assistant::connectJobs() {
    for (unsigned int eventType :
         {EvtTyp_ReflectOfMulti, EvtTyp_ReflectOfMultiCommonBlock, EvtTyp_ReflectOfMultiPartBlock,
          EvtTyp_ReflectOfDemoCommonBlock, EvtTyp_ReflectOfDemoPartBlock}) {
        if (auto* reflect = dynamic_cast<MultiReflect*>(job(eventType))) {
            reflect->initConvertUpdater(&multiUpdater_->partVoiceConverter());
        }
    }
    models_->initParameterCorrect(&groupId_);
    if (JobReceiver* voice = job(EvtTyp_ReflectOfVoice)) {
        models_->initProgramChange(*voice, &generalState_);
    }
    if (JobReceiver* waveform = job(EvtTyp_ReflectOfWaveform)) {
        models_->initWaveSelectChange(*waveform);
        models_->initWaveNumberChange(*waveform);
    }
}

Assistant::Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
                     ModelParams<unsigned char>* systemParam8, unsigned int voicePartCount,
                     StmcSrv_vst_rack_qx::StateMachine* machine, SendMessageBridge* bridge,
                     std::span<const JobRegistration> jobs)
    : Assistant(manager, nullptr, systemParam8, voicePartCount, machine, bridge, false, jobs) {
    deviceId_.watchBegins();
}

Assistant::~Assistant() {
    unsubscribePartBankSelects();
    // The content client goes before the jobs its hooks call, so that no notification of the
    // content server reaches a job that is gone.
    if (contentsWork_) {
        work_ = nullptr;
        jobTools_->setWork(nullptr);
        contentsWork_.reset();
    }
    clearControllers();
    deleteUpdaters();
    // The bulk list's jobs belong to the bulk-dump library; only the list is emptied.
    jobs_.clear();
    jobTools_.reset();
    makeLocal();
    if (ownsBridge_) {
        delete bridge_;
        bridge_ = nullptr;
    }
}

void Assistant::initUpdaters() {
    if (coreModel_ == nullptr || multiUpdater_) {
        return;
    }
    TGInterfaceBuffer* common = &sendTools_.commonTgiBuffer();
    TGInterfaceBuffer* voice = &sendTools_.voiceTgiBuffer();
    TGInterfaceBuffer* wave = &sendTools_.waveformTgiBuffer();
    multiUpdater_ = std::make_unique<MultiParameterUpdater>(this, common, voice, &sysExBuffer_);
    voiceUpdater_ = std::make_unique<VoiceParameterUpdater>(this, voice, &sysExBuffer_);
    waveUpdater_ = std::make_unique<WaveParameterUpdater>(this, wave, &sysExBuffer_);
    arpeggioUpdater_ = std::make_unique<ArpeggioParameterUpdater>(this, common, &sysExBuffer_);
    systemUpdater_ =
        std::make_unique<SystemParameterUpdater>(this, common, &sysExBuffer_, &sendTools_);
    additionalUpdater_ =
        std::make_unique<AdditionalParameterUpdater>(this, common, &sysExBuffer_, &sendTools_);

    // The subscriptions stay with this set, whatever is attached later.
    updatedModels_ = coreModel_;
    multiUpdater_->subscribeTo(*updatedModels_->multi());
    const unsigned int voices = updatedModels_->voice()->getPartSum();
    for (unsigned int part = 0; part < voices; ++part) {
        voiceUpdater_->subscribe(*updatedModels_->voice(part));
    }
    waveUpdater_->subscribe(*updatedModels_->waveform());
    arpeggioUpdater_->subscribe(*updatedModels_->arpeggio());
    systemUpdater_->subscribe(*updatedModels_->system());
    additionalUpdater_->subscribe(*updatedModels_->additional());
}

void Assistant::deleteUpdaters() {
    if (!multiUpdater_) {
        return;
    }
    additionalUpdater_->unsubscribe();
    systemUpdater_->unsubscribe(*updatedModels_->system());
    arpeggioUpdater_->unsubscribe();
    waveUpdater_->unsubscribe();
    const unsigned int voices = updatedModels_->voice()->getPartSum();
    for (unsigned int part = 0; part < voices; ++part) {
        voiceUpdater_->unsubscribe(*updatedModels_->voice(part));
    }
    multiUpdater_->unsubscribeFrom(*updatedModels_->multi());
    updatedModels_ = nullptr;
    additionalUpdater_.reset();
    systemUpdater_.reset();
    arpeggioUpdater_.reset();
    waveUpdater_.reset();
    voiceUpdater_.reset();
    multiUpdater_.reset();
}

void Assistant::subscribePartBankSelects() {
    MultiParameterModel* multi = coreModel_ != nullptr ? coreModel_->multi() : nullptr;
    if (multi == nullptr || bankSelectMulti_ != nullptr) {
        return;
    }
    for (unsigned int channel = 0; channel < MidiChannelCount; ++channel) {
        if (MultiParameterModel::PartNode* part = multi->part(channel)) {
            part->voice.subscribe(&partBankSelect_[channel], false,
                                  ModelSrv_vst_rack_qx::ModelPartIndex_All);
        }
    }
    bankSelectMulti_ = multi;
}

void Assistant::unsubscribePartBankSelects() {
    MultiParameterModel* multi = bankSelectMulti_;
    if (multi == nullptr) {
        return;
    }
    for (unsigned int channel = 0; channel < MidiChannelCount; ++channel) {
        if (MultiParameterModel::PartNode* part = multi->part(channel)) {
            part->voice.unsubscribe(&partBankSelect_[channel], false);
        }
    }
    bankSelectMulti_ = nullptr;
}

unsigned int Assistant::receiveConnection(const char* client,
                                          EvtSrv_vst_rack_qx::MemoryHolder* data) {
    const unsigned int result = EventPort::receiveConnection(client, data);
    if (mmsPort_ == nullptr && client != nullptr &&
        std::strcmp(client, CmaToMmsEventPortName) == 0) {
        mmsPort_ = this;
        mmsClientPortIndex_ = getClientPortIndex(client);
        if (models_) {
            models_->initMmsEventPort(mmsPort_, mmsClientPortIndex_);
        }
        jobTools_->initMmsEventPort(mmsPort_, mmsClientPortIndex_);
    }
    return result;
}

void Assistant::setCoreModel(CoreModel* model) {
    coreModel_ = model;
    jobTools_->setCoreModel(model);
}

void Assistant::setWork(ContSrv_vst_rack_qx::Work* work) {
    work_ = work;
    jobTools_->setWork(work);
}

void Assistant::clearControllers() {
    for (ControllerMap* map : {&arpeggioControllers_, &generalControllers_, &footSwitchControllers_,
                               &footControllers_}) {
        map->clear();
    }
}

unsigned int Assistant::receiveSystemExclusive(unsigned int length, const unsigned char* bytes,
                                               unsigned int groupId, unsigned char /*source*/) {
    if (bytes == nullptr || length < 2 || bytes[0] != kSysExStart) {
        return ReceiveResult_Handled;
    }
    if (bytes[1] != kSysExMaker) {
        receiveSystemExclusiveOtherThanOrvane(length, bytes, groupId, 0);
        return ReceiveResult_Handled;
    }
    if (length <= AddressByte || bytes[ModelHighByte] != kSysExModelHigh ||
        (bytes[ModelByte] | 0x08) != ModelBothForms) {
        return ReceiveResult_Handled;
    }
    if (!deviceId_.check() && groupId != GroupId_ReceivedWhileOff) {
        return ReceiveResult_Handled;
    }
    const bool asEdit = groupId == GroupId_ReceivedAsEdit || groupId == GroupId_ReceivedWhileOff;
    OriginScope received(groupId_, asEdit ? GroupId_UserEdit : groupId);
    const unsigned char* address = bytes + AddressByte;
    const std::size_t rest = length - AddressByte;
    switch (bytes[KindByte] & 0xF0) {
    case kSysExKindParameterChange:
        receiveSysExParameterChange(address, rest);
        break;
    case kSysExKindParameterRequest: {
        OriginScope answer(groupId_, GroupId_RequestAnswer);
        requestSysExParameterChange(address, rest);
        break;
    }
    case KindEditorChange:
        if (groupId == GroupId_ReceivedEditorChange) {
            OriginScope edit(groupId_, GroupId_UserEdit);
            receiveSysExParameterChange(address, rest);
        }
        break;
    default:
        // Bulk dumps and bulk requests are the bulk-dump library's.
        break;
    }
    return ReceiveResult_Handled;
}

unsigned int Assistant::receiveSystemExclusiveOtherThanOrvane(unsigned int length,
                                                              const unsigned char* bytes,
                                                              unsigned int /*groupId*/,
                                                              unsigned char /*source*/) {
    if (bytes == nullptr) {
        return ReceiveResult_Handled;
    }
    if (isMasterVolume(length, bytes)) {
        if (SystemParameterModel* system = systemModelOf(this)) {
            system->system().param8.set(
                static_cast<unsigned char>(bytes[MasterVolumeMsbByte] & 0x7F), MasterVolumeIndex,
                true);
        }
    } else if (isIdentityRequest(length, bytes)) {
        answerIdentityRequest();
    }
    return ReceiveResult_Handled;
}

void Assistant::answerIdentityRequest() {
    unsigned char clavierType = 0;
    if (AdditionalParameterModel* additional = additionalModelOf(this)) {
        additional->system.param8.get(clavierType, ADD::System_ClavierType, false);
    }
    // Without a content-service client the version is unknown; 0 stands for it.
    unsigned char version = 0;
    if (work_ != nullptr) {
        work_->getVersionValue(version);
    }
    sendTools_.sendSysExIdentityReply(clavierType, version);
}

int Assistant::receiveSysExParameterChange(const unsigned char* message, std::size_t length) {
    if (!sysExHolder_) {
        return ReceiveResult_NoHandler;
    }
    return sysExHolder_->receivedParameterChange(this, message, length);
}

int Assistant::requestSysExParameterChange(const unsigned char* message, std::size_t length) {
    if (!sysExHolder_) {
        return ReceiveResult_NoHandler;
    }
    return sysExHolder_->receivedRequest(this, message, length);
}

unsigned char Assistant::getPartSetControl() const {
    return static_cast<unsigned char>(midiCtrl_.getPartSetCtrl());
}

unsigned char Assistant::setPartSetControl(unsigned char part) {
    return static_cast<unsigned char>(midiCtrl_.setPartSetCtrl(part));
}

void Assistant::setPartBankSelectMsb(unsigned char channel, unsigned char msb) {
    partBankSelect_[channelOf(channel)].setMsb(msb);
}

void Assistant::setPartBankSelectLsb(unsigned char channel, unsigned char lsb) {
    partBankSelect_[channelOf(channel)].setLsb(lsb);
}

unsigned char Assistant::getPartBankSelectMsb(unsigned char channel) const {
    return partBankSelect_[channelOf(channel)].getMsb();
}

unsigned char Assistant::getPartBankSelectLsb(unsigned char channel) const {
    return partBankSelect_[channelOf(channel)].getLsb();
}

void Assistant::resetPartBankSelect(unsigned char channel) {
    partBankSelect_[channelOf(channel)].reset();
}

bool Assistant::isEffectivePartBankSelect(unsigned char channel) const {
    return partBankSelect_[channelOf(channel)].isEffective();
}

BankSelectManagementTool* Assistant::getPartBankSelectTools(unsigned char channel) {
    return &partBankSelect_[channelOf(channel)];
}

BankSelectManagementTool* Assistant::getSysExBankSelectTools(unsigned char channel) {
    return &sysExBankSelect_[channelOf(channel)];
}

RegisterdParameterManagementTool* Assistant::getRegisterdParameterTool(unsigned char channel) {
    return &registeredParameter_[channelOf(channel)];
}

unsigned int Assistant::ownerIdFromGroupId(unsigned int groupId) {
    switch (groupId) {
    case 25:
    case 26:
    case 27:
    case 28:
        return 0;
    case 4:
        return 1;
    case 1:
    case 2:
        return 2;
    case 11:
    case 12:
    case 17:
    case 18:
        return 3;
    default:
        return 8;
    }
}

unsigned int Assistant::getTgiMidiCommand(unsigned int groupId) {
    return tgMidiInterfaceCommand | ownerIdFromGroupId(groupId);
}

} // namespace CMA_vst_rack_qx
