#include "contsrv/clients/Storage.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/storage/StoragePath.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <cstring>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::Convertor;
using EvtSrv_vst_rack_qx::EventHeaderSize;
using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

constexpr unsigned int HolderSize = 996;
constexpr unsigned int NoRequestId = 0xFFFFFFFFu;

bool isBank(unsigned int number) {
    return number == ContentNumber_Bank1 || number == ContentNumber_Bank2 ||
           number == ContentNumber_Bank3;
}

// The source and destination kinds that a load may pair: All with All, a user bank with a user
// bank, the drum bank with itself; other numbers go as they are.
bool loadPairAllowed(unsigned int source, unsigned int destination) {
    if (source == ContentNumber_All) {
        return destination == ContentNumber_All;
    }
    if (isBank(source)) {
        return isBank(destination);
    }
    if (source == ContentNumber_BankDrum) {
        return destination == ContentNumber_BankDrum;
    }
    return true;
}

// A path the caller gave, converted; 57 when there is none.
unsigned int convertGiven(Storage const& client, char const* path, std::string& out) {
    return path == nullptr ? ContSrvResult_IsDirectory : client.convertPath(path, out);
}

} // namespace

// One request: a fresh payload, sent to the service with or without a reply, whose fields are
// then read in order. A reply too short for a field reads as 35.
class Storage::Request {
public:
    explicit Request(Storage& client) : client(client), payload(HolderSize), reply(HolderSize) {}

    Request& u32(std::uint32_t value) {
        payload.writeU32(value);
        return *this;
    }
    Request& u8(std::uint8_t value) {
        payload.writeU8(value);
        return *this;
    }
    Request& text(std::string const& value) {
        Convertor::encode(payload, value);
        return *this;
    }

    // No reply: the send result.
    unsigned int post(unsigned int type) {
        return client.sendServerPort(type, &payload, nullptr, EvtBehave_Void);
    }
    // With a reply: the send result; the reply is then read from its start.
    unsigned int ask(unsigned int type) {
        const unsigned int sent = client.sendServerPort(type, &payload, &reply, EvtBehave_Void);
        reply.seek(EventHeaderSize, 0);
        return sent;
    }
    // With a reply whose first field is the result.
    unsigned int result(unsigned int type) {
        const unsigned int sent = ask(type);
        return sent != EvtSrv_vst_rack_qx::EvtResult_Success ? sent : word();
    }

    std::uint32_t word() {
        std::uint32_t value = 0;
        if (!reply.readU32(value)) {
            complete = false;
            return ContSrvResult_BadFormat;
        }
        return value;
    }
    std::uint16_t half() {
        std::uint16_t value = 0;
        complete = complete && reply.readU16(value);
        return value;
    }
    std::string string() {
        std::string value;
        complete = complete && Convertor::decode(reply, value);
        return value;
    }
    bool strings(std::vector<std::string>& list) {
        return Convertor::decodeStringList(reply, list);
    }
    bool isComplete() const { return complete; }

private:
    Storage& client;
    MemoryHolder payload;
    MemoryHolder reply;
    bool complete = true;
};

Storage::Storage(EvtSrv_vst_rack_qx::EventPortManager* manager, bool restricted)
    : Interface(manager, false, nullptr), restricted(restricted) {
    std::string directory;
    if (getStorageDirectory(directory) == 1 && !directory.empty()) {
        currentDirectory = directory;
        storageRoot = StoragePath::normalize(directory, "/");
    }
}

Storage::~Storage() = default;

unsigned int Storage::convertPath(char const* path, std::string& out) const {
    out = StoragePath::normalize(path != nullptr ? path : "", currentDirectory);
    if (restricted && !StoragePath::isWithin(out, storageRoot)) {
        out.clear();
        return ContSrvResult_IsDirectory;
    }
    return ContSrvResult_Success;
}

unsigned int Storage::requestHostList() {
    return Request(*this).post(EvtTyp_RequestHostList);
}

unsigned int Storage::requestSharedDirectoryList(char const* host, char const* user,
                                                 char const* password) {
    if (host == nullptr || user == nullptr || password == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this).text(host).text(user).text(password).post(
        EvtTyp_RequestSharedDirectoryList);
}

unsigned int Storage::mountSharedDirectory(char const* host, char const* share, char const* user,
                                           char const* password) {
    if (host == nullptr || share == nullptr || user == nullptr || password == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this).text(host).text(share).text(user).text(password).post(
        EvtTyp_MountSharedDirectory);
}

unsigned int Storage::remountSharedDirectory(char const* name) {
    if (name == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this).text(name).result(EvtTyp_RemountSharedDirectory);
}

