#include "contsrv/storage/StoragePath.h"

#include <vector>

namespace ContSrv_vst_rack_qx {

std::string StoragePath::normalize(std::string const& path, std::string const& base) {
    std::string joined = path;
    if (joined.empty() || joined.front() != '/') {
        joined = base + "/" + path;
    }
    // Components are resolved in order, so "a/./.." names the parent of a, as the file system
    // sees it; replacing text patterns one after another would get that wrong.
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= joined.size()) {
        std::string::size_type slash = joined.find('/', start);
        if (slash == std::string::npos) {
            slash = joined.size();
        }
        const std::string part = joined.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string result;
    for (const std::string& part : parts) {
        result += "/" + part;
    }
    return result.empty() ? "/" : result;
}

bool StoragePath::isWithin(std::string const& path, std::string const& root) {
    if (root.empty() || path.compare(0, root.size(), root) != 0) {
        return false;
    }
    // The top folder "/" holds every absolute path.
    return path.size() == root.size() || root.back() == '/' || path[root.size()] == '/';
}

} // namespace ContSrv_vst_rack_qx
