#include "genericeditor/components/HostComponent.h"

#include "platform/plugin/PlugInService.h"

ComponentCore::ComponentCore(IUnknown* outer, NonDelegatingQI query, const Y_GUID& factory,
                             bool registerWithFactory)
    : outer(outer), nonDelegatingQI(query) {
    if (registerWithFactory) {
        factoryId = NS_Utilities_vst_rack_qx::cfuuidBytes(factory);
        PlugInService::addInstanceForFactory(*factoryId);
    }
}

ComponentCore::~ComponentCore() = default;

HRESULT ComponentCore::delegatingQuery(CFUUIDBytes iid, void** out) {
    if (outer)
        return outer->QueryInterface(iid, out);
    return nonDelegatingQI(this, iid, out);
}

std::uint32_t ComponentCore::countUp() {
    if (outer)
        return outer->AddRef();
    return static_cast<std::uint32_t>(refCount.fetch_add(1) + 1);
}

std::uint32_t ComponentCore::countDown() {
    // While the outer object lives an inner one shares its lifetime; once the outer's own
    // teardown has begun (its count is 0) the inner one counts for itself.
    if (outer) {
        const auto* outerCore = dynamic_cast<const ComponentCore*>(outer);
        if (!outerCore || outerCore->referenceCount() != 0)
            return outer->Release();
    }
    return countDownOwn();
}

std::uint32_t ComponentCore::countDownOwn() {
    const int before = refCount.fetch_sub(1);
    if (before != 1)
        return static_cast<std::uint32_t>(before - 1);
    const std::optional<CFUUIDBytes> factory = factoryId;
    destroy();
    if (factory)
        PlugInService::removeInstanceForFactory(*factory);
    return 0;
}