unsigned int Storage::remountAllSharedDirectory() {
    return Request(*this).result(EvtTyp_RemountAllSharedDirectory);
}

unsigned int Storage::unmountSharedDirectory(char const* host, char const* share) {
    if (host == nullptr || share == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this).text(host).text(share).post(EvtTyp_UnmountSharedDirectory);
}

unsigned int Storage::unmountAllSharedDirectory() {
    return Request(*this).result(EvtTyp_UnmountAllSharedDirectory);
}

unsigned int Storage::requestStorageDeviceList(std::vector<std::string>& names) {
    Request request(*this);
    const unsigned int sent = request.ask(EvtTyp_RequestStorageDeviceList);
    if (sent == EvtSrv_vst_rack_qx::EvtResult_Success) {
        request.strings(names);
    }
    return sent;
}

unsigned int Storage::getStorageDeviceCapacity(char const* name, unsigned int& total,
                                               unsigned int& free) {
    if (name == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    Request request(*this);
    const unsigned int result = request.text(name).result(EvtTyp_GetStorageDeviceCapacity);
    if (request.isComplete()) {
        const std::uint32_t totalSize = request.word();
        const std::uint32_t freeSize = request.word();
        if (request.isComplete()) {
            total = totalSize;
            free = freeSize;
        }
    }
    return result;
}

unsigned int Storage::formatStorageDevice(char const* name, char const* label, char const* third) {
    if (name == nullptr || label == nullptr || third == nullptr) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this).text(name).text(label).text(third).result(EvtTyp_FormatStorageDevice);
}

unsigned int Storage::changeDirectory(char const* path) {
    if (path == nullptr) {
        return ContSrvResult_IsDirectory;
    }
    if (std::strcmp(path, ".") == 0) {
        return ContSrvResult_Success;
    }
    std::string converted;
    if (const unsigned int result = convertPath(path, converted); result != ContSrvResult_Success) {
        return result;
    }
    const unsigned int result = Request(*this).text(converted).result(EvtTyp_CheckDirectory);
    if (result == ContSrvResult_Success) {
        currentDirectory = converted == "/" ? converted : converted + "/";
    }
    return result;
}

unsigned int Storage::getFileList(std::vector<_FileListElement>& list, char const* path) {
    std::string converted;
    if (const unsigned int result =
            convertPath(path != nullptr ? path : currentDirectory.c_str(), converted);
        result != ContSrvResult_Success) {
        return result;
    }
    Request request(*this);
    const unsigned int sent = request.text(converted).ask(EvtTyp_RequestFileList);
    if (sent != EvtSrv_vst_rack_qx::EvtResult_Success) {
        return sent;
    }
    for (;;) {
        _FileListElement element;
        element.kind = request.word();
        if (!request.isComplete() || element.kind == 0) {
            break;
        }
        element.name = request.string();
        element.permissions = request.word() & 0xFFFF;
        element.owner = request.word();
        element.group = request.word();
        element.size = static_cast<std::int32_t>(request.word());
        element.accessed = request.word();
        element.modified = request.word();
        element.changed = request.word();
        if (!request.isComplete()) {
            break;
        }
        list.push_back(std::move(element));
    }
    return sent;
}

unsigned int Storage::makeDirectory(char const* path, unsigned short mode) {
    if (path == nullptr || std::strcmp(path, ".") == 0 || std::strcmp(path, "..") == 0) {
        return ContSrvResult_IsDirectory;
    }
    std::string converted;
    if (const unsigned int result = convertPath(path, converted); result != ContSrvResult_Success) {
        return result;
    }
    return Request(*this).text(converted).u32(mode).result(EvtTyp_MakeDirectory);
}

unsigned int Storage::removeDirectory(char const* path) {
    if (path == nullptr || std::strcmp(path, ".") == 0) {
        return ContSrvResult_IsDirectory;
    }
    std::string converted;
    if (const unsigned int result = convertPath(path, converted); result != ContSrvResult_Success) {
        return result;
    }
    return Request(*this).text(converted).post(EvtTyp_RemoveDirectory);
}

unsigned int Storage::removeProject(char const* path) {
    std::string converted;
    if (const unsigned int result = convertGiven(*this, path, converted);
        result != ContSrvResult_Success) {
        return result;
    }
    return Request(*this).text(converted).post(EvtTyp_RemoveProject);
}

