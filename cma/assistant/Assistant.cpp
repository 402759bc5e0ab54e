/*
 * Builds, wires and tears down the model assistant, and gives access to its per-channel state.
 * Both public constructors delegate to a private one that creates what they share; the form with
 * its own model set then adds updaters, job connections, controllers and subscriptions. Changes in
 * the models reach the send side through the updater sets, which share one message buffer and the
 * send tools' buffers. Teardown detaches subscribers while the models they watch still exist. The
 * assistant also remembers which models it subscribed to, since another set can be attached later.
 */
#include "cma/assistant/Assistant.h"

#include "cma/assistant/ContentsWork.h"
#include "cma/assistant/ModelSetAccess.h"
#include "cma/assistant/ZlmMonitorManagementTool.h"
#include "cma/assistant/controllers/PhysycalControllerBase.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobTools.h"
#include "cma/jobs/multi/MultiReflect.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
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

// These constants have external linkage because the header declares them extern; a namespace-scope
// const would otherwise be private to its source file.
const char* const CmaEventPortName = "Port_CoreModelandAssistant";
const char* const CmaToMmsEventPortName = "Port_CmaToMms";

// The initialisers ask models_, not the models parameter, which has been moved from by then. With
// an own model set the device number comes from its system block and systemParam8 is unused.
// sendTools_ receives addresses of the state tools, so those members must stay declared ahead of
// it.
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
    // The toolbox is given the present value of work_, so the content client has to be created
    // before it; a later change goes through setWork. The jobs in turn are built with the toolbox
    // and need it first.
    jobTools_ = std::make_unique<JobTools>(coreModel_, &sendTools_, &generalState_, &actionState_,
                                           &groupId_, &midiCtrl_, work_, manager);
    jobs_.build(jobs, jobTools_.get());
}

// Delegation completes the shared part, jobs included, before this body runs; the part count of
// the spec becomes the limit of the part-set control.
Assistant::Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager, const CoreModelSpec& spec,
                     SendMessageBridge* bridge, StmcSrv_vst_rack_qx::StateMachine* machine,
                     bool ownsBridge, std::span<const JobRegistration> jobs)
    : Assistant(manager, std::make_unique<CoreModelServer>(manager, spec), nullptr,
                spec.voiceSpec.partSum, machine, bridge, ownsBridge, jobs) {
    // Must run before connectJobs, which dereferences multiUpdater_ to fetch the part voice
    // converter.
    initUpdaters();
    // The correction and change updaters follow the transmitting ones on every block.
    connectJobs();
    deviceId_.watchBegins();
    // Either job may be null here, when no registration answers its event type.
    contentsWork_->init(job(EvtTyp_ReflectOfSystem), &generalState_, models_.get(),
                        job(EvtTyp_UserWaveformReload));
    createControllersAndMonitors();
    subscribePartBankSelects();
}

void Assistant::createControllersAndMonitors() {
    MultiParameterModel* multi = models_->multi();
    SystemParameterModel* system = models_->system();
    AdditionalParameterModel* additional = models_->additional();
    createControllers(
        {system, multi, models_->arpeggio(), additional, models_->voice(0), bridge_, &actionState_},
        {generalControllers_, footControllers_, arpeggioControllers_, footSwitchControllers_});
    for (unsigned int m = 0; m < zlmMonitors_.size(); ++m) {
        // An index without a monitor node leaves its slot null.
        if (AdditionalParameterModel::ZlmNode::MonitorNode* monitor = additional->zlm.monitor(m)) {
            zlmMonitors_[m] = std::make_unique<ZlmMonitorManagementTool>(
                &sendTools_, &generalState_, models_->insUnitTool(), &monitor->param8,
                models_->voice(), &system->master().effect, &multi->masterEffect);
        }
    }
}

// Takes the first receiver found when several answer the event type, and null when none does.
JobReceiver* Assistant::job(unsigned int eventType) const {
    std::vector<JobReceiver*> found;
    return jobs_.find(eventType, found) ? found.front() : nullptr;
}

void Assistant::connectJobs() {
    for (unsigned int eventType :
         {EvtTyp_ReflectOfMulti, EvtTyp_ReflectOfMultiCommonBlock, EvtTyp_ReflectOfMultiPartBlock,
          EvtTyp_ReflectOfDemoCommonBlock, EvtTyp_ReflectOfDemoPartBlock}) {
        // dynamic_cast answers null both for a missing job and for one of another type, so a
        // shorter job list simply leaves that event unconnected.
        if (auto* reflect = dynamic_cast<MultiReflect*>(job(eventType))) {
            reflect->initConvertUpdater(&multiUpdater_->partVoiceConverter());
        }
    }
    models_->initParameterCorrect(&groupId_);
    // Without a voice job the program-change updater is not set up, and without a waveform job
    // neither waveform updater is.
    if (JobReceiver* voice = job(EvtTyp_ReflectOfVoice)) {
        models_->initProgramChange(*voice, &generalState_);
    }
    if (JobReceiver* waveform = job(EvtTyp_ReflectOfWaveform)) {
        models_->initWaveSelectChange(*waveform);
        models_->initWaveNumberChange(*waveform);
    }
}

