/*
 * Opens a project container on a caller's buffer or a disk file, lists its entries and gathers the
 * entries of a save. A read container is parsed inside its constructor, and the listing calls then
 * search the map of entries by content type, handing out copies. For a written one,
 * saveContentData replaces one type's list in that map per call, and the file is produced when
 * writeOnce runs, at the latest in the destructor. One table of codes translates between types and
 * chunk ids, so a type without a code cannot be saved.
 */
#include "contsrv/project/ProjectFile.h"

#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/project/ProjectFileHost.h"

#include <array>
#include <cstring>
#include <unistd.h>

namespace ContSrv_vst_rack_qx {

namespace {

// The three-letter code of each type, indexed by type number; empty for types that are never
// stored in a container.
constexpr std::array<const char*, 38> contentCodes = {
    "",    "MLT", "MST", "PFM", "VCE", "WFM", "ARP", "PTN", "SNG", "",    "",    "",    "",
    "SYS", "FVT", "SCH", "PCH", "PMT", "SMT", "WIM", "",    "",    "",    "MLM", "ARM", "ZLM",
    "SYM", "EDT", "MTM", "MLV", "ARV", "VCV", "MAM", "AIM", "ASM", "EBM", "AMM", "FDT"};

// The bounds test keeps a type number of 38 or more out of the table; it gets the same empty code
// as an unused slot, so callers need to test for one case only.
const char* codeOf(_ContType type) {
    return type < contentCodes.size() ? contentCodes[type] : "";
}

// A name from a project or the model that would reach outside its folder.
bool leavesFolder(const std::string& name) {
    // The explicit length 2 puts the zero byte into the searched set; built from the literal
    // alone, the set would stop at the slash. A zero inside a name would cut the path short once
    // it is passed on as a C string.
    return name.empty() || name == "." || name == ".." ||
           name.find_first_of(std::string("/\0", 2)) != std::string::npos;
}

} // namespace

ProjectFile::ProjectFile(Data* buffer, unsigned int mode, ProjectFileHost* owner, unsigned int id,
                         _ContSrvResult& result)
    : MemFile(buffer, mode), host(owner), requestId(id) {
    if (mode == OpenMode_Write) {
        writeOnDestruction = true;
        result = ContSrvResult_Success;
    } else if (mode == OpenMode_Read) {
        result = static_cast<_ContSrvResult>(readPKDMubeFile());
    } else {
        // writeOnDestruction stays false here, so destroying the refused container writes nothing.
        result = ContSrvResult_NothingDone;
    }
    setResult(result);
}

// The base starts with a null buffer because the bytes belong to this object: ownedData holds them
// and data is pointed at it once it exists.
ProjectFile::ProjectFile(const char* path, unsigned int mode, ProjectFileHost* owner,
                         unsigned int id, _ContSrvResult& result)
    : MemFile(nullptr, mode), host(owner), requestId(id) {
    if (path == nullptr || *path == '\0') {
        result = ContSrvResult_BadArgument;
    } else if (mode == OpenMode_Write) {
        diskPath = path;
        ownedData = std::make_unique<Data>();
        data = ownedData.get();
        writeOnDestruction = true;
        result = ContSrvResult_Success;
    } else if (mode == OpenMode_Read) {
        diskPath = path;
        result = static_cast<_ContSrvResult>(readDiskFile(path, ownedData));
        data = ownedData.get();
        // readDiskFile leaves the buffer null when it fails, so parsing has to wait for its
        // success.
        if (result == ContSrvResult_Success) {
            result = static_cast<_ContSrvResult>(readPKDMubeFile());
        }
    } else {
        result = ContSrvResult_NothingDone;
    }
    setResult(result);
}

ProjectFile::~ProjectFile() {
    writeOnce();
}

void ProjectFile::writeOnce() {
    if (writeOnDestruction) {
        // Cleared before the write, so when a derived destructor has already called this, the base
        // destructor's call does nothing, even if that write failed.
        writeOnDestruction = false;
        writePKDMubeFile();
    }
}

std::string ProjectFile::getEntryChunkId(_ContType type) {
    const char* code = codeOf(type);
    return *code == '\0' ? std::string() : std::string("E") + code;
}

std::string ProjectFile::getDataChunkId(_ContType type) {
    const char* code = codeOf(type);
    return *code == '\0' ? std::string() : std::string("D") + code;
}

_ContType ProjectFile::getContentType(const char* id) {
    if (id == nullptr || (id[0] != 'E' && id[0] != 'D')) {
        return ContType_Void;
    }
    for (unsigned int type = 1; type < contentCodes.size(); ++type) {
        // Comparing four characters takes in the code's terminator, so the id must end right after
        // its three letters: "EVCE" and "DVCE" both give type 4, "EVCEX" gives ContType_Void. An
        // id taken from raw chunk bytes therefore needs a terminating zero.
        if (*contentCodes[type] != '\0' && std::strncmp(id + 1, contentCodes[type], 4) == 0) {
            return static_cast<_ContType>(type);
        }
    }
    return ContType_Void;
}

unsigned int ProjectFile::getEntryList(std::vector<EntryElement>& list, _ContType type,
                                       unsigned int number) {
    auto it = types.find(type);
    if (it == types.end()) {
        // An absent type counts as success even when one particular number was asked for;
        // BadArgument is kept for a type that is present but lacks the number.
        return ContSrvResult_Success;
    }
    for (const EntryElement& entry : it->second.entries) {
        if (number == ContentNumber_All) {
            list.push_back(entry);
        } else if (entry.contentNumber == number) {
            list.push_back(entry);
            return ContSrvResult_Success;
        }
    }
    return number == ContentNumber_All ? ContSrvResult_Success : ContSrvResult_BadArgument;
}

unsigned int ProjectFile::getEntryList(std::vector<EntryElement>& list, _ContType type,
                                       unsigned int first, unsigned int last) {
    auto it = types.find(type);
    if (it != types.end()) {
        for (const EntryElement& entry : it->second.entries) {
            if (first <= entry.contentNumber && entry.contentNumber <= last) {
                list.push_back(entry);
            }
        }
    }
    return ContSrvResult_Success;
}

// The result follows file order, not the order of the set. Entries sharing a number all match, and
// a requested number without an entry is passed over silently.
unsigned int ProjectFile::getEntryList(std::vector<EntryElement>& list, _ContType type,
                                       const std::set<unsigned int>& numbers) {
    auto it = types.find(type);
    if (it != types.end()) {
        for (const EntryElement& entry : it->second.entries) {
            if (numbers.count(entry.contentNumber) != 0) {
                list.push_back(entry);
            }
        }
    }
    return ContSrvResult_Success;
}

unsigned int ProjectFile::getContentNumber(_ContType type, const char* dataFileName) {
    auto it = types.find(type);
    if (dataFileName == nullptr || it == types.end()) {
        return ContentNumber_Void;
    }
    for (const EntryElement& entry : it->second.entries) {
        if (entry.dataFileName == dataFileName) {
            return entry.contentNumber;
        }
    }
    return ContentNumber_Void;
}

// Replaces whatever was collected for the type before, so all of a type's contents must come in
// one call. Success does not mean that each info was taken: one with an unusable name or a failed
// size lookup is dropped without a report.
unsigned int ProjectFile::saveContentData(_ContType type, const std::vector<_ContentInfo>& infos) {
    if (openMode == OpenMode_Read) {
        return ContSrvResult_PermissionDenied;
    }
    if (getEntryChunkId(type).empty()) {
        return ContSrvResult_BadArgument;
    }
    writeOnDestruction = true;
    if (infos.empty()) {
        types.erase(type);
        return ContSrvResult_Success;
    }
    _DataFileInfo& info = types[type];
    info.changed = true;
    info.entries.clear();
    // The index passed on is the position in infos, counting dropped ones too; for a wave image it
    // selects the waveform entry whose waves are measured.
    for (unsigned int i = 0; i < infos.size(); ++i) {
        const _ContentInfo& content = infos[i];
        EntryElement entry;
        entry.name = content.contentName;
        entry.contentNumber = content.contentNumber;
        entry.favoriteFlag = static_cast<std::uint8_t>(content.favoriteFlag);
        entry.dataFileName = content.dataFileName;
        entry.relatedFileNames = content.relatedFiles;
        std::string path;
        if (workAreaPath(type, entry.dataFileName, path) &&
            setEntryInfomation(type, path, entry, i) == ContSrvResult_Success) {
            info.entries.push_back(std::move(entry));
        }
    }
    // A type whose infos were all dropped is removed again, so it does not stay in the map with an
    // empty list.
    if (info.entries.empty()) {
        types.erase(type);
    }
    return ContSrvResult_Success;
}

unsigned int ProjectFile::setEntryInfomation(_ContType type, const std::string& path,
                                             EntryElement& entry, unsigned int index) {
    // The fields hold 16 bits, so the low half of each id is kept: user 70000 is recorded as 4464.
    entry.ownerUserId = static_cast<std::uint16_t>(::getuid());
    entry.ownerGroupId = static_cast<std::uint16_t>(::getgid());
    if (type == ContType_WaveImage) {
        entry.dataSize = getWaveImageDataChunkSize(index, entry.waves);
        // A size of 4 is the wave count alone, meaning no waves. Going by the layout extractWave
        // reads, waves of 100 and 50 bytes would give 4 + (4 + 100) + (4 + 50) = 162.
        return entry.dataSize == 4 ? ContSrvResult_NoSuchFile : ContSrvResult_Success;
    }
    if (!File::exists(path.c_str())) {
        entry.dataSize = 0;
        // A pattern or song without a file is still listed, with size 0; extractDataFile later
        // registers such an entry without creating a file.
        return type == ContType_Pattern || type == ContType_Song ? ContSrvResult_Success
                                                                 : ContSrvResult_NoSuchFile;
    }
    const std::uint64_t size = File::filesize(path.c_str());
    // The entry stores its size in 32 bits; a larger file is refused here rather than recorded
    // with a wrapped size.
    if (size > 0xFFFFFFFFu) {
        return ContSrvResult_BadFormat;
    }
    entry.dataSize = static_cast<std::uint32_t>(size);
    return ContSrvResult_Success;
}

// The name is appended directly, so the folder the host supplies has to end with its separator.
// The name is checked before the host is asked, which leaves path untouched on refusal.
bool ProjectFile::workAreaPath(_ContType type, const std::string& fileName, std::string& path) {
    if (host == nullptr || leavesFolder(fileName)) {
        return false;
    }
    host->getWorkDirectory(path, type);
    path += fileName;
    return true;
}

unsigned int ProjectFile::extractModelData(_ContType, EntryElement&) {
    return ContSrvResult_NothingDone;
}

unsigned int ProjectFile::writeModelDataChunk(_ContType, EntryElement&) {
    return ContSrvResult_WriteError;
}

unsigned int ProjectFile::copyPKDMubeChunk(_ContType) {
    return ContSrvResult_WriteError;
}

} // namespace ContSrv_vst_rack_qx
