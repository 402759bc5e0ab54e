#pragma once

#include "platform/com/CFUUIDBytes.h"
#include "platform/com/ComResult.h"

#include <cstdint>

// The first three operations of every COM-style interface. An object hands itself out as the
// interface an identifier names (after adding a reference) and destroys itself when its last
// reference is released. Objects are never deleted through this interface.
class IUnknown {
public:
    // S_OK and the interface in *object, or E_NOINTERFACE and null.
    virtual HRESULT QueryInterface(CFUUIDBytes iid, void** object) = 0;
    // The new reference count.
    virtual std::uint32_t AddRef() = 0;
    // The new reference count; at 0 the object is gone.
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

inline constexpr CFUUIDBytes kIUnknownInterfaceID =
    uuidFromText("00000000-0000-0000-C000-000000000046");
