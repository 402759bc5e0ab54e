/*
 * Passes data between the host and the editor's bridge object. notify stores or drops the bridge
 * pointer, which process, getState, setState and getLatencySamples each load once per call, so
 * that their null check and their calls see the same pointer. Host notes and parameter values go
 * to the bridge inside process; editor notes arrive through writeMidi, wait in midiOut_ and leave
 * with a later process call.
 */
#include "vst/plugin/component/VstJ5v.h"

#include "vst/plugin/component/ComponentLatency.h"
#include "vst/plugin/component/ConnectionMessages.h"
#include "vst/plugin/component/HostNotes.h"
#include "vst/plugin/component/OutputBusNames.h"
#include "vst/plugin/component/VstJ5vComponentState.h"
#include "vst/plugin/module/PluginClasses.h"

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

constexpr int kOutputBuses = 8;

// A message without an id matches nothing; strcmp must not be given null.
bool isMessage(IMessage* message, const char* id) {
    const char* own = message->getMessageID();
    return own && std::strcmp(own, id) == 0;
}

} // namespace

VstJ5v::VstJ5v() = default;

VstJ5v::~VstJ5v() {
    // The bridge must not call writeMidi on a component the host has released.
    disconnectBridge();
    midiOut_.clear();
}

tresult VstJ5v::initialize(FUnknown* context) {
    const tresult result = AudioEffect::initialize(context);
    if (result != kResultOk)
        return result;
    // Counts from 1 because the number becomes part of the bus name.
    for (int n = 1; n <= kOutputBuses; ++n)
        addAudioOutput(OutputBusNames::name(PluginClasses::kComponentName, n), SpeakerArr::kStereo);
    addEventInput(u"Midi In", 16);
    addEventOutput(u"Midi Out", 16);
    setControllerClass(PluginClasses::kControllerClass);
    return kResultOk;
}

tresult VstJ5v::setActive(TBool state) {
    // Gates writeMidi only: notes already queued stay there until process takes them or the queue
    // is emptied.
    active_ = state != 0;
    return AudioEffect::setActive(state);
}

tresult VstJ5v::setupProcessing(ProcessSetup& setup) {
    {
        // The inner block ends the lock before the base class is called. getLatencySamples reads
        // the rate under the same lock.
        FGuard guard(sampleRateLock_);
        sampleRate_ = setup.sampleRate;
    }
    return AudioEffect::setupProcessing(setup);
}

tresult VstJ5v::process(ProcessData& data) {
    // Hosts process in place and never clear: outputs left alone would play back the input.
    silenceOutputs(data);
    if (VstIEditorConnect* bridge = bridge_.load()) {
        if (IParameterChanges* changes = data.inputParameterChanges) {
            const int32 queues = changes->getParameterCount();
            for (int32 i = 0; i < queues; ++i) {
                IParamValueQueue* queue = changes->getParameterData(i);
                if (!queue)
                    continue;
                int32 offset = 0;
                ParamValue value = 0;
                // Only the newest value matters to the editor: of 3 points, index 2 is asked for.
                // An empty queue asks for index -1, and nothing is forwarded unless getPoint
                // answers kResultOk.
                if (queue->getPoint(queue->getPointCount() - 1, offset, value) == kResultOk)
                    bridge->setVSTValue(queue->getParameterId(), value);
            }
        }
        if (IEventList* events = data.inputEvents) {
            const int32 count = events->getEventCount();
            for (int32 i = 0; i < count; ++i) {
                Event event{};
                if (events->getEvent(i, event) != kResultOk)
                    continue;
                // Events that are not notes convert to nothing and are skipped.
                if (auto bytes = HostNotes::toMidi(event))
                    bridge->sendNoteData(bytes->data(), 3);
            }
        }
    }
    // Runs without a bridge too. When the host passes no output list, the notes stay queued for a
    // later block.
    if (IEventList* out = data.outputEvents) {
        Event event{};
        while (midiOut_.pop(event))
            out->addEvent(event);
    }
    return kResultOk;
}

uint32 VstJ5v::getLatencySamples() {
    VstIEditorConnect* bridge = bridge_.load();
    // unicodeHost_ is false until the controller's message sets it, so the latency is 0 up to
    // then.
    if (!bridge || !unicodeHost_)
        return 0;
    // Asked before the lock is taken, so that the bridge call does not run under sampleRateLock_.
    const int connectType = bridge->getConnectType();
    FGuard guard(sampleRateLock_);
    return ComponentLatency::samples(true, connectType, sampleRate_);
}

