#pragma once

#include <cstdint>
#include <string>

namespace ContSrv_vst_rack_qx {

// The directory name under which a mounted network share lives: "__smb", a delimiter letter D,
// then user, host and share separated by D. D is the first capital letter found in none of the
// three names, so no escaping is needed. The name is also the key by which a share is found
// again for remounting; it never carries a password.
//
// Every name is refused when it could make a path leave its folder: a name containing '/', or a
// name that is "." or "..". (A C string cannot carry NUL.)
class Netpath {
public:
    // Appends the network path for user, host and share to out (out is not cleared).
    // 0 on success; -1 for a null or refused name, or when every letter A-Z occurs in the
    // names; out is then unchanged.
    static int32_t generate(char const* user, char const* host, char const* share,
                            std::string& out);

    // Splits the first network path found in path into its three names. 0 on success; -1 for a
    // null or empty path, no marker, a missing delimiter or a refused name. The outputs are set
    // one by one as they are found, so a failure may leave user (and host) already set.
    static int32_t parse(char const* path, std::string& user, std::string& host,
                         std::string& share);

    // Builds the text shown to the user: what precedes the marker, then "host_share".
    // -1 and out unchanged for a null or empty path; -1 and out = path when there is no marker;
    // 0 and out = path when the network part cannot be split.
    static int32_t to_dispstr(char const* path, std::string& out);

    // True when path is not null and contains the marker.
    static bool is_netpath(char const* path);
};

} // namespace ContSrv_vst_rack_qx
