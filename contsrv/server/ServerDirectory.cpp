#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/files/Utility.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerReply.h"
#include "contsrv/storage/StorageArea.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// Directory and project-file requests. They act on the operating system's file system, and
// every path a client sends is confined to the storage area before anything touches it.
namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::MemoryHolder;
using Final = StorageArea::FinalComponent;
using namespace ServerReply;

namespace {

constexpr std::uint32_t FileListEnd = 0;
constexpr std::uint32_t ContentListEnd = ContentNumber_Void;
constexpr unsigned int OwnerWrite = 0200;

void deleteProject(ProjectFile* project) {
    delete project;
}

} // namespace

void Server::checkDirectory(MemoryHolder& request, MemoryHolder* reply) {
    const std::string path = text(request);
    std::string confined;
    unsigned int result = StorageArea(storageDirectory, storageDeviceManager.get())
                              .confine(path.c_str(), Final::Follow, confined);
    if (result == ContSrvResult_Success) {
        struct stat info {};
        result = Utility_vst_rack_qx::stat(confined.c_str(), &info);
    }
    answer(reply, {result});
}

void Server::requestFileList(MemoryHolder& request, MemoryHolder* reply) {
    if (reply == nullptr) {
        return;
    }
    const std::string path = text(request);
    reply->clear();
    const StorageArea area(storageDirectory, storageDeviceManager.get());
    std::string confined;
    DIR* directory = nullptr;
    if (area.confine(path.c_str(), Final::Follow, confined) == ContSrvResult_Success) {
        directory = ::opendir(confined.c_str());
    }
    if (directory == nullptr) {
        errno = 0;
        reply->writeU32(FileListEnd);
        return;
    }
    // The storage directory itself and the top of each medium's tree have no parent entry.
    const std::string parent = confined.substr(0, confined.rfind('/') + 1);
    const std::string top = area.getRoot() + "/";
    const std::string folder = confined == "/" ? confined : confined + "/";
    if (parent != top && folder != top) {
        encodeFileListElement(*reply, folder, "..");
    }
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            encodeFileListElement(*reply, folder, entry->d_name);
        }
    }
    // A failing close, like the failures of single entries, leaves no error number behind.
    ::closedir(directory);
    errno = 0;
    reply->writeU32(FileListEnd);
}

