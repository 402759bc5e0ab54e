#pragma once

#include "platform/vst3/abi/FUnknown.h"

namespace Steinberg::Vst {

// A controller extension that one family of hosts (and our standalone host) calls: the host is
// ready to take port connections, and the gain of the instrument's audio returns.
class IExternalEffectUsingSKI : public FUnknown {
public:
    virtual tresult hostReadyForSetPortConnections() = 0;
    virtual tresult getReturnGain(float& gain) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x07938E89, 0xBA0D4CA8, 0x8C7286AB, 0xA9DDA95B};

protected:
    ~IExternalEffectUsingSKI() = default;
};

} // namespace Steinberg::Vst
