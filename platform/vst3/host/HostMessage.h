#pragma once

#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/base/FObject.h"
#include "platform/vst3/host/HostAttributeList.h"

#include <string>

namespace Steinberg::Vst {

// A message a host makes for a plug-in: its id (copied in) and its own attribute list, lent to
// whoever asks.
class HostMessage : public FObject<IMessage> {
public:
    HostMessage();

    // Null until an id is set.
    FIDString getMessageID() override;
    void setMessageID(FIDString id) override;
    IAttributeList* getAttributes() override;

private:
    std::string id_;
    bool hasId_ = false;
    IPtr<HostAttributeList> attributes_;
};

} // namespace Steinberg::Vst