void Server::makeDirectory(MemoryHolder& request, MemoryHolder* reply) {
    const std::string path = text(request);
    const mode_t mode = static_cast<mode_t>(u32(request) & 0777);
    std::string confined;
    unsigned int result = StorageArea(storageDirectory, storageDeviceManager.get())
                              .confine(path.c_str(), Final::Keep, confined);
    if (result != ContSrvResult_Success) {
        answer(reply, {result});
        return;
    }
    // Created private, then given exactly the requested bits through its own descriptor: the
    // process-wide creation mask stays as it is for every other thread.
    errno = 0;
    if (::mkdir(confined.c_str(), 0700) != 0) {
        answer(reply, {resultFromErrno(ContSrvResult_MakeDirectoryFailed)});
        return;
    }
    const int descriptor = ::open(confined.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (descriptor < 0 || ::fchmod(descriptor, mode) != 0) {
        result = resultFromErrno(ContSrvResult_MakeDirectoryFailed);
        ::rmdir(confined.c_str());
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    errno = 0;
    answer(reply, {result});
}

void Server::removeDirectory(char const* sender, MemoryHolder& request) {
    const std::string path = text(request);
    std::string confined;
    unsigned int result = StorageArea(storageDirectory, storageDeviceManager.get())
                              .confine(path.c_str(), Final::Keep, confined);
    struct stat info {};
    if (result == ContSrvResult_Success) {
        result = Utility_vst_rack_qx::stat(confined.c_str(), &info);
    }
    if (result == ContSrvResult_Success && (info.st_mode & OwnerWrite) == 0) {
        result = ContSrvResult_PermissionDenied;
    }
    if (result == ContSrvResult_Success) {
        result = Utility_vst_rack_qx::remove(confined.c_str());
        std::string pair;
        getPairFileExtension(confined, pair);
        if (result == ContSrvResult_Success && !pair.empty()) {
            std::string companion = confined;
            changeFileExtension(companion, pair.c_str());
            result = Utility_vst_rack_qx::remove(companion.c_str());
        }
    }
    MemoryHolder payload(4);
    payload.writeU32(result);
    sendClientPort(getClientPortIndex(sender ? sender : ""), EvtTyp_FinishRemoveDirectory, &payload,
                   nullptr, EvtBehave_Void);
}

void Server::renameDirectory(MemoryHolder& request, MemoryHolder* reply) {
    const std::string from = text(request);
    const std::string to = text(request);
    const StorageArea area(storageDirectory, storageDeviceManager.get());
    std::string source, destination;
    unsigned int result = area.confine(from.c_str(), Final::Keep, source);
    if (result == ContSrvResult_Success) {
        result = area.confine(to.c_str(), Final::Keep, destination);
    }
    if (result != ContSrvResult_Success) {
        answer(reply, {result});
        return;
    }
    errno = 0;
    if (std::rename(source.c_str(), destination.c_str()) != 0) {
        answer(reply, {resultFromErrno(ContSrvResult_RenameFailed)});
        return;
    }
    std::string pair;
    getPairFileExtension(source, pair);
    if (!pair.empty()) {
        changeFileExtension(source, pair.c_str());
        changeFileExtension(destination, pair.c_str());
        if (std::rename(source.c_str(), destination.c_str()) != 0) {
            result = resultFromErrno(ContSrvResult_RenameFailed);
        }
    }
    errno = 0;
    answer(reply, {result});
}

void Server::copyProject(MemoryHolder& request, MemoryHolder* reply) {
    const std::string from = text(request);
    const std::string to = text(request);
    const StorageArea area(storageDirectory, storageDeviceManager.get());
    std::string source, destination;
    unsigned int result = area.confine(from.c_str(), Final::Follow, source);
    if (result == ContSrvResult_Success) {
        result = area.confine(to.c_str(), Final::Follow, destination);
    }
    if (result == ContSrvResult_Success) {
        result = Utility_vst_rack_qx::copy(source.c_str(), destination.c_str());
    }
    answer(reply, {result});
}

void Server::openProject(MemoryHolder& request, MemoryHolder* reply) {
    const std::string path = text(request);
    const unsigned int id = takeRequestId();
    std::string confined;
    unsigned int result = StorageArea(storageDirectory, storageDeviceManager.get())
                              .confine(path.c_str(), Final::Follow, confined);
    struct stat info {};
    if (result == ContSrvResult_Success) {
        result = Utility_vst_rack_qx::stat(confined.c_str(), &info);
    }
    if (result == ContSrvResult_Success && S_ISREG(info.st_mode)) {
        _ContSrvResult opened = ContSrvResult_Success;
        ProjectFile* project = createProjectFile(confined.c_str(), OpenMode_Read, id, opened);
        result = opened;
        if (project != nullptr) {
            addOpenProject(id, OpenProject(project, &deleteProject));
        } else if (result == ContSrvResult_Success) {
            // A file of no known project kind leaves the result untouched; it was not opened.
            result = ContSrvResult_BadArgument;
        }
    } else if (result == ContSrvResult_Success) {
        result = ContSrvResult_IsDirectory;
    }
    answer(reply, {result, id});
}

void Server::requestContentsList(MemoryHolder& request, MemoryHolder* reply) {
    if (reply == nullptr) {
        return;
    }
    const std::uint32_t projectId = u32(request);
    const auto type = static_cast<_ContType>(u32(request));
    reply->clear();
    const auto open = openProjects.find(projectId);
    if (open != openProjects.end() && open->second) {
        std::vector<ProjectFile::EntryElement> entries;
        open->second->getEntryList(entries, type, ContentNumber_All);
        for (const ProjectFile::EntryElement& entry : entries) {
            reply->writeU32(entry.contentNumber);
            EvtSrv_vst_rack_qx::Convertor::encode(*reply, entry.name);
            reply->writeU16(entry.ownerUserId);
            reply->writeU16(entry.ownerGroupId);
            reply->writeU32(entry.dataSize);
            reply->writeU32(entry.reserved);
        }
    }
    reply->writeU32(ContentListEnd);
}

} // namespace ContSrv_vst_rack_qx
