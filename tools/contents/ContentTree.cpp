#include "tools/contents/ContentTree.h"

#include "contsrv/files/File.h"
#include "tools/contents/FactoryContents.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace FactoryContents {

namespace fs = std::filesystem;

namespace {

// A relative name that stays inside its folder: no root, no "." or ".." part.
bool staysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute()) {
        return false;
    }
    return std::none_of(relative.begin(), relative.end(),
                        [](const fs::path& part) { return part == "." || part == ".."; });
}

bool writeFile(const fs::path& path, const ContSrv_vst_rack_qx::File::Bytes& bytes) {
    std::error_code failed;
    fs::create_directories(path.parent_path(), failed);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return !failed && out.good();
}

} // namespace

bool writeStoreTree(const std::string& root, const fs::path& folder, std::string& error) {
    for (const char* tree : {PresetFolder, UserTemplateFolder}) {
        std::error_code failed;
        fs::remove_all(folder / tree, failed);
        if (failed) {
            error = "cannot empty " + (folder / tree).string() + ": " + failed.message();
            return false;
        }
    }
    const std::string prefix = root + "/";
    const auto& files = ContSrv_vst_rack_qx::File::virtualFiles();
    for (auto it = files.lower_bound(prefix);
         it != files.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        const fs::path relative(it->first.substr(prefix.size()));
        if (!staysInside(relative)) {
            error = "refusing the name " + it->first;
            return false;
        }
        if (!writeFile(folder / relative, it->second)) {
            error = "cannot write " + (folder / relative).string();
            return false;
        }
    }
    return true;
}

std::vector<std::string> listTree(const fs::path& folder, const char* tree) {
    std::vector<std::string> paths;
    std::error_code failed;
    for (fs::recursive_directory_iterator it(folder / tree, failed), end; !failed && it != end;
         it.increment(failed)) {
        if (it->is_regular_file()) {
            paths.push_back(it->path().lexically_relative(folder).generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace FactoryContents
