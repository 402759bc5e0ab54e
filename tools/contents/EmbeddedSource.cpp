#include "tools/contents/EmbeddedSource.h"

#include "tools/contents/ContentTree.h"
#include "tools/contents/FactoryContents.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace FactoryContents {

namespace fs = std::filesystem;

namespace {

struct TableSource {
    const char* tree;
    const char* dataPrefix;
    const char* table;
    const char* count;
};

const TableSource tableSources[] = {
    {PresetFolder, "s_memPresetContentsData", "g_memPresetContents", "g_memPresetContentsCount"},
    {UserTemplateFolder, "s_memUserTemplateContentsData", "g_memUserTemplateContents",
     "g_memUserTemplateContentsCount"},
};

constexpr char rawStringEnd[] = ")krqx\"";

struct EmbeddedFile {
    std::string path;
    fs::path file;
    std::uintmax_t size;
};

// A string literal that C++ and the assembler read alike: quotes, backslashes and bytes outside
// printable ASCII escaped (octal).
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7E) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

bool collect(const fs::path& folder, const TableSource& source, std::vector<EmbeddedFile>& files,
             std::string& error) {
    for (const std::string& path : listTree(folder, source.tree)) {
        std::error_code failed;
        const fs::path file = fs::absolute(folder / path, failed);
        const std::uintmax_t size = failed ? 0 : fs::file_size(file, failed);
        if (failed) {
            error = "cannot read " + (folder / path).string() + ": " + failed.message();
            return false;
        }
        // The assembler's lines stand in a raw string literal that this text would end.
        if (file.string().find(rawStringEnd) != std::string::npos) {
            error = "cannot embed a file named " + file.string();
            return false;
        }
        files.push_back({path, file, size});
    }
    if (files.empty()) {
        error = "no files below " + (folder / source.tree).string();
        return false;
    }
    return true;
}

void writeBytes(std::ostream& out, const TableSource& source,
                const std::vector<EmbeddedFile>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        out << source.dataPrefix << i + 1 << ":\n"
            << "    .incbin " << quoted(files[i].file.string()) << "\n";
    }
}

void writeTable(std::ostream& out, const TableSource& source,
                const std::vector<EmbeddedFile>& files) {
    out << "extern \"C\" {\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        out << "extern const char " << source.dataPrefix << i + 1 << "[];\n";
    }
    out << "}\n\nnamespace J5V_MemContents_vst_rack_qx {\n\n"
        << "const MemContent " << source.table << "[] = {\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        out << "    {" << quoted(files[i].path) << ", " << source.dataPrefix << i + 1 << ", "
            << files[i].size << "u},\n";
    }
    out << "};\nconst unsigned int " << source.count << " = " << files.size() << ";\n\n"
        << "} // namespace J5V_MemContents_vst_rack_qx\n\n";
}

} // namespace

bool writeEmbeddedSource(const fs::path& folder, const fs::path& source, std::string& error) {
    std::vector<EmbeddedFile> files[std::size(tableSources)];
    for (std::size_t t = 0; t < std::size(tableSources); ++t) {
        if (!collect(folder, tableSources[t], files[t], error)) {
            return false;
        }
    }
    std::ostringstream out;
    out << "// Made by krqx_factory_contents from the files below " << folder.generic_string()
        << ". Do not edit.\n"
        << "#include \"tools/contents/MemContents.h\"\n\n"
        << "// The files' bytes, one local array each, taken by the assembler from the files.\n"
        << "asm(R\"krqx(\n    .pushsection .rodata\n";
    for (std::size_t t = 0; t < std::size(tableSources); ++t) {
        writeBytes(out, tableSources[t], files[t]);
    }
    out << "    .popsection\n)krqx\");\n\n";
    for (std::size_t t = 0; t < std::size(tableSources); ++t) {
        writeTable(out, tableSources[t], files[t]);
    }

    std::error_code failed;
    fs::create_directories(source.parent_path(), failed);
    std::ofstream file(source, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (failed || !file.good()) {
        error = "cannot write " + source.string();
        return false;
    }
    return true;
}

} // namespace FactoryContents
