#pragma once

#include "platform/vst3/abi/FUnknown.h"

namespace Steinberg::Vst {

// The context a host passes to initialize. createInstance makes a message when both ids are
// IMessage's, an attribute list when both are IAttributeList's; the caller owns the result.
class IHostApplication : public FUnknown {
public:
    virtual tresult getName(String128 name) = 0;
    virtual tresult createInstance(TUID cid, TUID iid, void** obj) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5};

protected:
    ~IHostApplication() = default;
};

// Beside the context: which plug-in interfaces the host knows.
class IPlugInterfaceSupport : public FUnknown {
public:
    virtual tresult isPlugInterfaceSupported(const TUID iid) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x4FB58B9E, 0x9EAA4E0F, 0xAB361C1C, 0xCCB56FEA};

protected:
    ~IPlugInterfaceSupport() = default;
};

} // namespace Steinberg::Vst
