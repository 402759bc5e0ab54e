#pragma once

#include "platform/vst3/abi/IHostApplication.h"
#include "platform/vst3/abi/IMessage.h"

namespace Steinberg::Vst {

// What component and controller share: the host context from initialize to terminate, and the
// one peer of their connection (possibly a host proxy). Messages are made by the host and
// released after sending.
class ComponentBase {
public:
    // kResultFalse when already initialized; a null context is accepted (some hosts pass none).
    tresult initialize(FUnknown* context);
    tresult terminate();

    // kInvalidArgument for null, kResultFalse while another peer is connected.
    tresult connect(IConnectionPoint* other);
    // kResultFalse for anything but the connected peer.
    tresult disconnect(IConnectionPoint* other);

    FUnknown* getHostContext() const { return hostContext_.get(); }
    IConnectionPoint* getPeer() const { return peer_.get(); }
    bool isInitialized() const { return initialized_; }

    // A new message from the host's IHostApplication, or null without one.
    IPtr<IMessage> allocateMessage() const;
    // The peer's notify; kResultFalse without a peer or a message.
    tresult sendMessage(IMessage* message) const;

private:
    IPtr<FUnknown> hostContext_;
    IPtr<IConnectionPoint> peer_;
    bool initialized_ = false;
};

} // namespace Steinberg::Vst
