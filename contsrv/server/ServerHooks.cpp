/*
 * Answers the server's porting hooks with fixed results and does real work only for file lists.
 * Hooks that would convert data, touch wave memory or reach shares and devices return one common
 * code and leave their output arguments as passed in; size queries return 0, and the network and
 * driver steps return 1. For a file list, encodeFileListElement reads the status of one directory
 * entry, fileListKind turns mode and name into a kind, and writeFileListElement appends the
 * record. Nothing reaches the holder before the kind is known, so a rejected entry leaves no
 * partial record. No state is kept between calls.
 */
#include "contsrv/content/ContentNames.h"
#include "contsrv/files/Utility.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sys/stat.h>

// Base versions of the porting hooks: a server without a platform behind it converts nothing,
// has no wave memory, and lists, mounts and formats nothing.
namespace ContSrv_vst_rack_qx {

namespace {
// Also returned by encodeFileListElement for a null name and for an entry of kind 0, so the code
// alone does not tell an unlisted entry from a hook that does nothing.
constexpr unsigned int NotSupported = 15;
constexpr unsigned int NoWave = 0xFFFFFFFFu;

// The name must have at least four characters, because the tail starts four bytes before the
// terminator; fileListKind checks the length first. "demo.Wav" gives ".WAV" with upper set and
// ".wav" without.
std::string lastFour(char const* name, bool upper) {
    std::string tail(name + std::strlen(name) - 4);
    // The character is taken as unsigned char because toupper and tolower are undefined for
    // negative values, which plain char can yield for bytes above 0x7F.
    std::transform(tail.begin(), tail.end(), tail.begin(), [upper](unsigned char c) {
        return static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    });
    return tail;
}

// Kind of a file-list element: 1 to 7 projects, 8 to 10 sample and MIDI files, 11 directory,
// 12 link; 0 for an entry that is not listed.
unsigned int fileListKind(mode_t mode, char const* name) {
    if (S_ISDIR(mode)) {
        return 11;
    }
    // This can match only if the mode was read without following the link; a status call that
    // follows links reports the target's type instead.
    if (S_ISLNK(mode)) {
        return 12;
    }
    // Pipes, sockets and devices end here, as do names too short for lastFour. A name of exactly
    // four characters passes and is compared whole.
    if (!S_ISREG(mode) || std::strlen(name) < 4) {
        return 0;
    }
    // The position in this table is the kind: index 0 gives 1 and index 6 gives 7. Reordering it
    // changes the numbers sent, and an eighth entry would collide with the kinds that start at 8.
    char const* const projects[] = {ProjectExtension_All,        ProjectExtension_Voice,
                                    ProjectExtension_Waveform,   ProjectExtension_Arpeggio,
                                    ProjectExtension_Pattern,    ProjectExtension_Song,
                                    ProjectExtension_VoiceEditor};
    // Project extensions are compared in upper case and the others in lower case, so the letter
    // case on disk does not matter, but the constants of each table must be in that table's case
    // to match.
    const std::string upper = lastFour(name, true);
    for (unsigned int i = 0; i < std::size(projects); ++i) {
        if (upper == projects[i]) {
            return i + 1;
        }
    }
    char const* const others[] = {ProjectExtension_Wave, ProjectExtension_Aiff,
                                  ProjectExtension_Smf};
    const std::string lower = lastFour(name, false);
    for (unsigned int i = 0; i < std::size(others); ++i) {
        if (lower == others[i]) {
            return i + 8;
        }
    }
    return 0;
}

} // namespace

unsigned int Server::convertFromKoralLX(_ContType, Data&, Data&) {
    return NotSupported;
}
unsigned int Server::convertFromKoralVT(_ContType, Data&, Data&) {
    return NotSupported;
}
unsigned int Server::convertFromKoralVTWaveform(Data&, WaveformData&) {
    return NotSupported;
}
unsigned int Server::exchangeWaveformNumber(Data&, std::map<unsigned int, unsigned int> const&) {
    return NotSupported;
}
unsigned int Server::exchangeVoiceName(Data&, char const*) {
    return NotSupported;
}
bool Server::isUserVoiceInPerformance(Data&) {
    return false;
}
unsigned int Server::sendWaveImageToMemory(void*, unsigned int, unsigned int, unsigned int) {
    return NotSupported;
}
unsigned int Server::receiveWaveImageFromMemory(void*, unsigned int, unsigned int, unsigned int) {
    return NotSupported;
}
unsigned int Server::mountSharedDirectory(char const*, char const*, char const*, char const*,
                                          char const*) {
    return NotSupported;
}
unsigned int Server::remountSharedDirectory(char const*) {
    return NotSupported;
}
unsigned int Server::unmountSharedDirectory(char const*, char const*, char const*) {
    return NotSupported;
}
// The vector is not touched. The job of the same name passes it on together with the result code.
unsigned int Server::getHostList(std::vector<std::string>&) {
    return NotSupported;
}
unsigned int Server::getSharedDirectoryList(char const*, char const*, char const*,
                                            std::vector<std::string>&) {
    return NotSupported;
}
// Neither reference is written, so a caller must look at the result before it reads the sizes.
unsigned int Server::getStorageDeviceCapacity(char const*, unsigned int&, unsigned int&) {
    return NotSupported;
}
unsigned int Server::executeStorageDeviceFormat(char const*, char const*) {
    return NotSupported;
}
unsigned int Server::encodeFileListElement(EvtSrv_vst_rack_qx::MemoryHolder& holder,
                                           std::string const& directory, char const* name) {
    if (name == nullptr) {
        return NotSupported;
    }
    struct stat info {};
    // The two parts are joined without a separator, so the directory has to end with one: "data/"
    // and "a.mid" give "data/a.mid".
    const unsigned int found = Utility_vst_rack_qx::lstat((directory + name).c_str(), &info);
    if (found != ContSrvResult_Success) {
        return found;
    }
    const unsigned int kind = fileListKind(info.st_mode, name);
    if (kind == 0) {
        return NotSupported;
    }
    writeFileListElement(holder, kind, name, info);
    return 1;
}

// The order and width of these writes are the record format. A reader has to take the fields in
// the same sequence, so a field added in the middle shifts everything behind it.
void Server::writeFileListElement(EvtSrv_vst_rack_qx::MemoryHolder& holder, unsigned int kind,
                                  char const* name, struct stat const& info) {
    holder.writeU32(kind);
    EvtSrv_vst_rack_qx::Convertor::encode(holder, name);
    // Only the permission bits are sent, since the file type is already expressed by the kind:
    // mode 0100644 becomes 0644.
    holder.writeU32(static_cast<std::uint32_t>(info.st_mode & 0777));
    holder.writeU32(static_cast<std::uint32_t>(info.st_uid));
    holder.writeU32(static_cast<std::uint32_t>(info.st_gid));
    holder.writeU32(static_cast<std::uint32_t>(info.st_size));
    holder.writeU32(static_cast<std::uint32_t>(info.st_atime));
    holder.writeU32(static_cast<std::uint32_t>(info.st_mtime));
    holder.writeU32(static_cast<std::uint32_t>(info.st_ctime));
}

unsigned int Server::loadWaveImage(unsigned int, GenericWaveFile*, unsigned int, unsigned int,
                                   unsigned int, unsigned int, unsigned int) {
    return NotSupported;
}
unsigned int Server::saveWaveImage(unsigned int, GenericWaveFile*, unsigned int, unsigned int,
                                   unsigned int&) {
    return NotSupported;
}
unsigned int Server::getDimmSize() {
    return 0;
}
unsigned int Server::getUnusedDimmSize() {
    return 0;
}
void Server::clearDimm() {}
unsigned int Server::getWaveId(unsigned int) {
    return NoWave;
}
unsigned int Server::getWaveAddress(unsigned int) {
    return NoWave;
}
unsigned int Server::getWaveSize(unsigned int) {
    return 0;
}
void Server::releaseWaveId(unsigned int) {}
unsigned int Server::reflectNetworkSetup(bool) {
    return 1;
}
// The platform's driver restart is a fixed script of the instrument; nothing to run here.
unsigned int Server::restartUsbDriver() {
    return 1;
}
// Called by load() after the system data of a factory load; the result is ignored there.
unsigned int Server::initializeHBusDriver() {
    return 1;
}

} // namespace ContSrv_vst_rack_qx
