/*
 * Copies files from the in-memory store to disk and lists a folder's files in a fixed order.
 * writeStoreTree empties the two content trees, then takes the names in turn: it strips the root,
 * checks that the rest stays inside the folder, reads the whole file into memory and writes it
 * out. It stops at the first failure and leaves what it has written so far in place. listTree
 * works on the disk alone.
 */
#include "tools/contents/ContentTree.h"

#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "tools/contents/FactoryContents.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace FactoryContents {

namespace fs = std::filesystem;

namespace {

// A relative name that stays inside its folder: no root, no "." or ".." part.
bool staysInside(const fs::path& relative) {
    // An absolute path has to be refused because folder / relative would drop folder and yield
    // that path alone.
    if (relative.empty() || relative.is_absolute()) {
        return false;
    }
    return std::none_of(relative.begin(), relative.end(),
                        [](const fs::path& part) { return part == "." || part == ".."; });
}

// The whole file of the store, read as any reader of it does.
bool readStored(const std::string& name, std::string& bytes) {
    ContSrv_vst_rack_qx::File file(name.c_str(), ContSrv_vst_rack_qx::OpenMode_Read);
    bytes.assign(file.getSize(), '\0');
    return file.isOpen() &&
           file.fread(bytes.data(), bytes.size(), ContSrv_vst_rack_qx::ContSrvResult_BadFormat) ==
               bytes.size();
}

bool writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code failed;
    fs::create_directories(path.parent_path(), failed);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return !failed && out.good();
}

} // namespace

bool writeStoreTree(const std::string& root, const std::vector<std::string>& files,
                    const fs::path& folder, std::string& error) {
    for (const char* tree : {PresetFolder, UserTemplateFolder}) {
        std::error_code failed;
        // remove_all reports no error for a tree that does not exist, so a first run into a new
        // folder passes.
        fs::remove_all(folder / tree, failed);
        if (failed) {
            error = "cannot empty " + (folder / tree).string() + ": " + failed.message();
            return false;
        }
    }
    const std::string prefix = root + "/";
    std::string bytes;
    for (const std::string& name : files) {
        // With root "/factory-contents", "/factory-contents/Preset/contents/voice.cfg" becomes
        // "Preset/contents/voice.cfg". A name without the prefix becomes an empty path, which
        // staysInside refuses.
        const fs::path relative(name.compare(0, prefix.size(), prefix) == 0
                                    ? name.substr(prefix.size())
                                    : std::string());
        if (!staysInside(relative)) {
            error = "refusing the name " + name;
            return false;
        }
        if (!readStored(name, bytes)) {
            error = "cannot read " + name;
            return false;
        }
        if (!writeFile(folder / relative, bytes)) {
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
    // Directory iteration has no specified order; sorting keeps the tables and labels that
    // writeEmbeddedSource numbers by position the same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace FactoryContents