tresult VstJ5v::getState(IBStream* state) {
    VstIEditorConnect* bridge = bridge_.load();
    if (!bridge || !state)
        return kResultFalse;
    const std::vector<char>* saved = bridge->getSaveData();
    // A null pointer from the bridge counts as empty data, not as a failure.
    const std::vector<char> data = saved ? *saved : std::vector<char>{};
    return VstJ5vComponentState::write(*state, data) ? kResultOk : kResultFalse;
}

tresult VstJ5v::setState(IBStream* state) {
    VstIEditorConnect* bridge = bridge_.load();
    if (!bridge)
        return kResultOk;
    // Decided before anything is read, because the standalone host's stream holds a path where
    // other hosts' streams hold a record. A null stream is accepted here but refused for the
    // record.
    if (bridge->getVSTHostType() == VSTHostType::kHostTypeStandalone) {
        if (!state)
            return kResultOk;
        const std::vector<char16_t> path = VstJ5vComponentState::readStandalonePath(*state);
        if (path.empty())
            return kResultOk;
        // The bridge reports success as 0.
        return bridge->loadEditorFileFromPath(path.data()) == 0 ? kResultOk : kResultFalse;
    }
    if (!state)
        return kResultFalse;
    auto read = VstJ5vComponentState::read(*state);
    switch (read.outcome) {
    case VstJ5vComponentState::Outcome::Loaded:
        // read.data dies when setState returns, so the pointer is good only during this call.
        bridge->setLoadData(read.data.data(), static_cast<unsigned>(read.data.size()));
        return kResultOk;
    case VstJ5vComponentState::Outcome::OtherVersion:
        return kResultOk;
    case VstJ5vComponentState::Outcome::Refused:
        return kResultFalse;
    }
    // The switch covers each Outcome; this return serves only a value outside the enum.
    return kResultFalse;
}

tresult VstJ5v::notify(IMessage* message) {
    if (!message)
        return kResultOk;
    IAttributeList* attributes = message->getAttributes();
    if (isMessage(message, ConnectionMessages::kConnect)) {
        connectBridge(attributes);
    } else if (isMessage(message, ConnectionMessages::kDisconnect)) {
        disconnectBridge();
    } else if (isMessage(message, ConnectionMessages::kUnicodeHost)) {
        int64 unicode = 0;
        // A missing or unreadable attribute leaves the earlier flag as it was.
        if (attributes &&
            attributes->getInt(ConnectionMessages::kUnicodeHostBinary, unicode) == kResultOk)
            unicodeHost_ = unicode != 0;
    }
    return kResultOk;
}

void VstJ5v::writeMidi(const void* data, int length) {
    if (!active_)
        return;
    if (auto event = HostNotes::fromMidi(data, length))
        midiOut_.push(*event);
}

void VstJ5v::connectBridge(IAttributeList* attributes) {
    const void* bytes = nullptr;
    uint32 size = 0;
    if (!attributes ||
        attributes->getBinary(ConnectionMessages::kConnectBinary, bytes, size) != kResultOk)
        return;
    // The pointer passed through the host: it is used only when it names a connect object of
    // this module's controllers that is still alive.
    VstIEditorConnect* previous = bridge_.load();
    VstIEditorConnect* bridge = ConnectTable::take(bytes, size, this);
    if (!bridge)
        return;
    // On a move to another connect object the old one first forgets this component. Connecting the
    // same object again skips this step.
    if (previous && previous != bridge)
        previous->setVstEffectInterface(nullptr);
    // Stored before the bridge learns of this component, so a call back out of
    // setVstEffectInterface already finds bridge_ set.
    bridge_ = bridge;
    bridge->setVstEffectInterface(this);
    bridge->setStartMode(false);
}

// exchange reads and clears the pointer in one step, so a repeated call, such as the destructor's
// after a disconnect message, finds null and tells the bridge nothing.
void VstJ5v::disconnectBridge() {
    ConnectTable::release(this);
    if (VstIEditorConnect* bridge = bridge_.exchange(nullptr))
        bridge->setVstEffectInterface(nullptr);
}

// The connect object is going away, so the pointer is dropped without the setVstEffectInterface
// call that disconnectBridge makes.
void VstJ5v::connectObjectGone() {
    bridge_ = nullptr;
}
