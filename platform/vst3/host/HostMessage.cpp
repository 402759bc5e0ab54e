#include "platform/vst3/host/HostMessage.h"

namespace Steinberg::Vst {

HostMessage::HostMessage() : attributes_(IPtr<HostAttributeList>::adopt(new HostAttributeList)) {}

FIDString HostMessage::getMessageID() {
    return hasId_ ? id_.c_str() : nullptr;
}

void HostMessage::setMessageID(FIDString id) {
    hasId_ = id != nullptr;
    id_ = id ? id : "";
}

IAttributeList* HostMessage::getAttributes() {
    return attributes_.get();
}

} // namespace Steinberg::Vst
