#pragma once

#include "platform/com/IUnknown.h"

// The editor host library's plug-in factory: for the root component's type a new root
// component (one reference, the caller's), for any other type nothing. The library registers
// it with the process's plug-in service under the root component's class id when it is
// loaded and removes it before it is unloaded.
IUnknown* MyFactoryFunction(void* allocator, const CFUUIDBytes& typeId);
extern "C" IUnknown* MacLoaderFactory(void* allocator, const CFUUIDBytes* typeId);
