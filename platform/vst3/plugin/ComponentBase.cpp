/*
 * Holds the host context and the connected peer for the classes that embed it, and refuses a
 * second initialize or a second peer. To send, allocateMessage has the host create a message and
 * sendMessage passes it straight to the peer.
 */
#include "platform/vst3/plugin/ComponentBase.h"

namespace Steinberg::Vst {

tresult ComponentBase::initialize(FUnknown* context) {
    if (initialized_)
        return kResultFalse;
    hostContext_ = IPtr<FUnknown>(context);
    initialized_ = true;
    return kResultOk;
}

// The peer is dropped without being told. Afterwards initialize and connect work afresh.
tresult ComponentBase::terminate() {
    hostContext_.reset();
    peer_.reset();
    initialized_ = false;
    return kResultOk;
}

tresult ComponentBase::connect(IConnectionPoint* other) {
    if (!other)
        return kInvalidArgument;
    if (peer_)
        return kResultFalse;
    peer_ = IPtr<IConnectionPoint>(other);
    return kResultTrue;
}

// Compared by pointer, so it must be the very one given to connect.
tresult ComponentBase::disconnect(IConnectionPoint* other) {
    if (!peer_ || other != peer_.get())
        return kResultFalse;
    peer_.reset();
    return kResultTrue;
}

IPtr<IMessage> ComponentBase::allocateMessage() const {
    auto host = queryInterface<IHostApplication>(hostContext_);
    if (!host)
        return {};
    TUID cid;
    TUID iid;
    // The message's interface id serves as its class id too, copied into writable arrays for the
    // call.
    IMessage::iid.copyTo(cid);
    IMessage::iid.copyTo(iid);
    void* obj = nullptr;
    if (host->createInstance(cid, iid, &obj) != kResultOk || !obj)
        return {};
    // createInstance already counted a reference for us; adopt takes it over without adding one,
    // which would leak the message.
    return IPtr<IMessage>::adopt(static_cast<IMessage*>(obj));
}

tresult ComponentBase::sendMessage(IMessage* message) const {
    if (!message || !peer_)
        return kResultFalse;
    return peer_->notify(message);
}

} // namespace Steinberg::Vst
