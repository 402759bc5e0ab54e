#pragma once

#include "platform/vst3/abi/IUnitInfo.h"
#include "platform/vst3/abi/IUpdateHandler.h"
#include "platform/vst3/extensions/IExternalEffectUsingSKI.h"
#include "platform/vst3/plugin/EditController.h"
#include "platform/vst3/plugin/RunLoopTimer.h"
#include "vst/plugin/VstIEditorConnect.h"
#include "vst/plugin/controller/BridgeLibrary.h"
#include "vst/plugin/controller/GuiEventQueue.h"
#include "vst/plugin/routing/HostPorts.h"
#include "vst/plugin/routing/MixerWatch.h"

#include <map>
#include <memory>
#include <thread>
#include <vector>

class EditorParameter;

// The plug-in's edit controller and the owner of the editor: it loads the bridge library in
// initialize (the component never does), tells the bridge about itself and the host, makes the
// host parameters with their observers, names its connect object to the audio component, and
// relays the editor's edits to the host: at once in a unicode host, otherwise through a queue
// its 50 ms run-loop timer drains (or at once from the host's user-interface thread while the
// host has offered no run loop, which a headless host never does).
class VstJ5vController
    : public Steinberg::FObjectExtends<Steinberg::Vst::EditController, Steinberg::Vst::IUnitInfo,
                                       Steinberg::Vst::IExternalEffectUsingSKI,
                                       Steinberg::IDependent>,
      public VstIControllerInterface {
public:
    VstJ5vController();
    ~VstJ5vController() override;

    // kResultFalse when the bridge library cannot be had; nothing more is then set up.
    Steinberg::tresult initialize(Steinberg::FUnknown* context) override;
    Steinberg::tresult terminate() override;
    Steinberg::tresult setComponentState(Steinberg::IBStream* state) override;
    Steinberg::tresult getState(Steinberg::IBStream* state) override;
    // A preset's controller-state chunk: a voice preset selects its voice, a user-bank preset
    // writes its voice into the bank; anything else, or a damaged chunk, changes nothing.
    Steinberg::tresult setState(Steinberg::IBStream* state) override;
    Steinberg::tresult setComponentHandler(Steinberg::Vst::IComponentHandler* handler) override;
    // A new view of the editor for "editor", null for any other name.
    Steinberg::IPlugView* createView(Steinberg::FIDString name) override;
    // Sends the component the connect object, then whether the host is a unicode host.
    Steinberg::tresult connect(Steinberg::Vst::IConnectionPoint* other) override;
    Steinberg::tresult disconnect(Steinberg::Vst::IConnectionPoint* other) override;

    // IUnitInfo: the seventeen units, no program lists.
    Steinberg::int32 getUnitCount() override;
    Steinberg::tresult getUnitInfo(Steinberg::int32 unitIndex,
                                   Steinberg::Vst::UnitInfo& info) override;
    Steinberg::int32 getProgramListCount() override { return 0; }
    Steinberg::tresult getProgramListInfo(Steinberg::int32,
                                          Steinberg::Vst::ProgramListInfo&) override;
    Steinberg::tresult getProgramName(Steinberg::Vst::ProgramListID, Steinberg::int32,
                                      Steinberg::String128) override;
    Steinberg::tresult getProgramInfo(Steinberg::Vst::ProgramListID, Steinberg::int32,
                                      Steinberg::FIDString, Steinberg::String128) override;
    Steinberg::tresult hasProgramPitchNames(Steinberg::Vst::ProgramListID,
                                            Steinberg::int32) override;
    Steinberg::tresult getProgramPitchName(Steinberg::Vst::ProgramListID, Steinberg::int32,
                                           Steinberg::int16, Steinberg::String128) override;
    Steinberg::Vst::UnitID getSelectedUnit() override { return 0; }
    Steinberg::tresult selectUnit(Steinberg::Vst::UnitID) override;
    Steinberg::tresult getUnitByBus(Steinberg::Vst::MediaType, Steinberg::Vst::BusDirection,
                                    Steinberg::int32, Steinberg::int32,
                                    Steinberg::Vst::UnitID&) override;
    Steinberg::tresult setUnitProgramData(Steinberg::int32, Steinberg::int32,
                                          Steinberg::IBStream*) override;

    // IExternalEffectUsingSKI. The port steps run once, whether the host calls this or the
    // controller does at its connection (hosts of this platform never call it).
    Steinberg::tresult hostReadyForSetPortConnections() override;
    Steinberg::tresult getReturnGain(float& gain) override;

    // VstIControllerInterface, called by the bridge.
    const std::vector<VSTiAudioPort::AudioPortInfo>* getAudioPortList() override;
    void setAudioPortList(const char** identifiers) override;
    const std::vector<VSTiMidiPort::MidiOutPortInfo>* getMidiOutPortList() override;
    void setMidiOutPort(const char* identifier) override;
    void editorPartSyncMidiCh(unsigned channel) override;
    void storeUserBank(VoiceBank::Bank bank, int index) override;
    void setVSTManageParameter(unsigned paramId, int value) override;
    void setInitialStartFileLoad(bool flag) override;
    bool isConnectAudioPort() override;
    bool isSetVSTValue(unsigned paramId, double normalized, int& value) override;
    void changeLatencyTrigger() override;
    bool isConnectAudioPortHost() override;
    bool isHostReadyForSetPort() override;

    // IDependent: the host mixer's selection and the watched track's values changed.
    void update(Steinberg::FUnknown* changed, Steinberg::int32 message) override;

    // The host type the bridge is told.
    VSTHostType::HostType getVSTHostType();
    // The timer's work: observers' time-outs, then the queued edits.
    void notificationEvent();
    // Linux hosts offer their run loop at different points (the context at initialize, the
    // component handler, the view's frame; Ardour only from the view's attach on): each of them
    // is asked here until one answers, and the timer starts on it.
    void offerRunLoop(Steinberg::FUnknown* source);
    // An editor window exists: its Qt events run from the host's run loop where nothing else
    // runs them (the bridge decides).
    void startEditorEvents();
    EditorParameter* getParameter(Steinberg::Vst::ParamID id) const;
    VstIEditorConnect* bridge() const { return bridge_; }

private:
    static void editorValueChange(void* user, unsigned id, int value);
    static void editorEditFlagChange(void* user, unsigned id, int value);
    static void editorBeginEditCallBack(void* user, unsigned id);
    static void editorEndEditCallBack(void* user, unsigned id);

    void createParameters();
    void startTimer(Steinberg::FUnknown* runLoopSource);
    void runEditorEvents();
    void notificationGuiEvent(GuiEventQueue::GuiEvent kind, Steinberg::Vst::ParamID id,
                              double value);
    void performGuiEvent(GuiEventQueue::GuiEvent kind, Steinberg::Vst::ParamID id, double value);
    void drainGuiEvents();
    Steinberg::tresult sendConnectMessage(const char* id, const char* attribute);
    void runPortSteps();

    std::unique_ptr<BridgeLibrary> library_;
    VstIEditorConnect* bridge_ = nullptr;
    std::vector<VstIObserver*> observers_;
    std::map<Steinberg::Vst::ParamID, EditorParameter*> parametersById_;
    GuiEventQueue guiEvents_;
    Steinberg::IPtr<Steinberg::RunLoopTimer> timer_;
    Steinberg::IPtr<Steinberg::IRunLoop> runLoop_;
    Steinberg::IPtr<Steinberg::RunLoopTimer> editorEvents_;
    std::thread::id uiThread_;
    bool unicodeHost_ = false;
    bool connecting_ = false;
    bool initialStartFileLoad_ = false;
    std::vector<VSTiAudioPort::AudioPortInfo> audioPorts_;
    std::vector<VSTiMidiPort::MidiOutPortInfo> midiOutPorts_;
    HostPorts hostPorts_;
    MixerWatch mixerWatch_;
    bool portStepsRun_ = false;
    bool hostReady_ = false;
};
