// The undo directories: a pattern or song about to be replaced, with its voices, waits there
// until the client restores it or throws it away.
#include "contsrv/content/Configuration.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/files/WorkAreaFiles.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerCompanionFiles.h"
#include "contsrv/server/ServerReply.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using ModelSrv_vst_rack_qx::ModelPartId_Void;

namespace {

char const* const UndoFolder = "undo/";
char const* const UndoTable = ".config";

bool isSequence(unsigned int type) {
    return type == ContType_Pattern || type == ContType_Song;
}

Interface::_VoiceType voiceTypeOf(_ContType type) {
    return type == ContType_Pattern ? Interface::VoiceType_Pattern : Interface::VoiceType_Song;
}

// The type and number of a pattern or song request; false, with ContSrvResult_BadArgument answered,
// for a short request or another type.
bool readSequenceRequest(MemoryHolder* request, MemoryHolder* reply, _ContType& type,
                         unsigned int& number) {
    std::uint32_t wireType = 0;
    std::uint32_t wireNumber = 0;
    if (request == nullptr || !request->readU32(wireType) || !request->readU32(wireNumber) ||
        !isSequence(wireType)) {
        ServerReply::answer(reply, {ContSrvResult_BadArgument});
        return false;
    }
    type = static_cast<_ContType>(wireType);
    number = wireNumber;
    return true;
}

// The voices of a pattern or song slot go (into the undo folder with toUndo); the voice table
// follows.
void removeSequenceVoices(Server& server, _ContType type, unsigned int number, bool toUndo) {
    unsigned int first = 0;
    unsigned int last = 0;
    server.getVoiceContentNumberLimit(voiceTypeOf(type), number, first, last);
    server.removeVoiceContent(first, last, toUndo);
    server.overwriteConfiguration(ContType_Voice, false);
}

// Removes the store's files of a folder that are not inside its undo folder.
void removeStoreFilesOutsideUndo(std::string const& directory) {
    const std::string undo = directory + UndoFolder;
    std::vector<std::string> names;
    auto collect = [&](auto const& files) {
        for (auto it = files.lower_bound(directory);
             it != files.end() && it->first.compare(0, directory.size(), directory) == 0; ++it) {
            const bool inUndo = it->first.compare(0, undo.size(), undo) == 0;
            // A name ending in '*' would be taken as a prefix; it is left alone.
            if (!inUndo && it->first.back() != '*') {
                names.push_back(it->first);
            }
        }
    };
    {
        File::StoreLock hold;
        collect(File::virtualFiles());
        collect(File::virtualFixedFiles());
    }
    for (std::string const& name : names) {
        File::remove(name.c_str());
    }
}

} // namespace

