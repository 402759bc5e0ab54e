#pragma once

#include "platform/vst3/base/FLock.h"
#include "platform/vst3/plugin/AudioEffect.h"
#include "vst/plugin/VstIEditorConnect.h"
#include "vst/plugin/component/ConnectTable.h"
#include "vst/plugin/component/MidiOutQueue.h"

#include <atomic>

// The plug-in's audio component: eight stereo outputs and an event bus each way, no parameters
// of its own. It makes no sound; host automation and notes go to the editor through the bridge
// the controller names in its connection message, and the editor's notes come back as output
// events. Its state is the editor's, kept in the host's project.
class VstJ5v : public Steinberg::Vst::AudioEffect,
               public VstIEffectInterface,
               private ConnectTable::Holder {
public:
    VstJ5v();
    ~VstJ5v() override;

    Steinberg::tresult initialize(Steinberg::FUnknown* context) override;
    Steinberg::tresult setActive(Steinberg::TBool state) override;
    Steinberg::tresult setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
    // Zeroes every output and flags it silent; forwards the last point of each parameter queue
    // and each note to the bridge, and drains the editor's notes into the output events.
    Steinberg::tresult process(Steinberg::Vst::ProcessData& data) override;
    // Only a unicode host is told of the connection's delay.
    Steinberg::uint32 getLatencySamples() override;
    // kResultFalse without a bridge: a project saved before the connection keeps no state.
    Steinberg::tresult getState(Steinberg::IBStream* state) override;
    Steinberg::tresult setState(Steinberg::IBStream* state) override;
    // The controller's connection messages; always kResultOk.
    Steinberg::tresult notify(Steinberg::Vst::IMessage* message) override;

    // Queues an editor note for the host while active; anything but a note is dropped.
    void writeMidi(const void* data, int length) override;

    VstIEditorConnect* bridge() const { return bridge_.load(); }

private:
    void connectObjectGone() override;
    void connectBridge(Steinberg::Vst::IAttributeList* attributes);
    void disconnectBridge();

    // Written on the host's main thread, read on the audio thread and the editor's threads.
    std::atomic<VstIEditorConnect*> bridge_{nullptr};
    std::atomic<bool> unicodeHost_{false};
    std::atomic<bool> active_{false};
    MidiOutQueue midiOut_;
    Steinberg::FLock sampleRateLock_{"SampleRateFlag"};
    double sampleRate_ = 44100.0;
};
