// A plug-in on the layer with one class of each kind, for the tests' host to load as hosts do:
// two stereo outputs and an event bus each way, two parameters, a greeting message from the
// controller to the component once they are connected, a state that shows what the component
// received, and an X11 view.
#include "platform/vst3/abi/IMidiMapping.h"
#include "platform/vst3/abi/ModuleEntry.h"
#include "platform/vst3/base/StreamIO.h"
#include "platform/vst3/plugin/AudioEffect.h"
#include "platform/vst3/plugin/CPluginFactory.h"
#include "platform/vst3/plugin/EditController.h"
#include "platform/vst3/plugin/EditorView.h"
#include "platform/vst3/plugin/ModuleFactory.h"
#include "platform/vst3/tests/module/LayerTestIds.h"

#include <atomic>
#include <cstring>
#include <string_view>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Keeps what reaches it from the controller (greetings, through notify) and from the host (gain
// points, through process), and shows both through getState, so a test can check either path by
// reading one state.
class TestComponent : public AudioEffect {
public:
    tresult initialize(FUnknown* context) override {
        const tresult result = AudioEffect::initialize(context);
        // A failed base initialize is passed on as it is, before any bus is added.
        if (result != kResultOk)
            return result;
        addAudioOutput(u"Out 1", SpeakerArr::kStereo);
        addAudioOutput(u"Out 2", SpeakerArr::kStereo);
        addEventInput(u"Midi In", 16);
        addEventOutput(u"Midi Out", 16);
        // This id must be the one makeFactory registers for the controller; it is how a host gets
        // from this class to its other half.
        setControllerClass(LayerTest::kControllerClass);
        return kResultOk;
    }

    // Messages with another id, without attributes or without the binary attribute give
    // kResultFalse and leave the count as it was; the count rises only once the bytes are in hand.
    tresult notify(IMessage* message) override {
        if (!message || !message->getMessageID() ||
            std::string_view(message->getMessageID()) != LayerTest::kGreetingMessage)
            return kResultFalse;
        const void* data = nullptr;
        uint32 size = 0;
        if (!message->getAttributes() || message->getAttributes()->getBinary(
                                             LayerTest::kGreetingData, data, size) != kResultTrue)
            return kResultFalse;
        ++greetings_;
        const auto* bytes = static_cast<const unsigned char*>(data);
        // The bytes are copied, so the state does not depend on the message after this call.
        lastGreeting_.assign(bytes, bytes + size);
        return kResultOk;
    }

    // The last point of the gain's queue in each block is kept (the outputs stay silent), so
    // a host's state shows what reached process.
    tresult process(ProcessData& data) override {
        silenceOutputs(data);
        IParameterChanges* changes = data.inputParameterChanges;
        // A block without parameter changes counts as zero queues, so the gain keeps its value
        // from an earlier block.
        const int32 queues = changes ? changes->getParameterCount() : 0;
        for (int32 i = 0; i < queues; ++i) {
            IParamValueQueue* queue = changes->getParameterData(i);
            int32 offset = 0;
            ParamValue value = 0;
            // With three points in the queue, index 2 is read. Queues of other parameters, such as
            // kModeId, are passed over, and a getPoint that fails leaves gain_ alone.
            if (queue && queue->getParameterId() == LayerTest::kGainId &&
                queue->getPoint(queue->getPointCount() - 1, offset, value) == kResultTrue)
                gain_ = value;
        }
        return kResultOk;
    }

    // The greeting count, the last greeting with its length in front, and the gain in
    // thousandths as process last received it (-1 before any).
    tresult getState(IBStream* state) override {
        if (!state)
            return kInvalidArgument;
        // Read once, so the sign test and the rounding below see the same value even if process
        // stores a new one in between.
        const double gain = gain_;
        // The order is the format setState reads back. After one "hello" and no gain it is 1, 5,
        // the five bytes, -1; a gain of 0.4567 becomes 457. The first failed write ends the chain,
        // so the stream may then hold only part of a state.
        const bool ok =
            StreamIO::writeInt32(*state, greetings_) &&
            StreamIO::writeInt32(*state, static_cast<int32>(lastGreeting_.size())) &&
            StreamIO::writeAll(*state, lastGreeting_.data(),
                               static_cast<int32>(lastGreeting_.size())) &&
            StreamIO::writeInt32(*state, gain < 0 ? -1 : static_cast<int32>(gain * 1000 + 0.5));
        return ok ? kResultTrue : kResultFalse;
    }

    // Reads everything into locals first and assigns the members last, so a state that is cut
    // short or refused leaves the component as it was.
    tresult setState(IBStream* state) override {
        if (!state)
            return kInvalidArgument;
        const auto count = StreamIO::readInt32(*state);
        const auto length = StreamIO::readInt32(*state);
        // The length comes from the stream, so it is bounded before it sizes the vector: 1024 is
        // still taken, 1025 is not.
        if (!count || !length || *length < 0 || *length > 1024)
            return kResultFalse;
        std::vector<unsigned char> greeting(static_cast<std::size_t>(*length));
        if (!StreamIO::readExact(*state, greeting.data(), *length))
            return kResultFalse;
        const auto gain = StreamIO::readInt32(*state);
        if (!gain)
            return kResultFalse;
        greetings_ = *count;
        lastGreeting_ = std::move(greeting);
        // Undoes the scaling of getState: 500 becomes 0.5, and a negative number becomes the
        // "nothing received yet" mark again.
        gain_ = *gain < 0 ? -1.0 : *gain / 1000.0;
        return kResultOk;
    }

private:
    int32 greetings_ = 0;
    std::vector<unsigned char> lastGreeting_;
    // Written by process on the host's audio thread, read by getState on another.
    std::atomic<double> gain_{-1.0};
};