unsigned int Server::moveToUndoDirectory(_ContType type, unsigned int number) {
    if (number == ContentNumber_All) {
        const unsigned int result = moveToUndoDirectoryAll(type);
        if (result != ContSrvResult_Success) {
            return result;
        }
        return Interface::removeContent(type, ModelPartId_Void);
    }
    const unsigned int id = getContentId(type, number);
    if (id == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    _ContentInfo info;
    const unsigned int result = getContentInformation(type, id, info, false);
    if (result != ContSrvResult_Success) {
        return result;
    }
    moveContentToUndoDirectory(type, info);
    return Interface::removeContent(type, id);
}

void Server::moveContentToUndoDirectory(_ContType type, _ContentInfo const& info) {
    const std::string directory = workDirectory + getSubDirectoryName(type);
    const std::string undo = directory + UndoFolder;
    {
        Configuration_vst_rack_qx table((undo + UndoTable).c_str(), OpenMode_ReadWrite);
        std::vector<_ContentInfo>* list = nullptr;
        table.getContentInfo(list);
        list->push_back(info);
        table.setContentInfo(nullptr);
    }
    if (!isWorkAreaFileName(info.dataFileName)) {
        return;
    }
    // A file that is not there (a content without data, a missing companion) stays missing.
    WorkAreaFiles::move(directory + info.dataFileName, undo + info.dataFileName);
    for (std::string const& companion : companionFilesOf(type, info.dataFileName)) {
        WorkAreaFiles::move(directory + companion, undo + companion);
    }
}

unsigned int Server::moveToUndoDirectoryAll(_ContType type) {
    const std::string directory = workDirectory + getSubDirectoryName(type);
    const std::string undo = directory + UndoFolder;
    unsigned int result =
        WorkAreaFiles::move(workDirectory + getConfigurationName(type), undo + UndoTable);
    if (result != ContSrvResult_Success) {
        return result;
    }
    std::vector<WorkAreaFiles::Entry> entries;
    result = WorkAreaFiles::list(directory, entries);
    if (result != ContSrvResult_Success) {
        return result;
    }
    for (WorkAreaFiles::Entry const& entry : entries) {
        if (entry.examined != ContSrvResult_Success) {
            break;
        }
        if (entry.kind == WorkAreaFiles::Kind::Directory) {
            continue;
        }
        if (WorkAreaFiles::move(directory + entry.name, undo + entry.name) !=
            ContSrvResult_Success) {
            break;
        }
    }
    return ContSrvResult_Success;
}

unsigned int Server::restoreUndoDirectory(_ContType type) {
    const std::string directory = workDirectory + getSubDirectoryName(type);
    const std::string undo = directory + UndoFolder;
    std::vector<WorkAreaFiles::Entry> entries;
    unsigned int result = WorkAreaFiles::list(undo, entries);
    if (result != ContSrvResult_Success) {
        return result;
    }
    for (WorkAreaFiles::Entry const& entry : entries) {
        if (entry.name == UndoTable) {
            reloadConfiguration(type, undo + UndoTable);
            result = WorkAreaFiles::remove(undo + UndoTable);
        } else if (entry.examined != ContSrvResult_Success) {
            result = entry.examined;
        } else if (entry.kind == WorkAreaFiles::Kind::File) {
            result = WorkAreaFiles::move(undo + entry.name, directory + entry.name);
        }
        if (result != ContSrvResult_Success) {
            break;
        }
    }
    if (result == ContSrvResult_Success && isSequence(type)) {
        result = restoreUndoDirectory(ContType_Voice);
        // A pattern or song without voices moved none: there is nothing of theirs to restore.
        if (result == ContSrvResult_NoSuchFile) {
            result = ContSrvResult_Success;
        }
    }
    // The table follows whatever records came back, also when the walk stopped early.
    overwriteConfiguration(type, false);
    return result;
}

void Server::moveContentToUndo(MemoryHolder* request, MemoryHolder* reply) {
    _ContType contentType = ContType_Void;
    unsigned int number = 0;
    if (!readSequenceRequest(request, reply, contentType, number)) {
        return;
    }
    removeSequenceVoices(*this, contentType, number, true);
    const unsigned int result = moveToUndoDirectory(contentType, number);
    overwriteConfiguration(contentType, false);
    ServerReply::answer(reply, {result});
}

void Server::executeUndoContent(MemoryHolder* request, MemoryHolder* reply) {
    _ContType contentType = ContType_Void;
    unsigned int number = 0;
    if (!readSequenceRequest(request, reply, contentType, number)) {
        return;
    }
    removeSequenceVoices(*this, contentType, number, false);
    if (number == ContentNumber_All) {
        // What replaced the moved contents goes; the undo folder inside the type's folder, which
        // holds what is restored next, stays.
        removeDataFile(getConfigurationName(contentType));
        removeStoreFilesOutsideUndo(workDirectory + getSubDirectoryName(contentType));
        Interface::removeContent(contentType, ModelPartId_Void);
    } else {
        removeContent(contentType, number);
    }
    overwriteConfiguration(contentType, false);
    ServerReply::answer(reply, {restoreUndoDirectory(contentType)});
}

void Server::destroyUndoContent(MemoryHolder* request, MemoryHolder*) {
    std::uint32_t type = 0;
    if (request != nullptr && request->readU32(type) && isSequence(type)) {
        clearUndoDirectory(static_cast<_ContType>(type));
    }
}

} // namespace ContSrv_vst_rack_qx
