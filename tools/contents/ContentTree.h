#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace FactoryContents {

// Writes the in-memory store's files (each name beginning with root + "/") into folder, at their
// paths below root. The folder's Preset and UserTemplate trees are emptied first, so that no file
// of an earlier run stays behind. False, with the reason in error, when a file cannot be read or
// written or a name would leave the folder.
bool writeStoreTree(const std::string& root, const std::vector<std::string>& files,
                    const std::filesystem::path& folder, std::string& error);

// Every regular file below folder/tree, as paths relative to folder with '/' between their
// parts, in byte order; empty when there is no such tree.
std::vector<std::string> listTree(const std::filesystem::path& folder, const char* tree);

} // namespace FactoryContents
