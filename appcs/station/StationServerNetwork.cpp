// Network hosts, shares, mounts and the capacity of storage folders.
#include "appcs/network/CredentialsFile.h"
#include "appcs/network/SambaBrowser.h"
#include "appcs/network/ShellCommand.h"
#include "appcs/station/StationServer.h"
#include "contsrv/storage/Netpath.h"
#include "contsrv/storage/StorageDevice.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr unsigned int lineSize = 256;

bool isSafeName(const char* name) {
    return name != nullptr && name[0] != '-' && StorageDevice::isSafeEntryName(name);
}

// True when path opens as a directory and yields an entry.
bool isReadableDirectory(const std::string& path) {
    DIR* directory = ::opendir(path.c_str());
    if (directory == nullptr) {
        return false;
    }
    const bool entry = ::readdir(directory) != nullptr;
    ::closedir(directory);
    return entry;
}

// The decimal number at text, limited to 32 bits.
unsigned int decimal(const char* begin, const char* end) {
    std::uint64_t value = 0;
    std::from_chars(begin, end, value);
    return static_cast<unsigned int>(std::min<std::uint64_t>(value, 0xFFFFFFFFu));
}

} // namespace

unsigned int StationServer::getHostList(std::vector<std::string>& hosts) {
    return browser_ ? browser_->getHostList(hosts) : ContSrvResult_BadArgument;
}

unsigned int StationServer::getSharedDirectoryList(char const* host, char const* user,
                                                   char const* password,
                                                   std::vector<std::string>& shares) {
    if (!browser_) {
        return ContSrvResult_BadArgument;
    }
    if (host != nullptr && !isSafeName(host)) {
        return ContSrvResult_BadArgument;
    }
    const bool noLogin = user == nullptr || user[0] == '\0';
    return browser_->getSharedDirectoryList(host, noLogin ? nullptr : user,
                                            noLogin ? nullptr : password, shares);
}

unsigned int StationServer::mountSharedDirectory(char const* host, char const* share,
                                                 char const* mountBase, char const* user,
                                                 char const* password) {
    if (host == nullptr || share == nullptr || mountBase == nullptr || user == nullptr ||
        password == nullptr || !isSafeName(host) || !isSafeName(share)) {
        return ContSrvResult_BadArgument;
    }
    std::string login = user;
    std::string secret = password;
    if (login.empty() || secret.empty()) {
        if (const auto remembered = browser_->getLoginEntry(host)) {
            login = remembered->first;
            secret = remembered->second;
        }
    }
    std::string mountPoint = mountBase;
    if (Netpath::generate(login.c_str(), host, share, mountPoint) != 0) {
        return ContSrvResult_BadArgument;
    }
    // Owner-only, whatever the process's file-creation mask, which stays as it is.
    if (::mkdir(mountPoint.c_str(), 0700) != 0) {
        return resultFromErrno(ContSrvResult_MakeDirectoryFailed);
    }
    const unsigned int result = execureMountSharedDirectoryCommand(host, share, mountPoint.c_str(),
                                                                   login.c_str(), secret.c_str());
    if (result != ContSrvResult_Success) {
        ::rmdir(mountPoint.c_str());
        errno = 0;
    }
    return result;
}

std::vector<std::string> StationServer::mountCommand(const std::string& host,
                                                     const std::string& share,
                                                     const std::string& mountPoint,
                                                     const std::string& credentialsPath) const {
    std::string options = "credentials=" + credentialsPath;
    if (browser_->settings().port != 0) {
        options += ",port=" + std::to_string(browser_->settings().port);
    }
    return {"mount", "-n", "-t", "cifs", "//" + host + "/" + share, mountPoint, "-o", options};
}

unsigned int StationServer::execureMountSharedDirectoryCommand(char const* host, char const* share,
                                                               char const* mountPoint,
                                                               char const* user,
                                                               char const* password) {
    const CredentialsFile login(browser_->temporaryFolder(), user, password);
    if (!login.isReady()) {
        return ContSrvResult_UnmountFailed;
    }
    ShellCommand command(mountCommand(host, share, mountPoint, login.path()),
                         browser_->temporaryFolder());
    command.execute(true, true);
    if (command.getCommandResult() != 0 || !isReadableDirectory(mountPoint)) {
        errno = 0;
        return ContSrvResult_UnmountFailed;
    }
    return ContSrvResult_Success;
}