namespace {

// The two converted paths of a request that takes two; 57 when either is missing or refused.
unsigned int convertPair(Storage const& client, char const* from, char const* to,
                         std::string& source, std::string& destination) {
    const unsigned int result = convertGiven(client, from, source);
    return result != ContSrvResult_Success ? result : convertGiven(client, to, destination);
}

// A request of two converted paths answered at once by its result.
template <typename RequestType>
unsigned int pathPairRequest(Storage& client, char const* from, char const* to, unsigned int type) {
    std::string source, destination;
    if (const unsigned int result = convertPair(client, from, to, source, destination);
        result != ContSrvResult_Success) {
        return result;
    }
    return RequestType(client).text(source).text(destination).result(type);
}

} // namespace

unsigned int Storage::renameDirectory(char const* from, char const* to) {
    return pathPairRequest<Request>(*this, from, to, EvtTyp_RenameDirectory);
}

unsigned int Storage::renameProject(char const* from, char const* to) {
    return pathPairRequest<Request>(*this, from, to, EvtTyp_RenameProject);
}

unsigned int Storage::copyProject(char const* from, char const* to) {
    return pathPairRequest<Request>(*this, from, to, EvtTyp_CopyProject);
}

unsigned int Storage::openProject(char const* path, unsigned int& projectId) {
    projectId = ProjectId_Void;
    std::string converted;
    if (const unsigned int result = convertGiven(*this, path, converted);
        result != ContSrvResult_Success) {
        return result;
    }
    Request request(*this);
    const unsigned int result = request.text(converted).result(EvtTyp_OpenProject);
    if (result == ContSrvResult_Success) {
        const std::uint32_t id = request.word();
        if (request.isComplete()) {
            projectId = id;
        }
    }
    return result;
}

unsigned int Storage::openProject(char const* path) {
    unsigned int projectId = ProjectId_Void;
    openProject(path, projectId);
    return projectId;
}

unsigned int Storage::requestContentsList(unsigned int projectId, _ContType type,
                                          std::vector<_ContentListElement>& list) {
    if (projectId == ProjectId_Void) {
        return ContSrvResult_InvalidArgument;
    }
    Request request(*this);
    const unsigned int sent = request.u32(projectId).u32(type).ask(EvtTyp_RequestContentsList);
    if (sent != EvtSrv_vst_rack_qx::EvtResult_Success) {
        return sent;
    }
    for (;;) {
        _ContentListElement element;
        element.contentNumber = request.word();
        if (!request.isComplete() || element.contentNumber == ContentNumber_Void) {
            break;
        }
        element.name = request.string();
        element.ownerUserId = request.half();
        element.ownerGroupId = request.half();
        element.dataSize = request.word();
        element.reserved = request.word();
        if (!request.isComplete()) {
            break;
        }
        list.push_back(std::move(element));
    }
    return sent;
}

unsigned int Storage::loadContent(unsigned int projectId, _LoadType type, unsigned int source,
                                  unsigned int destination) {
    if (projectId == ProjectId_Void || !loadPairAllowed(source, destination)) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this)
        .u32(projectId)
        .u32(type)
        .u32(source)
        .u32(destination)
        .result(EvtTyp_LoadContent);
}

unsigned int Storage::cancelLoadContent(unsigned int requestId) {
    if (requestId == ProjectId_Void) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this).u32(requestId).result(EvtTyp_CancelLoad);
}

unsigned int Storage::closeProject(unsigned int projectId) {
    if (projectId == ProjectId_Void) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this).u32(projectId).result(EvtTyp_CloseProject);
}

namespace {

// A reply of result and request id: the id is taken only when the reply holds it.
template <typename RequestType>
unsigned int resultAndId(RequestType& request, unsigned int type, unsigned int& requestId) {
    const unsigned int result = request.result(type);
    if (request.isComplete()) {
        const std::uint32_t id = request.word();
        if (request.isComplete()) {
            requestId = id;
        }
    }
    return result;
}

} // namespace

unsigned int Storage::loadGenericFormat(char const* path, _LoadType type, unsigned int& requestId,
                                        unsigned int first, unsigned int second,
                                        unsigned int third) {
    requestId = NoRequestId;
    if (path == nullptr) {
        return ContSrvResult_IsDirectory;
    }
    if (type != LoadType_Pattern && type != LoadType_Song && type != LoadType_WavFile &&
        type != LoadType_AiffFile) {
        return ContSrvResult_InvalidArgument;
    }
    std::string converted;
    if (const unsigned int result = convertPath(path, converted); result != ContSrvResult_Success) {
        return result;
    }
    Request request(*this);
    request.text(converted).u32(type).u32(first).u32(second).u32(third);
    return resultAndId(request, EvtTyp_LoadGenericFormat, requestId);
}

unsigned int Storage::saveContent(char const* path, _SaveType saveType, unsigned int& requestId) {
    requestId = NoRequestId;
    std::string converted;
    if (const unsigned int result = convertGiven(*this, path, converted);
        result != ContSrvResult_Success) {
        return result;
    }
    Request request(*this);
    request.text(converted).u32(saveType);
    return resultAndId(request, EvtTyp_SaveContent, requestId);
}

