#include "vst/plugin/presets/PresetFolder.h"

#include "vst/plugin/presets/PresetText.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace PresetFolder {

namespace {

bool isHome(const char* path) {
    return path && path[0] == '/' && std::string_view(path) != "/";
}

std::string passwordDatabaseHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !isHome(found->pw_dir))
        return {};
    return found->pw_dir;
}

} // namespace

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return isHome(home) ? std::string(home) : passwordDatabaseHome();
}

std::string presetFolder(int dir, std::string_view vendor, std::string_view plugInName) {
    std::string base;
    switch (dir) {
    case kSystemFolder:
        base = "/usr/local/share/vst3/presets";
        break;
    case kUserFolder: {
        const std::string home = homeFolder();
        if (home.empty())
            return {};
        base = home + "/.vst3/presets";
        break;
    }
    default:
        return {};
    }
    return base + "/" + PresetText::changeNotFileNameLang(vendor) + "/" +
           PresetText::changeNotFileNameLang(plugInName);
}

int createPresetDirectory(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return 1;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error) ? 0 : 1;
}

} // namespace PresetFolder
