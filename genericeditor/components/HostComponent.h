#pragma once

#include "platform/com/IUnknown.h"
#include "utilities/Y_GUID.h"

#include <atomic>
#include <cstdint>
#include <optional>

// The common head of every component of the editor host, in this order: its own reference
// count (from 1), the aggregating outer object (null for a stand-alone one), its
// non-delegating query, kept so that an outer object can ask it without knowing the class, and
// the factory id it is counted under (none when not counted).
class ComponentCore {
public:
    using NonDelegatingQI = HRESULT (*)(ComponentCore* self, CFUUIDBytes iid, void** out);

    ComponentCore(IUnknown* outer, NonDelegatingQI query, const Y_GUID& factoryId,
                  bool registerWithFactory);
    virtual ~ComponentCore();
    ComponentCore(const ComponentCore&) = delete;
    ComponentCore& operator=(const ComponentCore&) = delete;

    // The non-delegating query, as the root asks its aggregated components.
    HRESULT nonDelegatingQueryInterface(CFUUIDBytes iid, void** out) {
        return nonDelegatingQI(this, iid, out);
    }
    int referenceCount() const { return refCount.load(); }
    // Gives up the outer object's own reference to an inner component it replaces or drops:
    // counted on the inner one itself, since a release through the interface would go to the
    // outer object while that lives.
    std::uint32_t releaseInner() { return countDownOwn(); }
    IUnknown* outerObject() const { return outer; }

protected:
    HRESULT delegatingQuery(CFUUIDBytes iid, void** out);
    std::uint32_t countUp();
    // Counts down on the outer object while it lives; otherwise on this one, and at 0 runs
    // destroy() and takes the instance off its factory's count.
    std::uint32_t countDown();
    std::uint32_t countDownOwn();
    // The teardown at the last release: deletes the object unless a class needs more.
    virtual void destroy() { delete this; }
    // The IUnknown the component hands out for IUnknown and its own interface.
    virtual IUnknown* self() = 0;

private:
    std::atomic<int> refCount{1};
    IUnknown* outer;
    NonDelegatingQI nonDelegatingQI;
    std::optional<CFUUIDBytes> factoryId;
};

// A component of one interface: answers IUnknown and Interface by Self::kInterfaceId, and
// forwards queries and counts to its outer object when it has one.
template <class Self, class Interface>
class HostComponent : public Interface, public ComponentCore {
public:
    HostComponent(IUnknown* outer, const Y_GUID& factoryId, bool registerWithFactory,
                  NonDelegatingQI query = &HostComponent::NonDelegatingQueryInterface)
        : ComponentCore(outer, query, factoryId, registerWithFactory) {}

    HRESULT QueryInterface(CFUUIDBytes iid, void** out) override {
        return delegatingQuery(iid, out);
    }
    std::uint32_t AddRef() override { return countUp(); }
    std::uint32_t Release() override { return countDown(); }

    // The class's own ids: IUnknown and its interface, else E_NOINTERFACE and null.
    static HRESULT NonDelegatingQueryInterface(ComponentCore* core, CFUUIDBytes iid, void** out) {
        if (!out)
            return E_POINTER;
        auto* object = static_cast<Self*>(core);
        if (iid == kIUnknownInterfaceID || iid == Self::kInterfaceId) {
            object->AddRef();
            *out = static_cast<Interface*>(object);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }

protected:
    IUnknown* self() override { return static_cast<Interface*>(this); }
};
