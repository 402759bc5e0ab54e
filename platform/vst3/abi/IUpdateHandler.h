#pragma once

#include "platform/vst3/abi/FUnknown.h"

namespace Steinberg {

// Told when an object it depends on changes.
class IDependent : public FUnknown {
public:
    enum ChangeMessage : int32 { kWillChange = 0, kChanged = 1, kDestroyed = 2, kWillDestroy = 3 };

    virtual void update(FUnknown* changedUnknown, int32 message) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xF52B7AAE, 0xDE72416D, 0x8AF18ACE, 0x9DD7BD5E};

protected:
    ~IDependent() = default;
};

// Keeps the dependents of objects and tells them of changes.
class IUpdateHandler : public FUnknown {
public:
    virtual tresult addDependent(FUnknown* object, IDependent* dependent) = 0;
    virtual tresult removeDependent(FUnknown* object, IDependent* dependent) = 0;
    virtual tresult triggerUpdates(FUnknown* object, int32 message) = 0;
    virtual tresult deferUpdates(FUnknown* object, int32 message) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xF5246D56, 0x86544D60, 0xB026AFB5, 0x7B697B37};

protected:
    ~IUpdateHandler() = default;
};

} // namespace Steinberg
