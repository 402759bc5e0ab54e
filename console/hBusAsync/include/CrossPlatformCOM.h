#pragma once

#include "platform/com/IUnknown.h"
#include "utilities/Y_GUID.h"

// The COM support of the asynchronous port module.

// An instance of the given type from the given factory of the process's plug-in service, with
// one reference for the caller; null when no such factory is registered or it refuses.
IUnknown* CreateIUnknown(const Y_GUID& type, const Y_GUID& factory);
// count UTF-16 units and a terminating 0, allocated with malloc; null when the memory cannot be
// had. The caller frees it.
unsigned short* CreateOLEString(const unsigned short* text, int count);
// Adds or subtracts 1 atomically with a full barrier; the new value.
int InterlockedIncrement(int* value);
int InterlockedDecrement(int* value);
