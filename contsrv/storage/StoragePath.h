#pragma once

#include <string>

namespace ContSrv_vst_rack_qx {

// Lexical path arithmetic for the paths that clients of the storage area send: nothing here
// looks at the file system.
class StoragePath {
public:
    // The absolute form of path: a path not starting with '/' is taken relative to base (an
    // absolute folder; a missing '/' between them is supplied). Empty, "." and ".."
    // components are resolved component by component, and ".." at the top stays at the top,
    // so the result never holds a "." or ".." component. The result has no trailing '/'; the
    // top itself is "/".
    static std::string normalize(std::string const& path, std::string const& base);

    // True when path is root or lies below it (root followed by '/'). An empty root holds
    // nothing. Both are compared as given, so both should be normalized.
    static bool isWithin(std::string const& path, std::string const& root);
};

} // namespace ContSrv_vst_rack_qx