unsigned int StationServer::checkMouontCommandResult(CommandOutput* output) {
    static const char* const expected[] = {"creating lame upcase table\n",
                                           "creating lame lowcase table\n"};
    if (output == nullptr || !output->isOpen()) {
        return ContSrvResult_UnmountFailed;
    }
    char line[lineSize];
    unsigned int count = 0;
    while (output->fgetc(line, lineSize) != nullptr) {
        if (count >= std::size(expected) || std::strcmp(line, expected[count]) != 0) {
            return ContSrvResult_UnmountFailed;
        }
        ++count;
    }
    return count == 0 ? ContSrvResult_UnmountFailed : ContSrvResult_Success;
}

unsigned int StationServer::remountSharedDirectory(char const* mountPoint) {
    if (mountPoint == nullptr) {
        return ContSrvResult_BadArgument;
    }
    std::string user, host, share;
    Netpath::parse(mountPoint, user, host, share);
    if (browser_->getLoginEntry(host)) {
        return resultFromErrno(ContSrvResult_UnmountFailed);
    }
    ::rmdir(mountPoint);
    errno = 0;
    return ContSrvResult_BadArgument;
}

unsigned int StationServer::unmountSharedDirectory(char const* host, char const* share,
                                                   char const* mountBase) {
    if (host == nullptr || share == nullptr || mountBase == nullptr ||
        !browser_->getLoginEntry(host)) {
        return ContSrvResult_BadArgument;
    }
    return resultFromErrno(ContSrvResult_UnmountFailed);
}

unsigned int StationServer::getStorageDeviceCapacity(char const* path, unsigned int& total,
                                                     unsigned int& used) {
    total = 0;
    used = 0;
    if (path == nullptr) {
        return ContSrvResult_BadArgument;
    }
    DIR* directory = ::opendir(path);
    if (directory == nullptr) {
        return resultFromErrno(ContSrvResult_CannotOpen);
    }
    // The file system type first: it has no blank, so the numbers follow the first one; the
    // name as given last, so the line ends with the path asked for.
    ShellCommand command({"df", "--output=fstype,size,used,file", "--", path},
                         browser_->temporaryFolder());
    CommandOutput* output = command.execute(true, false);
    unsigned int result = ContSrvResult_InvalidArgument;
    if (output != nullptr && output->isOpen()) {
        char line[lineSize];
        bool read = false;
        while (output->fgetc(line, lineSize) != nullptr) {
            read = true;
            if (takeoutSizeFromDfCommandResult(line, path, total, used)) {
                break;
            }
        }
        result = read ? ContSrvResult_Success : ContSrvResult_BadArgument;
    }
    ::closedir(directory);
    errno = 0;
    return result;
}

bool StationServer::takeoutSizeFromDfCommandResult(const char* line, const char* path,
                                                   unsigned int& size, unsigned int& used) {
    if (line == nullptr || path == nullptr || path[0] == '\0') {
        return false;
    }
    const char* at = std::strstr(line, path);
    if (at == nullptr) {
        return false;
    }
    const std::size_t rest = std::strcspn(at, "\n");
    if (rest != std::strlen(path)) {
        return false;
    }
    const char* blank = std::strchr(line, ' ');
    if (blank == nullptr) {
        return false;
    }
    const char* first = std::strpbrk(blank, "0123456789");
    if (first == nullptr) {
        return false;
    }
    const char* firstEnd = first + std::strspn(first, "0123456789");
    if (*firstEnd == '\0') {
        return false;
    }
    const char* second = std::strpbrk(firstEnd, "0123456789");
    if (second == nullptr) {
        return false;
    }
    size = decimal(first, firstEnd);
    used = decimal(second, second + std::strspn(second, "0123456789"));
    return true;
}

} // namespace ContSrv_vst_rack_qx
