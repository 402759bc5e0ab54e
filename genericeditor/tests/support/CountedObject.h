#pragma once

#include "platform/com/IUnknown.h"

#include <cstdint>

namespace host_test {

// An object of a host's behind one COM-style interface that answers no query and counts its
// references, so that a test sees what the editor host takes and gives back. The test owns it.
template <class Interface> class CountedObject : public Interface {
public:
    HRESULT QueryInterface(CFUUIDBytes, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return static_cast<std::uint32_t>(++count); }
    std::uint32_t Release() override { return static_cast<std::uint32_t>(--count); }

    int count = 1;
};

} // namespace host_test
