#pragma once

#include "platform/vst3/abi/FUnknown.h"
#include "platform/vst3/extensions/IHostClasses.h"

// An object of the host's class service, asked for by interface: null when the host has no such
// service or class. What the service hands out carries a reference for the caller.
template <class I>
Steinberg::IPtr<I> hostClass(Steinberg::IHostClasses* classes,
                             const Steinberg::FUID& iid = I::iid) {
    void* obj = nullptr;
    if (!classes || classes->getHostClass(iid.data(), &obj) != Steinberg::kResultOk || !obj)
        return {};
    return Steinberg::IPtr<I>::adopt(static_cast<I*>(obj));
}