unsigned int Storage::cancelSaveContent(unsigned int requestId) {
    if (requestId == ProjectId_Void) {
        return ContSrvResult_InvalidArgument;
    }
    return Request(*this).u32(requestId).result(EvtTyp_CancelSave);
}

unsigned int Storage::saveGenericFormat(char const* path, _SaveType saveType,
                                        unsigned int& requestId, unsigned int first,
                                        unsigned int second) {
    requestId = NoRequestId;
    if (path == nullptr) {
        return ContSrvResult_IsDirectory;
    }
    if (saveType < SaveType_SongSmf || saveType > SaveType_Aiff) {
        return ContSrvResult_InvalidArgument;
    }
    std::string converted;
    if (const unsigned int result = convertPath(path, converted); result != ContSrvResult_Success) {
        return result;
    }
    Request request(*this);
    request.text(converted).u32(saveType).u32(first).u32(second);
    return resultAndId(request, EvtTyp_SaveGenericFormat, requestId);
}

unsigned int Storage::loadFactoryData(_LoadType type) {
    return Request(*this).u32(type).post(EvtTyp_LoadFactoryData);
}

unsigned int Storage::loadDemoData(_LoadType type) {
    return Request(*this).u32(type).result(EvtTyp_LoadDemoData);
}

unsigned int Storage::reflectNetworkSetup() {
    return Request(*this).u8(0).post(EvtTyp_ReflectNetworkSetup);
}

unsigned int Storage::receiveMain(const char*, unsigned int type, MemoryHolder* data,
                                  MemoryHolder*) {
    if (type == EvtTyp_ChangedStorageDevice) {
        changedStorageDevice();
        return 1;
    }
    if (data == nullptr) {
        return 1;
    }
    // Every answer is read whole before its operation is called: a short payload calls
    // nothing.
    data->seek(EventHeaderSize, 0);
    std::uint32_t words[4] = {};
    auto read = [data, &words](unsigned int count) {
        for (unsigned int i = 0; i < count; ++i) {
            if (!data->readU32(words[i])) {
                return false;
            }
        }
        return true;
    };
    auto result = [&words](unsigned int at) { return static_cast<_ContSrvResult>(words[at]); };
    std::vector<std::string> list;
    switch (type) {
    case EvtTyp_ProgressLoad:
        if (read(4)) {
            progressLoad(words[0], words[1], result(3), words[2]);
        }
        break;
    case EvtTyp_ProgressSave:
        if (read(3)) {
            progressSave(words[0], words[1], result(2));
        }
        break;
    case EvtTyp_ReceiveHostList:
        if (Convertor::decodeStringList(*data, list) && read(1)) {
            receiveHostList(list, result(0));
        }
        break;
    case EvtTyp_ReceiveSharedDirectoryList:
        if (Convertor::decodeStringList(*data, list) && read(1)) {
            receiveSharedDirectoryList(list, result(0));
        }
        break;
    case EvtTyp_FinishStorageDeviceFormat:
        if (read(1)) {
            finishStorageDeviceFormat(result(0));
        }
        break;
    case EvtTyp_FinishRemoveDirectory:
        if (read(1)) {
            finishRemoveDirectory(result(0));
        }
        break;
    case EvtTyp_FinishReflectNetwork:
        if (read(1)) {
            finishNetworkSetup(result(0));
        }
        break;
    case EvtTyp_FinishMountSharedDirectory:
        if (read(1)) {
            finishMountSharedDirectory(result(0));
        }
        break;
    case EvtTyp_FinishUnmountSharedDirectory:
        if (read(1)) {
            finishUnmountSharedDirectory(result(0));
        }
        break;
    default:
        break;
    }
    return 1;
}

void Storage::changedStorageDevice() {}
void Storage::progressLoad(unsigned int, unsigned int, _ContSrvResult, unsigned int) {}
void Storage::progressSave(unsigned int, unsigned int, _ContSrvResult) {}
void Storage::receiveHostList(std::vector<std::string>&, _ContSrvResult) {}
void Storage::receiveSharedDirectoryList(std::vector<std::string>&, _ContSrvResult) {}
void Storage::finishStorageDeviceFormat(_ContSrvResult) {}
void Storage::finishRemoveDirectory(_ContSrvResult) {}
void Storage::finishNetworkSetup(_ContSrvResult) {}
void Storage::finishMountSharedDirectory(_ContSrvResult) {}
void Storage::finishUnmountSharedDirectory(_ContSrvResult) {}

} // namespace ContSrv_vst_rack_qx
