#pragma once

#include <string>
#include <vector>

// Where the standalone host finds the plug-in bundle, and whether it may load the one it found.
namespace VSTW {

// The folders searched, in order: the user's ~/.vst3, /usr/local/lib/vst3, /usr/lib/vst3, then
// the install root's vst3/. An empty home or root leaves its folder out.
std::vector<std::string> bundleFolders(const std::string& home, const std::string& installRoot);

// The user's home folder: HOME when set and not empty, otherwise the password database's entry;
// empty when neither gives one.
std::string homeFolder();

// The first folder that holds a bundle of that name (a directory), as folder + "/" + name; empty
// when none does.
std::string findBundle(const std::vector<std::string>& folders, const std::string& bundleName);

// A path beginning with "/" as it stands; any other made absolute with realpath, empty when that
// fails (it does for a path that does not exist).
std::string absoluteBundlePath(const std::string& path);

// The bundle to load into this process: the path with its symbolic links resolved, so that what
// is loaded is what was judged. The folder that holds the path as given, the folder that holds
// the bundle, the bundle, its Contents, its machine folder and its library must each belong to
// this user or to root, and none may be writable by other users (write permission for others,
// or for a group that is not this user's own). Otherwise empty, with the reason in error.
std::string trustedBundlePath(const std::string& bundlePath, std::string& error);

} // namespace VSTW