class TestView : public FObjectExtends<EditorView, IParameterFinder> {
public:
    // kRect is static, so its address is already valid while the base is being constructed.
    explicit TestView(EditController* controller) : FObjectExtends(controller, &kRect) {}

    tresult isPlatformTypeSupported(FIDString type) override {
        return type && std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0 ? kResultTrue
                                                                             : kResultFalse;
    }
    tresult canResize() override { return kResultTrue; }
    // "+" turns the gain fully up as a mouse edit would: begin, perform, end, then dirty.
    tresult onKeyDown(char16 key, int16, int16) override {
        EditController* controller = getController();
        // The key is left unhandled when there is no controller to edit.
        if (key != u'+' || !controller)
            return kResultFalse;
        controller->beginEdit(LayerTest::kGainId);
        // setParamNormalized changes the controller's own value and performEdit reports it to the
        // host; without both, the two would disagree about the gain.
        controller->setParamNormalized(LayerTest::kGainId, 1.0);
        controller->performEdit(LayerTest::kGainId, 1.0);
        controller->endEdit(LayerTest::kGainId);
        controller->setDirty(true);
        return kResultTrue;
    }
    // The gain fills the left half of the view.
    tresult findParameter(int32 xPos, int32, ParamID& resultTag) override {
        // With a width of 400, x from 0 to 199 hits and 200 misses; y is ignored. On a miss
        // resultTag is not written.
        if (xPos < 0 || xPos >= kRect.right / 2)
            return kResultFalse;
        resultTag = LayerTest::kGainId;
        return kResultTrue;
    }

private:
    static constexpr ViewRect kRect{0, 0, 400, 300};
};

// Greets the component as soon as it is connected, and offers the gain by three routes: the
// parameter list, the view, and the MIDI mapping.
class TestController : public FObjectExtends<EditController, IMidiMapping> {
public:
    tresult initialize(FUnknown* context) override {
        const tresult result = EditController::initialize(context);
        if (result != kResultOk)
            return result;
        parameters_.addParameter(
            std::make_unique<Parameter>(u"Gain", LayerTest::kGainId, u"dB", 0.5));
        parameters_.addParameter(std::make_unique<Parameter>(u"Mode", LayerTest::kModeId, u"", 0, 2,
                                                             ParameterInfo::kCanAutomate, 1));
        return kResultOk;
    }

    // The base connects first, since the greeting needs a peer to go to. After that the result is
    // that of the send, so a greeting that fails makes connect report failure too.
    tresult connect(IConnectionPoint* other) override {
        const tresult result = EditController::connect(other);
        if (result != kResultTrue)
            return result;
        auto message = base_.allocateMessage();
        if (!message)
            return kResultFalse;
        message->setMessageID(LayerTest::kGreetingMessage);
        static constexpr char kHello[] = "hello";
        // The size 5 leaves out the terminating zero of kHello, so the component stores a length
        // of 5, not 6.
        message->getAttributes()->setBinary(LayerTest::kGreetingData, kHello, 5);
        return base_.sendMessage(message.get());
    }

    // Only the editor view's name is answered. The new view carries its first reference, which
    // passes to the caller.
    IPlugView* createView(FIDString name) override {
        if (!name || std::strcmp(name, kEditorViewName) != 0)
            return nullptr;
        return new TestView(this);
    }

    // Control change 7 of any channel is the gain.
    tresult getMidiControllerAssignment(int32 busIndex, int16, CtrlNumber number,
                                        ParamID& id) override {
        // The mapping covers the first event bus alone; for other buses or controllers id is left
        // unwritten.
        if (busIndex != 0 || number != 7)
            return kResultFalse;
        id = LayerTest::kGainId;
        return kResultTrue;
    }
};

// The cast picks one interface as the way to FUnknown, which the class inherits through several;
// the context argument is not used.
FUnknown* createComponent(void*) {
    return static_cast<IAudioProcessor*>(new TestComponent);
}
FUnknown* createController(void*) {
    return static_cast<IEditController*>(new TestController);
}

// Registers component and controller as separate classes, so a host creates each by its own id and
// connects them itself. The category strings are what hosts compare to tell the two kinds apart,
// so they must stay exact.
CPluginFactory* makeFactory() {
    auto* factory = new CPluginFactory(LayerTest::kVendor, "", "", PFactoryInfo::kUnicode);
    factory->registerClass({LayerTest::kComponentClass, PClassInfo::kManyInstances,
                            "Audio Module Class", LayerTest::kComponentName, kSimpleModeSupported,
                            "Instrument|Synth", "", "1.0.0", "VST 3.5.0", &createComponent,
                            nullptr});
    factory->registerClass({LayerTest::kControllerClass, PClassInfo::kManyInstances,
                            "Component Controller Class", LayerTest::kControllerName, 0, "", "",
                            "1.0.0", "VST 3.5.0", &createController, nullptr});
    return factory;
}

} // namespace

// On Linux a VST 3 host calls ModuleEntry after loading the library and before GetPluginFactory,
// and ModuleExit before unloading it.
bool ModuleEntry(void*) {
    return ModuleFactory::enter();
}
bool ModuleExit() {
    return ModuleFactory::exit();
}
// Hands over the function, not a factory, so ModuleFactory decides when one is built.
IPluginFactory* GetPluginFactory() {
    return ModuleFactory::get(&makeFactory);
}
