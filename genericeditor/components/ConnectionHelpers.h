#pragma once

#include "platform/com/IUnknown.h"

// A host object's outgoing interfaces: a sink advised on a connection point is called by the
// host until it is unadvised with the cookie Advise gave.
class IConnectionPoint : public IUnknown {
public:
    virtual HRESULT Advise(IUnknown* sink, unsigned* cookie) = 0;
    virtual HRESULT Unadvise(unsigned cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

class IConnectionPointContainer : public IUnknown {
public:
    // The connection point for the outgoing interface iid, with a reference for the caller.
    virtual HRESULT FindConnectionPoint(CFUUIDBytes iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

// Advises sink on source's connection point for iid. Without keepReference the sink's extra
// reference that the host takes is given back at once, so that the sink's owner keeps
// controlling its life. False when source has no connection points or the advice failed;
// then the sink's count is untouched.
bool ConnectionAdvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keepReference,
                      unsigned* cookie);
// Undoes ConnectionAdvise with its cookie; false when that did not succeed.
bool ConnectionUnadvise(IUnknown* source, CFUUIDBytes iid, IUnknown* sink, bool keepReference,
                        unsigned cookie);
