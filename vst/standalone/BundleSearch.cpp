/*
 * Finds a VST 3 bundle by name and judges from owners and write permissions whether its path can
 * be accepted. bundleFolders() sets the order of the search and findBundle() takes the first
 * match, so a bundle in the home folder hides one of the same name further down.
 * trustedBundlePath() resolves links before it judges. The functions that return a single path
 * report failure as an empty string.
 */
#include "vst/standalone/BundleSearch.h"

#include "platform/vst3/host/HostModule.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace VSTW {

namespace {

// "/opt/x//" becomes "/opt/x", but "/" stays. parentOf() relies on this: given "/opt/x/" it would
// answer "/opt/x" itself.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".".
std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// realpath allocates its result when given no buffer, hence the free. It fails, giving an empty
// string, when the path does not exist.
std::string resolved(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

// Another user could change what lies at path (a link is judged by what it names: replacing
// the link itself takes writing the folder that holds it, which is judged too).
bool othersCanWrite(const std::string& path, std::string& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = "cannot be read: " + path;
        // What cannot be examined counts as writable, so the caller refuses it.
        return true;
    }
    if (info.st_uid != ::getuid() && info.st_uid != 0) {
        error = "belongs to another user: " + path;
        return true;
    }
    // Group write passes only for the process's own group. Write for everyone is refused even on a
    // sticky folder with mode 1777.
    if ((info.st_mode & S_IWOTH) || ((info.st_mode & S_IWGRP) && info.st_gid != ::getgid())) {
        error = "other users can write it: " + path;
        return true;
    }
    return false;
}

} // namespace

std::vector<std::string> bundleFolders(const std::string& home, const std::string& installRoot) {
    std::vector<std::string> folders;
    // An empty home would otherwise add "/.vst3" at the root of the disk.
    if (!home.empty())
        folders.push_back(withoutTrailingSlashes(home) + "/.vst3");
    folders.emplace_back("/usr/local/lib/vst3");
    folders.emplace_back("/usr/lib/vst3");
    if (!installRoot.empty())
        folders.push_back(withoutTrailingSlashes(installRoot) + "/vst3");
    return folders;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it has no limit to give, so a fixed size stands in.
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

std::string findBundle(const std::vector<std::string>& folders, const std::string& bundleName) {
    for (const std::string& folder : folders) {
        const std::string candidate = folder + "/" + bundleName;
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            return candidate;
    }
    return {};
}

// An absolute path comes back unchecked; a relative one is resolved from the working directory and
// must exist.
std::string absoluteBundlePath(const std::string& path) {
    if (!path.empty() && path.front() == '/')
        return path;
    return path.empty() ? std::string() : resolved(path);
}

std::string trustedBundlePath(const std::string& bundlePath, std::string& error) {
    const std::string bundle = resolved(bundlePath);
    if (bundle.empty()) {
        error = "no such bundle: " + bundlePath;
        return {};
    }
    const std::string library = Steinberg::HostModule::libraryPath(bundle);
    if (library.empty()) {
        error = "not a VST 3 bundle: " + bundle;
        return {};
    }
    const std::string machineFolder = parentOf(library);
    const std::string contents = parentOf(machineFolder);
    // For a link /a/X.vst3 to /b/X.vst3 both /a and /b are judged. The first refusal ends the loop
    // with its reason in error.
    for (const std::string& path : {parentOf(withoutTrailingSlashes(bundlePath)), parentOf(bundle),
                                    bundle, contents, machineFolder, library}) {
        if (othersCanWrite(path, error))
            return {};
    }
    // The resolved path, so that the caller gets the one that was judged and not the link.
    return bundle;
}

} // namespace VSTW
