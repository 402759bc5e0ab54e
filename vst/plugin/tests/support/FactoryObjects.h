#pragma once

#include "platform/vst3/abi/IPluginBase.h"

namespace plugin_test {

// The object of class cid as the interface I, made through the factory as a host makes it;
// null when the factory refuses.
template <class I>
Steinberg::IPtr<I> create(Steinberg::IPluginFactory* factory, const Steinberg::FUID& cid) {
    void* obj = nullptr;
    if (!factory ||
        factory->createInstance(cid.data(), I::iid.data(), &obj) != Steinberg::kResultOk)
        return {};
    return Steinberg::IPtr<I>::adopt(static_cast<I*>(obj));
}

} // namespace plugin_test
