#include "appcs/network/CredentialsFile.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace ContSrv_vst_rack_qx {

namespace {

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool CredentialsFile::isWritable(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

CredentialsFile::CredentialsFile(const std::string& folder, const std::string& user,
                                 const std::string& password) {
    if (!isWritable(user) || !isWritable(password)) {
        return;
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        errno = 0;
        return;
    }
    std::string pattern = folder + (folder.ends_with('/') ? "" : "/") + "loginXXXXXX";
    // mkstemp makes the file owner-only (0600) whatever the process's file-creation mask.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        errno = 0;
        return;
    }
    std::string text = "username=" + user + "\npassword=" + password + "\n";
    const bool written = writeAll(fd, text);
    std::fill(text.begin(), text.end(), '\0');
    ::close(fd);
    if (!written) {
        ::unlink(pattern.c_str());
        errno = 0;
        return;
    }
    path_ = pattern;
}

CredentialsFile::~CredentialsFile() {
    if (!path_.empty()) {
        ::unlink(path_.c_str());
    }
}

} // namespace ContSrv_vst_rack_qx
