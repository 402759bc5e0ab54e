// Older-series project files in directory listings and project openings.
#include "appcs/project/KoralProjectFile.h"
#include "appcs/station/StationServer.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/files/Utility.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace ContSrv_vst_rack_qx {

unsigned int StationServer::olderProjectKind(char const* name) {
    // A shorter name has no four-character tail, and the pointer arithmetic below would start
    // before the string.
    if (name == nullptr || std::strlen(name) < 4) {
        return 0;
    }
    // Only the tail counts, so a full path works as well as a bare name; createProjectFile relies
    // on that.
    std::string tail(name + std::strlen(name) - 4);
    // The lambda takes unsigned char because toupper is undefined for negative values, which bytes
    // from 0x80 up can be in a signed char.
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const struct {
        char const* extension;
        unsigned int kind;
    } kinds[] = {
        {ProjectExtension_KoralLxAll, 1},      {ProjectExtension_KoralVtAll, 1},
        {ProjectExtension_KoralVtVoice, 2},    {ProjectExtension_KoralVtWaveform, 3},
        {ProjectExtension_KoralVtArpeggio, 4}, {ProjectExtension_KoralVtPattern, 5},
        {ProjectExtension_KoralVtSong, 6},     {ProjectExtension_KoralVtVoiceEditor, 7},
    };
    for (const auto& entry : kinds) {
        if (tail == entry.extension) {
            return entry.kind;
        }
    }
    return 0;
}

unsigned int StationServer::encodeFileListElement(EvtSrv_vst_rack_qx::MemoryHolder& holder,
                                                  std::string const& directory, char const* name) {
    // Any failure of the base listing, not just an unknown file kind, leads on to the older-series
    // check.
    if (Server::encodeFileListElement(holder, directory, name) == ContSrvResult_Success) {
        return ContSrvResult_Success;
    }
    if (name == nullptr) {
        return ContSrvResult_BadArgument;
    }
    struct stat info {};
    // The two parts are joined without a separator, so directory has to end with one.
    const unsigned int found = Utility_vst_rack_qx::stat((directory + name).c_str(), &info);
    if (found != ContSrvResult_Success) {
        return found;
    }
    const unsigned int kind = olderProjectKind(name);
    // A folder with a matching extension, or a file of another kind, adds no element yet still
    // answers success, so one such entry is no error to the caller.
    if (S_ISREG(info.st_mode) && kind != 0) {
        writeFileListElement(holder, kind, name, info);
    }
    return ContSrvResult_Success;
}

ProjectFile* StationServer::createProjectFile(char const* path, unsigned int openMode,
                                              unsigned int requestId, _ContSrvResult& result) {
    if (ProjectFile* current = Server::createProjectFile(path, openMode, requestId, result)) {
        return current;
    }
    // Leaves result as the base call set it, so the caller gets the base refusal for a write mode
    // or a name of no older kind.
    if (openMode != OpenMode_Read || olderProjectKind(path) == 0) {
        return nullptr;
    }
    auto older = std::make_unique<KoralProjectFile>(path, openMode, this, requestId, result);
    // The file object exists even when it was refused, so result decides: on success ownership
    // passes to the caller, otherwise the unique_ptr deletes it and null is returned.
    return result == ContSrvResult_Success ? older.release() : nullptr;
}

} // namespace ContSrv_vst_rack_qx
