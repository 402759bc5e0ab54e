#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace FactoryContents {

// Writes every writable file of the in-memory store whose name begins with root + "/" into
// folder, at its path below root. The folder's Preset and UserTemplate trees are emptied first,
// so that no file of an earlier run stays behind. False, with the reason in error, when a file
// cannot be written or a name would leave the folder.
bool writeStoreTree(const std::string& root, const std::filesystem::path& folder,
                    std::string& error);

// Every regular file below folder/tree, as paths relative to folder with '/' between their
// parts, in byte order; empty when there is no such tree.
std::vector<std::string> listTree(const std::filesystem::path& folder, const char* tree);

} // namespace FactoryContents
