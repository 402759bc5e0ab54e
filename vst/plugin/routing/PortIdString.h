#pragma once

#include "platform/vst3/base/FObject.h"
#include "platform/vst3/extensions/IPortRegistry.h"

#include <string>

// The text a port writes its id into. A host that writes nothing leaves it empty.
class PortIdString : public Steinberg::FObject<Steinberg::IString> {
public:
    void setText8(const char* text) override { text_ = text ? text : ""; }
    const char* getText8() override { return text_.c_str(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};
