// What the controller answers the host about its units, ports and routing, and the bridge about
// values and the host.
#include "vst/plugin/controller/VstJ5vController.h"

#include "vst/plugin/hostid/HostIdentification.h"
#include "vst/plugin/params/EditorParameter.h"
#include "vst/plugin/params/HostUnits.h"
#include "vst/plugin/presets/PresetFolder.h"
#include "vst/plugin/presets/VstJ5vPresetCreater.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;

int32 VstJ5vController::getUnitCount() {
    return HostUnits::kCount;
}

tresult VstJ5vController::getUnitInfo(int32 unitIndex, UnitInfo& info) {
    return HostUnits::getUnitInfo(unitIndex, info);
}

tresult VstJ5vController::getProgramListInfo(int32, ProgramListInfo&) {
    return kResultOk;
}
tresult VstJ5vController::getProgramName(ProgramListID, int32, String128) {
    return kResultOk;
}
tresult VstJ5vController::getProgramInfo(ProgramListID, int32, FIDString, String128) {
    return kResultOk;
}
tresult VstJ5vController::hasProgramPitchNames(ProgramListID, int32) {
    return kResultOk;
}
tresult VstJ5vController::getProgramPitchName(ProgramListID, int32, int16, String128) {
    return kResultOk;
}
tresult VstJ5vController::selectUnit(UnitID) {
    return kResultOk;
}
tresult VstJ5vController::getUnitByBus(MediaType, BusDirection, int32, int32, UnitID&) {
    return kResultOk;
}
tresult VstJ5vController::setUnitProgramData(int32, int32, IBStream*) {
    return kResultOk;
}

tresult VstJ5vController::hostReadyForSetPortConnections() {
    runPortSteps();
    return kResultOk;
}

void VstJ5vController::runPortSteps() {
    if (portStepsRun_ || !bridge_)
        return;
    portStepsRun_ = true;
    hostPorts_.allMidiInputRemove("Port4", [this](const char* pattern, const char* text) {
        return bridge_->regularExpComparison(pattern, text);
    });
    if (bridge_->getInstanceCount() == 1)
        hostPorts_.enableAudioPorts(
            [this](const char* name) { return bridge_->isMyAudioPort(name); });
    bridge_->reflectionMidiAudioPortPreferences(!initialStartFileLoad_);
    hostReady_ = true;
    bridge_->startAutoSync(initialStartFileLoad_);
    changeLatencyTrigger();
}

void VstJ5vController::update(FUnknown* changed, int32 message) {
    mixerWatch_.update(changed, message);
}

tresult VstJ5vController::getReturnGain(float& gain) {
    gain = static_cast<float>(std::sqrt(2.0));
    return kResultOk;
}

// The lists are the controller's own and stay valid until the next call. A host without a port
// registry (every host on this platform so far) has no ports to list: the lists are empty, never
// null, since the editor takes a null list for "no plug-in connection" and then restores nothing
// of a project's document.
const std::vector<VSTiAudioPort::AudioPortInfo>* VstJ5vController::getAudioPortList() {
    hostPorts_.audioPortList(audioPorts_);
    return &audioPorts_;
}
void VstJ5vController::setAudioPortList(const char** identifiers) {
    hostPorts_.setAudioPortList(identifiers);
}
const std::vector<VSTiMidiPort::MidiOutPortInfo>* VstJ5vController::getMidiOutPortList() {
    hostPorts_.midiOutPortList(midiOutPorts_);
    return &midiOutPorts_;
}
void VstJ5vController::setMidiOutPort(const char* identifier) {
    hostPorts_.setMidiOutPort(identifier);
}
void VstJ5vController::editorPartSyncMidiCh(unsigned channel) {
    mixerWatch_.editorPartSyncMidiCh(channel);
}
void VstJ5vController::storeUserBank(VoiceBank::Bank bank, int index) {
    // The voice the editor stored into a user bank also becomes a preset the host lists.
    if (bridge_)
        VstJ5vPresetCreater(bridge_).setVoiceDataInfo(bank, index, VstJ5vPresetCreater::kUserBanks,
                                                      PresetFolder::kUserFolder);
}
bool VstJ5vController::isConnectAudioPort() {
    return !hostPorts_.heldIds().empty();
}
bool VstJ5vController::isHostReadyForSetPort() {
    return hostReady_;
}

void VstJ5vController::setInitialStartFileLoad(bool flag) {
    initialStartFileLoad_ = flag;
}

void VstJ5vController::setVSTManageParameter(unsigned paramId, int value) {
    if (EditorParameter* parameter = getParameter(paramId))
        parameter->setEditorParameter(value);
}

bool VstJ5vController::isSetVSTValue(unsigned paramId, double normalized, int& value) {
    value = 0;
    EditorParameter* parameter = getParameter(paramId);
    if (!parameter)
        return false;
    const auto taken = parameter->takeHostValue(normalized);
    if (!taken)
        return false;
    value = *taken;
    return true;
}

void VstJ5vController::changeLatencyTrigger() {
    if (getComponentHandler())
        restartComponent(kLatencyChanged);
}

bool VstJ5vController::isConnectAudioPortHost() {
    return HostIdentification::isConnectAudioPortHost(base_.getHostContext());
}
