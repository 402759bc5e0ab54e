// A stand-in for the plug-in bundle, built by the tests under the bundle's name: what the
// standalone host asks of a plug-in, with every call it receives written as a line to the file
// KRQX_PROBE_LOG names. KRQX_PROBE_FAIL names one set-up step to refuse, KRQX_PROBE_REFUSE_CLOSE
// makes the view refuse to be removed, KRQX_PROBE_RESIZABLE makes it resizable. Its classes
// list the controller first, so the host must look for the audio module.
#include "platform/vst3/abi/IRunLoop.h"
#include "platform/vst3/abi/ModuleEntry.h"
#include "platform/vst3/base/StreamIO.h"
#include "platform/vst3/base/VstString.h"
#include "platform/vst3/extensions/IExternalEffectUsingSKI.h"
#include "platform/vst3/extensions/IHostApplicationW.h"
#include "platform/vst3/plugin/AudioEffect.h"
#include "platform/vst3/plugin/CPluginFactory.h"
#include "platform/vst3/plugin/EditController.h"
#include "platform/vst3/plugin/EditorView.h"
#include "platform/vst3/plugin/ModuleFactory.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The two ids differ only in their last word. The controller's id is used twice, in makeFactory
// and in the component's setControllerClass, and both uses must match for a host to get from the
// component to its controller.
constexpr FUID kComponentClass{0x5374616E, 0x64616C6F, 0x6E655072, 0x6F626543};
constexpr FUID kControllerClass{0x5374616E, 0x64616C6F, 0x6E655072, 0x6F626554};

// The file is opened for appending and closed again for each line, so a line can be read as soon
// as the logged call has returned. The path is looked up every time, and without one the line is
// dropped.
void log(const std::string& line) {
    const char* path = std::getenv("KRQX_PROBE_LOG");
    if (!path || !*path)
        return;
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

// The whole name must match, so one run can refuse a single step. The variable is read at each
// call, not once at load.
bool failsAt(const char* step) {
    const char* fail = std::getenv("KRQX_PROBE_FAIL");
    return fail && std::strcmp(fail, step) == 0;
}

// Unset, empty and "0" mean off; any other text, even "no", means on.
bool switchedOn(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0;
}

class ProbeComponent : public AudioEffect {
public:
    // A refused step returns before the base class is initialised and leaves no line in the log.
    tresult initialize(FUnknown* context) override {
        if (failsAt("component-initialize"))
            return kResultFalse;
        const tresult result = AudioEffect::initialize(context);
        if (result != kResultOk)
            return result;
        addAudioOutput(u"Out 1", SpeakerArr::kStereo);
        addEventInput(u"Midi In", 16);
        // This step does not make initialize fail: the component comes up and logs as usual, only
        // without having named its controller.
        if (!failsAt("controller-class"))
            setControllerClass(kControllerClass);
        log("component initialize");
        return kResultOk;
    }
    tresult terminate() override {
        log("component terminate");
        return AudioEffect::terminate();
    }

    // The standalone hands a document path over as UTF-16 text with its terminator; the bytes
    // are kept for getState and the text logged.
    tresult setState(IBStream* state) override {
        if (!state)
            return kInvalidArgument;
        const auto size = StreamIO::size(*state);
        // The upper bound keeps the allocation small and the later casts to int32 lossless.
        if (!size || *size < 0 || *size > 65536)
            return kResultFalse;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(*size));
        if (!StreamIO::readExact(*state, bytes.data(), static_cast<int32>(bytes.size())))
            return kResultFalse;
        std::u16string text;
        // Two bytes make one character, low byte first: 0x2F 0x00 becomes 0x002F, a slash. The
        // bound i + 1 leaves out an odd last byte.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            text.push_back(static_cast<char16>(bytes[i] | (bytes[i + 1] << 8)));
        // Only the logged text loses its terminator. The logged size still counts it: "/b" is two
        // characters and a terminator, three units of two bytes, so the line reads "setState 6
        // /b".
        while (!text.empty() && text.back() == 0)
            text.pop_back();
        log("setState " + std::to_string(bytes.size()) + " " + utf16ToUtf8(text));
        // Stored last, so a refused or short read keeps the previous document, and after the log
        // line, which still needs the size of bytes.
        document_ = std::move(bytes);
        return kResultOk;
    }
    tresult getState(IBStream* state) override {
        if (!state)
            return kInvalidArgument;
        return StreamIO::writeAll(*state, document_.data(), static_cast<int32>(document_.size()))
                   ? kResultTrue
                   : kResultFalse;
    }

private:
    std::vector<unsigned char> document_;
};

// Logs the run loop's first tick, so a test sees that the frame's run loop runs.
class ProbeTimer : public FObject<ITimerHandler> {
public:
    // The loop is held as a plain pointer, so it has to outlive the timer's registration.
    explicit ProbeTimer(IRunLoop* loop) : loop_(loop) {}
    void onTimer() override {
        log("timer");
        // Unregistering may drop the last reference to this object, so nothing may follow it here.
        loop_->unregisterTimer(this);
    }

private:
    IRunLoop* loop_;
};

class ProbeView : public EditorView {
public:
    explicit ProbeView(EditController* controller) : EditorView(controller, &kRect) {}

