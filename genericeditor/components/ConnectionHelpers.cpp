#include "genericeditor/components/ConnectionHelpers.h"

#include "genericeditor/components/HostIdentifiers.h"

namespace {

IConnectionPoint* findPoint(IUnknown* source, CFUUIDBytes iid, IConnectionPointContainer** out) {
    *out = nullptr;
    if (!source)
        return nullptr;
    void* object = nullptr;
    if (source->QueryInterface(HostIds::IConnectionPointContainer, &object) < 0 || !object)
        return nullptr;
    *out = static_cast<IConnectionPointContainer*>(object);
    IConnectionPoint* point = nullptr;
    if ((*out)->FindConnectionPoint(iid, &point) < 0)
        return nullptr;
    return point;
}

} // namespace

bool ConnectionAdvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keepReference,
                      unsigned* cookie) {
    IConnectionPointContainer* container = nullptr;
    IConnectionPoint* point = findPoint(source, iid, &container);
    bool advised = false;
    if (point) {
        advised = point->Advise(sink, cookie) >= 0;
        point->Release();
        if (advised && !keepReference && sink)
            sink->Release();
    }
    if (container)
        container->Release();
    return advised;
}

bool ConnectionUnadvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keepReference,
                        unsigned cookie) {
    if (!keepReference && sink)
        sink->AddRef();
    IConnectionPointContainer* container = nullptr;
    IConnectionPoint* point = findPoint(source, iid, &container);
    bool unadvised = false;
    if (point) {
        unadvised = point->Unadvise(cookie) >= 0;
        point->Release();
    }
    if (container)
        container->Release();
    if (!unadvised && !keepReference && sink)
        sink->Release();
    return unadvised;
}
