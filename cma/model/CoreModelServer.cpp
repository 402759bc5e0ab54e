/*
 * Builds the parameter models, starts them under their names, brings them to their initial state
 * and hands out the insertion units. The updaters that react to these models are not made by the
 * constructor: the init methods fill their slots later, and a slot stays empty until then. The
 * enable methods pass a switch on to one or more updaters. Their groups overlap, so a single
 * updater can be reached through several of them.
 */
#include "cma/model/CoreModelServer.h"

#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/ModelNames.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/rules/AuditionSwCorrectUpdater.h"
#include "cma/model/rules/DemoChangeUpdater.h"
#include "cma/model/rules/MasterEqCorrectUpdater.h"
#include "cma/model/rules/MultiChangeUpdater.h"
#include "cma/model/rules/MultiCommonCorrectUpdater.h"
#include "cma/model/rules/MultiPartCorrectUpdater.h"
#include "cma/model/rules/ProgramChangeUpdater.h"
#include "cma/model/rules/VoiceCommonCorrectUpdater.h"
#include "cma/model/rules/VoiceElementCorrectUpdater.h"
#include "cma/model/rules/VoiceTypeChangeUpdater.h"
#include "cma/model/rules/WaveNumberChangeUpdater.h"
#include "cma/model/rules/WaveSelectChangeUpdater.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/model/wave/WaveParameterModel.h"

#include <string>
#include <vector>