    tresult isPlatformTypeSupported(FIDString type) override {
        if (failsAt("platform-type"))
            return kResultFalse;
        return type && std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0 ? kResultTrue
                                                                             : kResultFalse;
    }
    tresult getSize(ViewRect* size) override {
        return failsAt("size") ? kResultFalse : EditorView::getSize(size);
    }
    tresult canResize() override {
        return switchedOn("KRQX_PROBE_RESIZABLE") ? kResultTrue : kResultFalse;
    }
    tresult attached(void* parent, FIDString type) override {
        if (failsAt("attached"))
            return kResultFalse;
        char line[96];
        // The parent is written as a decimal number, which a test can compare with a window id. A
        // longer line would be cut at the buffer's end.
        std::snprintf(line, sizeof line, "attached %s %" PRIuPTR, type ? type : "",
                      reinterpret_cast<std::uintptr_t>(parent));
        log(line);
        // A frame without a run loop is no failure: the view attaches all the same and the "timer"
        // line never appears.
        if (auto loop = queryInterface<IRunLoop>(getFrame())) {
            // The local pointer gives up its reference at the end of this block, so from then on
            // the timer lives only by what the run loop holds.
            auto timer = IPtr<ProbeTimer>::adopt(new ProbeTimer(loop.get()));
            loop->registerTimer(timer.get(), 10);
        }
        return EditorView::attached(parent, type);
    }
    tresult removed() override {
        // A refusal skips the base class's removed, so the view keeps its attached state. The
        // switch is read at each call, so a later attempt can succeed once it is cleared.
        if (switchedOn("KRQX_PROBE_REFUSE_CLOSE")) {
            log("removed refused");
            return kResultFalse;
        }
        log("removed");
        return EditorView::removed();
    }
    tresult onKeyDown(char16 key, int16 keyCode, int16 modifiers) override {
        return logKey("keydown", key, keyCode, modifiers);
    }
    tresult onKeyUp(char16 key, int16 keyCode, int16 modifiers) override {
        return logKey("keyup", key, keyCode, modifiers);
    }
    tresult onWheel(float distance) override {
        char line[48];
        std::snprintf(line, sizeof line, "wheel %.1f", distance);
        log(line);
        return kResultTrue;
    }
    tresult onFocus(TBool state) override {
        log(state ? "focus 1" : "focus 0");
        return kResultOk;
    }

private:
    // Numbers are written in decimal: key 97 with code 0 and no modifiers gives "keydown 97 0 0".
    // The result reports the key as handled.
    static tresult logKey(const char* what, char16 key, int16 keyCode, int16 modifiers) {
        log(std::string(what) + " " + std::to_string(key) + " " + std::to_string(keyCode) + " " +
            std::to_string(modifiers));
        return kResultTrue;
    }

    // Static because the constructor hands its address to the base class, which runs before any
    // ordinary member would be initialised.
    static constexpr ViewRect kRect{0, 0, 1014, 679};
};

class ProbeController : public FObjectExtends<EditController, IExternalEffectUsingSKI> {
public:
    tresult initialize(FUnknown* context) override {
        if (failsAt("controller-initialize"))
            return kResultFalse;
        const tresult result = EditController::initialize(context);
        if (result != kResultOk)
            return result;
        // The wide host interface is optional; a host without it only leaves this line out.
        if (auto wide = queryInterface<IHostApplicationW>(context))
            log("host " + utf16ToUtf8(wide->getNameW()) + "|" + utf16ToUtf8(wide->getVersionW()) +
                "|" + utf16ToUtf8(wide->getBuildW()));
        log("controller initialize");
        return kResultOk;
    }
    tresult terminate() override {
        log("controller terminate");
        return EditController::terminate();
    }
    tresult connect(IConnectionPoint* other) override {
        if (failsAt("connect"))
            return kResultFalse;
        log("connect");
        return EditController::connect(other);
    }
    tresult hostReadyForSetPortConnections() override {
        // Logged before the refusal is decided, unlike connect, so the line appears even when this
        // step fails.
        log("hostReadyForSetPortConnections");
        return failsAt("host-ready") ? kResultFalse : kResultOk;
    }
    tresult getReturnGain(float& gain) override {
        gain = 1.0f;
        return kResultOk;
    }
    IPlugView* createView(FIDString name) override {
        if (failsAt("view") || !name || std::strcmp(name, kEditorViewName) != 0)
            return nullptr;
        // The caller receives the new view's reference and has to release it.
        return new ProbeView(this);
    }
};

FUnknown* createComponent(void*) {
    // The cast names one interface as the path to FUnknown, which the class inherits through more
    // than one base.
    return static_cast<IAudioProcessor*>(new ProbeComponent);
}
FUnknown* createController(void*) {
    return static_cast<IEditController*>(new ProbeController);
}

CPluginFactory* makeFactory() {
    auto* factory = new CPluginFactory("Standalone Probe", "", "", PFactoryInfo::kUnicode);
    factory->registerClass({kControllerClass, PClassInfo::kManyInstances,
                            "Component Controller Class", "Probe Controller", 0, "", "",
                            KRQX_PROBE_VERSION, "VST 3.6.0", &createController, nullptr});
    factory->registerClass({kComponentClass, PClassInfo::kManyInstances, "Audio Module Class",
                            "Probe", kSimpleModeSupported, "Instrument", "", KRQX_PROBE_VERSION,
                            "VST 3.6.0", &createComponent, nullptr});
    return factory;
}

} // namespace

// The host looks these three entry points up by name, so their names and signatures are fixed by
// the VST 3 module convention.
bool ModuleEntry(void*) {
    return ModuleFactory::enter();
}
bool ModuleExit() {
    return ModuleFactory::exit();
}
IPluginFactory* GetPluginFactory() {
    return ModuleFactory::get(&makeFactory);
}
