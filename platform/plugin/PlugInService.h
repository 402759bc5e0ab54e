#pragma once

#include "platform/com/IUnknown.h"

// The process's plug-in service: factories registered under their identifier make objects of
// the types they know. It stands where the platform keeps the factories of loaded modules;
// a module registers its factories when it is loaded and removes them before it is unloaded.
namespace PlugInService {

// Makes a new object of the given type with one reference owned by the caller, or answers null
// for a type the factory does not make.
using FactoryFunction = IUnknown* (*)(const CFUUIDBytes& type);

// False when the identifier already has a factory (the first one stays).
bool registerFactoryFunction(const CFUUIDBytes& factory, FactoryFunction function);
// Removes the factory; nothing when there is none.
void unregisterFactory(const CFUUIDBytes& factory);
// A new object of the type from the factory; null without such a factory or when it refuses.
IUnknown* instanceCreate(const CFUUIDBytes& factory, const CFUUIDBytes& type);

// The live objects made under a factory id, as components count themselves: a module must
// not be unloaded while its count is above 0. Removing below 0 changes nothing.
void addInstanceForFactory(const CFUUIDBytes& factory);
void removeInstanceForFactory(const CFUUIDBytes& factory);
int instanceCountForFactory(const CFUUIDBytes& factory);

} // namespace PlugInService
