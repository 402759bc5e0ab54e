#pragma once

#include "platform/vst3/abi/ModuleEntry.h"

#include <memory>
#include <string>

namespace Steinberg {

// A VST 3 bundle loaded as Linux hosts load one: the library
// <bundle>/Contents/<machine>-linux/<bundle name without .vst3>.so, opened by its absolute path
// with every symbol bound at once and none shared with the process, then ModuleEntry with the
// handle and GetPluginFactory. Going away it releases the factory, calls ModuleExit and closes
// the library, in that order.
class HostModule {
public:
    // The module, or null with the reason in error: a path that is not absolute or does not end
    // in ".vst3", a library that does not open, a missing entry, ModuleEntry answering false, or
    // no factory.
    static std::unique_ptr<HostModule> load(const std::string& bundlePath, std::string& error);

    // The library inside a bundle (no check that it exists); empty for a path that names no
    // bundle.
    static std::string libraryPath(const std::string& bundlePath);

    HostModule(const HostModule&) = delete;
    HostModule& operator=(const HostModule&) = delete;
    ~HostModule();

    IPluginFactory* factory() const { return factory_; }

private:
    HostModule(void* handle, ModuleExitFunc exit, IPluginFactory* factory)
        : handle_(handle), exit_(exit), factory_(factory) {}

    void* handle_;
    ModuleExitFunc exit_;
    IPluginFactory* factory_;
};

} // namespace Steinberg
