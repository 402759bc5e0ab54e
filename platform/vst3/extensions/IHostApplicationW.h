#pragma once

#include "platform/vst3/abi/FUnknown.h"

// Host identification that only one family of hosts offers (and our standalone host). No Linux
// DAW answers these, so a plug-in asks for them and carries on without.
namespace Steinberg {

// The host's name, version and build as fixed UTF-16 texts it keeps. A host that is not a
// unicode application passes 8-bit text behind these pointers.
class IHostApplicationW : public FUnknown {
public:
    virtual const char16* getNameW() = 0;
    virtual const char16* getVersionW() = 0;
    virtual const char16* getBuildW() = 0;
    // The program's path, at most 127 units and the terminator.
    virtual tresult getApplicationPathW(char16* path) = 0;
    virtual bool isUnicodeApplication() = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x97E507DA, 0xE5594EEA, 0xA5AC4042, 0xE458F2B4};

protected:
    ~IHostApplicationW() = default;
};

// Only whether a host answers it matters.
class IHostApplicationA : public FUnknown {
public:
    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xCC0B7716, 0x362B4EE5, 0x89EE5F41, 0x5458463F};

protected:
    ~IHostApplicationA() = default;
};

} // namespace Steinberg
