#pragma once

#include "platform/vst3/abi/IRunLoop.h"
#include "platform/vst3/base/FObject.h"

#include <string>

namespace vst3_test {

// A plug-in's descriptor handler as run loops call it: each call reads one byte of what arrived.
class DescriptorReader : public Steinberg::FObject<Steinberg::IEventHandler> {
public:
    void onFDIsSet(int fd) override;
    std::string received;
};

} // namespace vst3_test
