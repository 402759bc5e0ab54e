#pragma once

// The tests' host as Ardour 7 offers its run loop: never through the context handed to
// initialize, and through the component handler and the view's frame only once it has made the
// plug-in's X11 window, which is at the view's attached (not yet at setFrame). The run loop is
// one the test steps.
#include "platform/vst3/abi/IPlugView.h"
#include "platform/vst3/abi/IRunLoop.h"
#include "platform/vst3/base/FObject.h"
#include "platform/vst3/host/RecordingComponentHandler.h"
#include "platform/vst3/host/SteppedRunLoop.h"

namespace plugin_test {

// Answers IRunLoop once opened, and nothing else; handler and frame pass their other queries to it.
class RunLoopGate : public Steinberg::FObject<Steinberg::FUnknown> {
public:
    explicit RunLoopGate(Steinberg::IRunLoop* loop) : loop_(loop) {}

    void open() { open_ = true; }

    Steinberg::tresult queryInterface(const Steinberg::TUID iid, void** obj) override {
        if (obj && open_ && loop_ && Steinberg::IRunLoop::iid.matches(iid)) {
            loop_->addRef();
            *obj = loop_.get();
            return Steinberg::kResultOk;
        }
        if (obj)
            *obj = nullptr;
        return Steinberg::kNoInterface;
    }

private:
    Steinberg::IPtr<Steinberg::IRunLoop> loop_;
    bool open_ = false;
};

// The frame around the view: grants every resize and asks the gate for the run loop.
class GatedFrame : public Steinberg::FObject<Steinberg::IPlugFrame> {
public:
    explicit GatedFrame(RunLoopGate* gate) : gate_(gate) {}

    Steinberg::tresult queryInterface(const Steinberg::TUID iid, void** obj) override {
        if (FObject::queryInterface(iid, obj) == Steinberg::kResultOk)
            return Steinberg::kResultOk;
        return gate_->queryInterface(iid, obj);
    }
    Steinberg::tresult resizeView(Steinberg::IPlugView* view, Steinberg::ViewRect* size) override {
        return view && size ? view->onSize(size) : Steinberg::kInvalidArgument;
    }

private:
    Steinberg::IPtr<RunLoopGate> gate_;
};

// A run loop, its gate, and the handler and frame that offer it through the gate.
struct ArdourLikeHost {
    ArdourLikeHost() { handler->setExtension(gate->unknown()); }

    // What the host does as it attaches the view: its run loop exists from now on.
    void openRunLoop() { gate->open(); }

    Steinberg::IPtr<Steinberg::SteppedRunLoop> runLoop =
        Steinberg::IPtr<Steinberg::SteppedRunLoop>::adopt(new Steinberg::SteppedRunLoop);
    Steinberg::IPtr<RunLoopGate> gate =
        Steinberg::IPtr<RunLoopGate>::adopt(new RunLoopGate(runLoop.get()));
    Steinberg::IPtr<Steinberg::Vst::RecordingComponentHandler> handler =
        Steinberg::IPtr<Steinberg::Vst::RecordingComponentHandler>::adopt(
            new Steinberg::Vst::RecordingComponentHandler);
    Steinberg::IPtr<GatedFrame> frame =
        Steinberg::IPtr<GatedFrame>::adopt(new GatedFrame(gate.get()));
};

} // namespace plugin_test
