#pragma once

#include "contsrv/content/Interface.h"
#include "contsrv/project/LoadType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

// One entry of a directory listing as the server describes it.
struct _FileListElement {
    std::string name;
    // 1 to 7 project files, 8 WAV, 9 AIFF, 10 MIDI file, 11 directory, 12 symbolic link.
    std::uint32_t kind = 0;
    std::uint32_t permissions = 0; // low 16 bits of the wire value
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::int32_t size = 0;
    // Seconds since 1970.
    std::int64_t accessed = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
};

// One content of an opened project, in wire order.
struct _ContentListElement {
    std::uint32_t contentNumber = 0;
    std::string name;
    std::uint16_t ownerUserId = 0;
    std::uint16_t ownerGroupId = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t reserved = 0;
};

// A client of the content service for a browser of the storage area: it keeps a current
// directory like a small file manager and wraps the requests for shares, storage devices,
// directories, project files, loads and saves as calls with result codes. Answers that the
// server sends later arrive at the virtual result operations, which do nothing here; they run
// on the thread of the server's send (the requester's own, or the save/load thread).
//
// The caller holds the event-port manager's mutex around every request, as every sender to
// the service does. Every path goes through convertPath first; a restricted client refuses
// every path outside the storage area with ContSrvResult_IsDirectory before anything is sent (the
// server confines paths as well). Null names and ids are refused with
// ContSrvResult_InvalidArgument, null paths with ContSrvResult_IsDirectory.
class Storage : public Interface {
public:
    // Connects to the service under a name the event-port manager gives. The current
    // directory starts at the storage directory.
    Storage(EvtSrv_vst_rack_qx::EventPortManager* manager, bool restricted);
    ~Storage() override;

    // Server notifications to the result operations; returns ContSrvResult_Success for every type.
    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* data,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;

    // Requests answered later: each returns the send result.
    unsigned int requestHostList();
    unsigned int requestSharedDirectoryList(char const* host, char const* user,
                                            char const* password);
    unsigned int mountSharedDirectory(char const* host, char const* share, char const* user,
                                      char const* password);
    unsigned int unmountSharedDirectory(char const* host, char const* share);
    unsigned int removeDirectory(char const* path); // null or "." → 57
    unsigned int removeProject(char const* path);
    unsigned int loadFactoryData(_LoadType type);
    unsigned int reflectNetworkSetup();

    // Requests answered at once: each returns the reply's result (or a failed send's result).
    unsigned int remountSharedDirectory(char const* name);
    unsigned int remountAllSharedDirectory();
    unsigned int unmountAllSharedDirectory();
    unsigned int getStorageDeviceCapacity(char const* name, unsigned int& total,
                                          unsigned int& free);
    unsigned int formatStorageDevice(char const* name, char const* label, char const* third);
    // "." answers ContSrvResult_Success without asking; on success the current directory becomes
    // the path.
    unsigned int changeDirectory(char const* path);
    // null, "." or ".." → 57. Only the permission bits of mode are used by the server.
    unsigned int makeDirectory(char const* path, unsigned short mode);
    unsigned int renameDirectory(char const* from, char const* to);
    unsigned int renameProject(char const* from, char const* to);
    unsigned int copyProject(char const* from, char const* to);
    // id is ProjectId_Void unless the result is 1.
    unsigned int openProject(char const* path, unsigned int& projectId);
    // The project id, ProjectId_Void on any failure.
    unsigned int openProject(char const* path);
    // A source of All needs the destination All, a bank source a bank destination, the drum
    // bank the drum bank (61 otherwise).
    unsigned int loadContent(unsigned int projectId, _LoadType type, unsigned int source,
                             unsigned int destination);
    unsigned int cancelLoadContent(unsigned int requestId);
    unsigned int closeProject(unsigned int projectId);
    // Load types 7, 8, 12 and 13 only; requestId is 0xFFFFFFFF until the server gives one.
    unsigned int loadGenericFormat(char const* path, _LoadType type, unsigned int& requestId,
                                   unsigned int first, unsigned int second, unsigned int third);
    unsigned int saveContent(char const* path, _SaveType saveType, unsigned int& requestId);
    unsigned int cancelSaveContent(unsigned int requestId);
    // Save types 7 to 10 only.
    unsigned int saveGenericFormat(char const* path, _SaveType saveType, unsigned int& requestId,
                                   unsigned int first, unsigned int second);
    unsigned int loadDemoData(_LoadType type);

    // Lists: each returns the send result and appends what the reply holds.
    unsigned int requestStorageDeviceList(std::vector<std::string>& names);
    // A null path lists the current directory.
    unsigned int getFileList(std::vector<_FileListElement>& list, char const* path);
    unsigned int requestContentsList(unsigned int projectId, _ContType type,
                                     std::vector<_ContentListElement>& list);

    // out := path made absolute from the current directory with "//", "." and ".." resolved
    // and no trailing '/'. 1, or 57 (out empty) when restricted and out leaves the storage
    // area.
    unsigned int convertPath(char const* path, std::string& out) const;

    const std::string& getCurrentDirectory() const { return currentDirectory; }
    const std::string& getStorageRoot() const { return storageRoot; }
    bool isRestricted() const { return restricted; }

    // Result operations, called with the server's later answers.
    virtual void changedStorageDevice();
    virtual void progressLoad(unsigned int requestId, unsigned int progress, _ContSrvResult result,
                              unsigned int value);
    virtual void progressSave(unsigned int requestId, unsigned int progress, _ContSrvResult result);
    virtual void receiveHostList(std::vector<std::string>& hosts, _ContSrvResult result);
    virtual void receiveSharedDirectoryList(std::vector<std::string>& shares,
                                            _ContSrvResult result);
    virtual void finishStorageDeviceFormat(_ContSrvResult result);
    virtual void finishRemoveDirectory(_ContSrvResult result);
    virtual void finishNetworkSetup(_ContSrvResult result);
    virtual void finishMountSharedDirectory(_ContSrvResult result);
    virtual void finishUnmountSharedDirectory(_ContSrvResult result);

private:
    class Request;

    std::string currentDirectory;
    std::string storageRoot;
    bool restricted;
};

} // namespace ContSrv_vst_rack_qx
