#pragma once

#include <string>

// The installation root the plug-in loads the bridge library from (<root>/lib/): the
// environment variable KORAL_RACK_QX_ROOT when set and not empty, otherwise the folder two
// levels above the bundle's real location, so that a bundle linked into ~/.vst3 still finds
// the build tree or installation it lives in.
namespace PluginRoot {

// From the path of the bundle's library (<bundle>/Contents/<machine>-linux/<name>.so), with
// symbolic links resolved; empty when the path does not exist.
std::string fromLibraryPath(const std::string& libraryPath, const char* environmentRoot);
// The root of the library this code is linked into.
std::string find();

} // namespace PluginRoot