namespace CMA_vst_rack_qx {

namespace {

// Sets the switch of an updater that may not be installed.
template <typename U> void setSwitch(const std::unique_ptr<U>& updater, bool on) {
    if (updater)
        updater->enable(on);
}

std::vector<std::string> voiceModelNames(unsigned int partSum) {
    std::vector<std::string> names;
    for (unsigned int part = 0; part < partSum; ++part)
        names.push_back(voiceParameterModelName(part));
    return names;
}

// A repeated call builds nothing and drops its arguments, so an updater keeps the receiver and
// tools it was first given.
template <typename U, typename... Args> void install(std::unique_ptr<U>& slot, Args&&... args) {
    if (!slot)
        slot = std::make_unique<U>(std::forward<Args>(args)...);
}

} // namespace

CoreModelServer::CoreModelServer(EvtSrv_vst_rack_qx::EventPortManager* manager,
                                 const CoreModelSpec& spec)
    : voiceNames_(voiceModelNames(spec.voiceSpec.partSum)),
      multi_(new MultiParameterModel(manager, spec.multiSpec)),
      voice_(std::make_unique<VoiceParameterModelMap>(manager, spec.voiceSpec, true)),
      waveform_(new WaveParameterModel(manager, spec.waveformSpec)),
      arpeggio_(new ArpeggioParameterModel(manager)),
      system_(new SystemParameterModel(manager, spec.systemSpec)),
      additional_(new AdditionalParameterModel(manager)) {
    // Only this array of pointers is temporary. The pointers lead into the strings of voiceNames_,
    // which live as long as the set, because the ports go on using them after construction.
    std::vector<const char*> voiceNames;
    for (const std::string& name : voiceNames_)
        voiceNames.push_back(name.c_str());

    // The published form lets clients in other processes attach; the local form keeps the
    // names to this process.
    const bool local = spec.localServer;
    auto start = [local](ModelSrv_vst_rack_qx::ModelRoot& root, const char* name) {
        if (local)
            root.startAsLocalServer(name, false);
        else
            root.startAsServer(name, false);
    };
    start(*multi_, multiParameterModelName);
    if (local)
        voice_->startAsLocalServer(voiceNames.data(), false);
    else
        voice_->startAsServer(voiceNames.data(), false);
    start(*waveform_, waveParameterModelName);
    start(*arpeggio_, arpeggioParameterModelName);
    start(*system_, systemParameterModelName);
    start(*additional_, additionalParameterModelName);

    system_->initialize(true);
    // The tool must exist before assignInsertionUnits runs, as that method records in it which
    // part uses which unit.
    insUnitTool_ = std::make_unique<InsertionUnitManagementTool>(
        tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, InsertionUnitSum,
        InsertionUnitFree);
    assignInsertionUnits();
    additional_->initialize(false);
}

// Defined here, where the model and updater types are complete; the header only declares them, and
// the owning pointers need full types to delete their objects.
CoreModelServer::~CoreModelServer() = default;

// Parts are served in ascending order and units are numbered without gaps, since unit advances
// only when one is used. If parts 0, 2 and 3 end up switched on, they get units 0, 1 and 2. When
// more parts ask than there are units, the lower parts win.
void CoreModelServer::assignInsertionUnits() {
    using PartNode = MultiParameterModel::PartNode;
    // Everything goes off first, so that switches left on do not count towards the part block's
    // limit while the initial values are set one by one.
    multi_->insertionSwitchAllOff();
    unsigned int unit = 0;
    for (unsigned int p = 0; p < multi_->partSum; ++p) {
        PartNode* part = multi_->part(p);
        if (part == nullptr)
            continue;
        // initial() takes no index, so the current index has to point at the insertion switch
        // before the call.
        part->param8.setCurrentIndex(PartNode::InsertionSwitchIndex);
        part->param8.set(part->param8.initial(), PartNode::InsertionSwitchIndex, true);
        // The part block refuses a ninth insertion, so the stored switch, not the initial value,
        // says whether the part holds a unit.
        unsigned char on = 0;
        part->param8.get(on, PartNode::InsertionSwitchIndex, false);
        if (on == 1 && unit < insUnitTool_->sum())
            insUnitTool_->use(static_cast<unsigned char>(unit++), p);
    }
}

VoiceParameterModel* CoreModelServer::voice(unsigned int part) {
    return voice_->parts(part);
}

// groupIds reaches only the multi part correction. The audition correction is the one updater
// installed here that none of the enable methods switches.
void CoreModelServer::initParameterCorrect(GroupIdManagementTool* groupIds) {
    install(voiceTypeChange_, *voice_);
    install(voiceCommonCorrect_, *voice_);
    install(voiceElementCorrect_, *voice_);
    install(multiCommonCorrect_, *multi_);
    install(multiPartCorrect_, *multi_, *voice_, groupIds);
    install(masterEqCorrect_, this);
    install(auditionSwCorrect_, this);
}

void CoreModelServer::initMultiChange(JobReceiver& receiver, GeneralStateManagementTool* states) {
    install(multiChange_, *additional_, receiver, states);
}

void CoreModelServer::initDemoChange(JobReceiver& receiver, GeneralStateManagementTool* states) {
    install(demoChange_, *additional_, receiver, states);
}

void CoreModelServer::initProgramChange(JobReceiver& receiver, GeneralStateManagementTool* states) {
    install(programChange_, *multi_, *additional_, receiver, states);
}

void CoreModelServer::initWaveSelectChange(JobReceiver& receiver) {
    install(waveSelectChange_, *voice_, receiver);
}

void CoreModelServer::initWaveNumberChange(JobReceiver& receiver) {
    install(waveNumberChange_, *voice_, receiver);
}

// The port is not kept here, so a call that comes too early has to be repeated once the program
// change updater is installed.
void CoreModelServer::initMmsEventPort(EvtSrv_vst_rack_qx::EventPort* port,
                                       unsigned int clientPort) {
    if (programChange_)
        programChange_->initMmsEventPort(port, clientPort);
}

// The multi common and part corrections are switched along with the multi change, while the master
// EQ correction keeps its state. Both corrections can also be switched on their own through
// enableMultiCommonParamCorrect and enableMultiPartParamCorrect.
void CoreModelServer::enableMultiChange(bool on) {
    setSwitch(multiChange_, on);
    setSwitch(multiCommonCorrect_, on);
    setSwitch(multiPartCorrect_, on);
}

void CoreModelServer::enableDemoChange(bool on) {
    setSwitch(demoChange_, on);
}

// Turning program changes off also turns off the voice common correction. A caller that still
// needs it must switch it on again with enableVoiceCommonParamCorrect.
void CoreModelServer::enableProgramChange(bool on) {
    setSwitch(programChange_, on);
    setSwitch(voiceCommonCorrect_, on);
}

// The two waveform updaters are installed by separate calls, so one may be switched here while the
// slot of the other is still empty.
void CoreModelServer::enableWaveformChange(bool on) {
    setSwitch(waveSelectChange_, on);
    setSwitch(waveNumberChange_, on);
}

void CoreModelServer::enableVoiceTypeChange(bool on) {
    setSwitch(voiceTypeChange_, on);
}

void CoreModelServer::enableMultiCommonParamCorrect(bool on) {
    setSwitch(multiCommonCorrect_, on);
    setSwitch(masterEqCorrect_, on);
}

void CoreModelServer::enableMultiPartParamCorrect(bool on) {
    setSwitch(multiPartCorrect_, on);
}

void CoreModelServer::enableVoiceCommonParamCorrect(bool on) {
    setSwitch(voiceCommonCorrect_, on);
}

void CoreModelServer::enableVoiceElementParamCorrect(bool on) {
    setSwitch(voiceElementCorrect_, on);
}

// The master EQ correction belongs to two groups: passing false here also stops it after
// enableMultiCommonParamCorrect(true) had switched it on.
void CoreModelServer::enableSystemParamCorrect(bool on) {
    setSwitch(masterEqCorrect_, on);
}

} // namespace CMA_vst_rack_qx
