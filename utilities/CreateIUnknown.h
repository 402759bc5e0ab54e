#pragma once

#include "platform/com/IUnknown.h"
#include "utilities/Y_GUID.h"

// The interface through which CreateIUnknown initialises an object it has just made.
class IPlugInInitialise : public IUnknown {
public:
    // Called once with the identifiers the object was made with; a failure (negative) makes
    // the creator release the object.
    virtual HRESULT Initialise(const Y_GUID& factory, const Y_GUID& type) = 0;

protected:
    ~IPlugInInitialise() = default;
};

inline constexpr CFUUIDBytes kPlugInInitialiseInterfaceID =
    uuidFromText("814B47E3-F1BF-4F0B-BFA4-2F52C04383B7");

// Makes an object of a type through the plug-in service's factory (both identifiers hold their
// bytes in text order) and initialises it when it offers IPlugInInitialise. Answers the
// object's IUnknown with one reference for the caller, or null when no object was made or its
// initialisation failed (the object is then released). An object without the initialisation
// interface is answered as made.
IUnknown* CreateIUnknown(const Y_GUID& type, const Y_GUID& factory);
