#include "contsrv/storage/Netpath.h"

#include <cstring>
#include <string_view>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr std::string_view kMarker = "__smb";

// A name that would let the mount directory (or the share it names) escape its folder.
bool isRefusedName(std::string_view name) {
    return name == "." || name == ".." || name.find('/') != std::string_view::npos;
}

} // namespace

int32_t Netpath::generate(char const* user, char const* host, char const* share, std::string& out) {
    if (user == nullptr || host == nullptr || share == nullptr) {
        return -1;
    }
    std::string_view const names[] = {user, host, share};
    for (std::string_view name : names) {
        if (isRefusedName(name)) {
            return -1;
        }
    }
    char delimiter = 0;
    for (char c = 'A'; c <= 'Z' && delimiter == 0; ++c) {
        bool used = false;
        for (std::string_view name : names) {
            used = used || name.find(c) != std::string_view::npos;
        }
        if (!used) {
            delimiter = c;
        }
    }
    if (delimiter == 0) {
        return -1;
    }
    out.append(kMarker);
    for (std::string_view name : names) {
        out.push_back(delimiter);
        out.append(name);
    }
    return 0;
}

int32_t Netpath::parse(char const* path, std::string& user, std::string& host, std::string& share) {
    if (path == nullptr || *path == '\0') {
        return -1;
    }
    std::string_view text(path);
    size_t const marker = text.find(kMarker);
    if (marker == std::string_view::npos || marker + kMarker.size() >= text.size()) {
        return -1;
    }
    char const delimiter = text[marker + kMarker.size()];
    std::string_view rest = text.substr(marker + kMarker.size() + 1);

    size_t end = rest.find(delimiter);
    if (end == std::string_view::npos || isRefusedName(rest.substr(0, end))) {
        return -1;
    }
    user.assign(rest.substr(0, end));
    rest.remove_prefix(end + 1);

    end = rest.find(delimiter);
    if (end == std::string_view::npos || isRefusedName(rest.substr(0, end))) {
        return -1;
    }
    host.assign(rest.substr(0, end));
    rest.remove_prefix(end + 1);

    if (isRefusedName(rest)) {
        return -1;
    }
    share.assign(rest);
    return 0;
}

int32_t Netpath::to_dispstr(char const* path, std::string& out) {
    if (path == nullptr || *path == '\0') {
        return -1;
    }
    char const* marker = std::strstr(path, kMarker.data());
    if (marker == nullptr) {
        out = path;
        return -1;
    }
    std::string user;
    std::string host;
    std::string share;
    if (parse(marker, user, host, share) != 0) {
        out = path;
        return 0;
    }
    out.append(path, marker);
    out.append(host);
    out.push_back('_');
    out.append(share);
    return 0;
}

bool Netpath::is_netpath(char const* path) {
    return path != nullptr && std::strstr(path, kMarker.data()) != nullptr;
}

} // namespace ContSrv_vst_rack_qx
