#pragma once

#include <filesystem>
#include <string>

namespace FactoryContents {

// Writes the C++ source of the embedded contents (the tables of MemContents.h): every file of
// folder's Preset tree in g_memPresetContents and of its UserTemplate tree in
// g_memUserTemplateContents, each record with the file's path relative to folder, its bytes and
// its size, in byte order of the paths. The bytes are not spelled out in C++: the assembler
// takes them from the files (.incbin), one array per file, so the source stays small and quick
// to compile. The source is rewritten on every call, so its object is rebuilt whenever the
// files may have changed. False, with the reason in error, when the source cannot be written.
bool writeEmbeddedSource(const std::filesystem::path& folder, const std::filesystem::path& source,
                         std::string& error);

} // namespace FactoryContents
