#include "platform/vst3/host/HostModule.h"

#include <dlfcn.h>
#include <sys/utsname.h>

namespace Steinberg {

namespace {

constexpr std::string_view kBundleSuffix = ".vst3";

} // namespace

std::string HostModule::libraryPath(const std::string& bundlePath) {
    std::string bundle = bundlePath;
    while (bundle.size() > 1 && bundle.back() == '/')
        bundle.pop_back();
    const auto slash = bundle.rfind('/');
    const std::string name = slash == std::string::npos ? bundle : bundle.substr(slash + 1);
    if (name.size() <= kBundleSuffix.size() || !name.ends_with(kBundleSuffix))
        return {};
    utsname machine{};
    if (::uname(&machine) != 0)
        return {};
    return bundle + "/Contents/" + machine.machine + "-linux/" +
           name.substr(0, name.size() - kBundleSuffix.size()) + ".so";
}

std::unique_ptr<HostModule> HostModule::load(const std::string& bundlePath, std::string& error) {
    if (bundlePath.empty() || bundlePath.front() != '/') {
        error = "not an absolute path: " + bundlePath;
        return nullptr;
    }
    const std::string library = libraryPath(bundlePath);
    if (library.empty()) {
        error = "not a VST 3 bundle: " + bundlePath;
        return nullptr;
    }
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        error = why ? why : "cannot open " + library;
        return nullptr;
    }
    auto entry = reinterpret_cast<ModuleEntryFunc>(::dlsym(handle, kModuleEntryName));
    auto exit = reinterpret_cast<ModuleExitFunc>(::dlsym(handle, kModuleExitName));
    auto getFactory = reinterpret_cast<GetFactoryProc>(::dlsym(handle, kGetFactoryProcName));
    if (!entry || !exit || !getFactory) {
        error = "a module entry is missing in " + library;
        ::dlclose(handle);
        return nullptr;
    }
    if (!entry(handle)) {
        error = "ModuleEntry refused to load " + library;
        ::dlclose(handle);
        return nullptr;
    }
    IPluginFactory* factory = getFactory();
    if (!factory) {
        error = "no plug-in factory in " + library;
        exit();
        ::dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<HostModule>(new HostModule(handle, exit, factory));
}

HostModule::~HostModule() {
    factory_->release();
    exit_();
    ::dlclose(handle_);
}

} // namespace Steinberg
