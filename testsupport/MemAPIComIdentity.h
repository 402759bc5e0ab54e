#pragma once

#include "memapi/IMemAPI.h"
#include "utilities/ComFunctions.h"

// The COM identity of a memory API that a test makes: it answers IUnknown and IMemAPI, counts
// its references from one (its maker's) and destroys itself with the last Release.
template <typename Api> class MemAPIComIdentity : public Api {
public:
    HRESULT QueryInterface(CFUUIDBytes iid, void** object) override {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid != kIUnknownInterfaceID && iid != kIMemAPIInterfaceID)
            return E_NOINTERFACE;
        *object = static_cast<IMemAPI*>(this);
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override {
        return static_cast<std::uint32_t>(InterlockedExchangeAdd(&references, 1) + 1);
    }
    std::uint32_t Release() override {
        const int left = InterlockedExchangeAdd(&references, -1) - 1;
        if (left == 0)
            delete this;
        return static_cast<std::uint32_t>(left);
    }

protected:
    ~MemAPIComIdentity() override = default;

private:
    int references = 1;
};