// Passes a null model set, so no content client, receive tree or updaters come into being;
// watching the device number is the one step added to the shared construction.
Assistant::Assistant(EvtSrv_vst_rack_qx::EventPortManager* manager,
                     ModelParams<unsigned char>* systemParam8, unsigned int voicePartCount,
                     StmcSrv_vst_rack_qx::StateMachine* machine, SendMessageBridge* bridge,
                     std::span<const JobRegistration> jobs)
    : Assistant(manager, nullptr, systemParam8, voicePartCount, machine, bridge, false, jobs) {
    deviceId_.watchBegins();
}

// Runs from the outermost users inwards: subscribers and clients go first, then the jobs, then the
// toolbox the jobs were built with, and the bridge last. The model set is still alive throughout,
// because members are destroyed after this body.
Assistant::~Assistant() {
    unsubscribePartBankSelects();
    // The content client goes before the jobs its hooks call, so that no notification of the
    // content server reaches a job that is gone.
    if (contentsWork_) {
        work_ = nullptr;
        // The toolbox holds a plain pointer to the client, so it is cleared before the client is
        // deleted.
        jobTools_->setWork(nullptr);
        contentsWork_.reset();
    }
    for (std::unique_ptr<ZlmMonitorManagementTool>& monitor : zlmMonitors_) {
        monitor.reset();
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

// multiUpdater_ doubles as the sign that the sets exist, which makes a second call harmless to the
// existing subscriptions. Without a model set nothing is created.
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
    // One voice updater serves the parts of the voice map: with 4 parts it is subscribed 4 times,
    // to parts 0 to 3.
    for (unsigned int part = 0; part < voices; ++part) {
        voiceUpdater_->subscribe(*updatedModels_->voice(part));
    }
    waveUpdater_->subscribe(*updatedModels_->waveform());
    arpeggioUpdater_->subscribe(*updatedModels_->arpeggio());
    systemUpdater_->subscribe(*updatedModels_->system());
    additionalUpdater_->subscribe(*updatedModels_->additional());
}

// Goes through updatedModels_, not coreModel_: after setCoreModel the two can differ, and the
// subscriptions belong to the former. Unsubscribing mirrors the order of subscribing, and it is
// finished before the first updater is deleted. Afterwards initUpdaters can build the sets anew.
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

// Lets the bank-select tool of a channel watch the voice block of the multi part with the same
// number, so channel 3 pairs with part 3. Channels without a part are skipped. bankSelectMulti_
// records the multi used and blocks a second subscription.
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

// Uses the recorded multi, so attaching another model set in between does not misdirect it; a
// repeated call finds null and returns.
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
    // The base class handles the connection first; the client's port index is looked up after
    // that.
    const unsigned int result = EventPort::receiveConnection(client, data);
    // mmsPort_ is set once and so keeps a later client of the same name from replacing the first.
    // The null test must precede strcmp, which may not be given a null pointer.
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

// The toolbox has its own pointer to the model set, so both are changed together; otherwise jobs
// and assistant would work on different sets.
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

unsigned char Assistant::getPartSetControl() const {
    return static_cast<unsigned char>(midiCtrl_.getPartSetCtrl());
}

unsigned char Assistant::setPartSetControl(unsigned char part) {
    return static_cast<unsigned char>(midiCtrl_.setPartSetCtrl(part));
}

// channelOf keeps the low four bits, so the index stays within the 16 tools: channel 17 addresses
// tool 1. The accessors below share this wrapping.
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

// Several origins share one route, so the origin can't be recovered from the result. An id that is
// not listed, 0 or 7 for instance, falls to 8.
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

// The route fills the low bits, which are zero in the base command: group 4 gives 0x01000001,
// group 11 gives 0x01000003 and an unlisted group 0x01000008. No group yields 7, so the result
// never equals the physical controllers' command 0x01000007.
unsigned int Assistant::getTgiMidiCommand(unsigned int groupId) {
    return tgMidiInterfaceCommand | ownerIdFromGroupId(groupId);
}

} // namespace CMA_vst_rack_qx
