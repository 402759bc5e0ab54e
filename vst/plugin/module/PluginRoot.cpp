/*
 * Finds the plug-in's root folder from where its library lies on disk, unless a non-empty
 * environment value names it.
 */
#include "vst/plugin/module/PluginRoot.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace PluginRoot {

std::string fromLibraryPath(const std::string& libraryPath, const char* environmentRoot) {
    if (environmentRoot && *environmentRoot)
        return environmentRoot;
    std::error_code error;
    // Links are resolved first, so a linked bundle leads to its real folders; a path that cannot
    // be resolved gives an empty root.
    const fs::path real = fs::canonical(libraryPath, error);
    if (error)
        return {};
    // <root>/<folder>/<name>.vst3/Contents/<machine>-linux/<name>.so
    const fs::path bundle = real.parent_path().parent_path().parent_path();
    // For example, /opt/koral/vst/x.vst3/Contents/x86_64-linux/x.so gives /opt/koral.
    return bundle.parent_path().parent_path().string();
}

std::string find() {
    Dl_info info{};
    // The address of find itself makes dladdr report the library holding this code.
    if (!::dladdr(reinterpret_cast<const void*>(&find), &info) || !info.dli_fname)
        return fromLibraryPath({}, std::getenv("KORAL_RACK_QX_ROOT"));
    return fromLibraryPath(info.dli_fname, std::getenv("KORAL_RACK_QX_ROOT"));
}

} // namespace PluginRoot
