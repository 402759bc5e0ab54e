#pragma once

#include "platform/vst3/abi/IPluginBase.h"

// The three entries a Linux host looks up in a module, with C linkage and default visibility;
// everything else of a module stays hidden. ModuleEntry comes right after dlopen and may come
// more than once (set up on the first call); ModuleExit comes after the factory was released,
// before dlclose (tear down when the calls balance). GetPluginFactory answers the one factory
// with a reference for the caller.
#define KRQX_VST3_EXPORT extern "C" __attribute__((visibility("default")))

namespace Steinberg {

using ModuleEntryFunc = bool (*)(void* sharedLibraryHandle);
using ModuleExitFunc = bool (*)();
using GetFactoryProc = IPluginFactory* (*)();

inline constexpr const char* kModuleEntryName = "ModuleEntry";
inline constexpr const char* kModuleExitName = "ModuleExit";
inline constexpr const char* kGetFactoryProcName = "GetPluginFactory";

} // namespace Steinberg

// Declared here so that a module's definitions are checked against these types.
KRQX_VST3_EXPORT bool ModuleEntry(void* sharedLibraryHandle);
KRQX_VST3_EXPORT bool ModuleExit();
KRQX_VST3_EXPORT Steinberg::IPluginFactory* GetPluginFactory();
