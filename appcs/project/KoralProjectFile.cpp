/*
 * Builds a reader for an older project file from a path or from an image in memory, and answers
 * list and name lookups on what was read. Each constructor gives the base no data, then sets data
 * and openMode itself and runs readPKDMubeFile, which fills types; the lookups work on those
 * lists. While parsing, the waveform step calls back into openWaveformFile, which brings the
 * companion of a disk file into the file store and opens it there. The destructor takes that store
 * entry out again.
 */
#include "appcs/project/KoralProjectFile.h"

#include "appcs/project/KoralWaveformFile.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/server/Server.h"
#include "contsrv/storage/StorageArea.h"

#include <atomic>
#include <initializer_list>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr _ContType voiceKinds[] = {ContType_DrumVoice, ContType_MixingVoice,
                                    ContType_PatternSampleVoice, ContType_SongSampleVoice};

// Lists a voice request from every voice kind: 1 when any list answered 1.
template <typename List> unsigned int listWithVoiceKinds(_ContType type, List list) {
    const unsigned int result = list(type);
    if (type != ContType_Voice) {
        return result;
    }
    // When no list answers 1, the caller gets the answer for plain voices, not that of the last
    // kind asked.
    bool any = result == ContSrvResult_Success;
    for (_ContType kind : voiceKinds) {
        // The call stands left of the || so that it runs even when any is already true; the other
        // way round the first success would keep the remaining kinds from being listed.
        any = list(kind) == ContSrvResult_Success || any;
    }
    return any ? static_cast<unsigned int>(ContSrvResult_Success) : result;
}

// Runs inside the base initialiser, before a constructor body could test the server, so the null
// case is handled here.
ProjectFileHost* hostOf(Server* server) {
    return server != nullptr ? server->getProjectFileHost() : nullptr;
}

} // namespace

// The base is made in a mode it neither parses nor writes; this reader reads the file itself.
KoralProjectFile::KoralProjectFile(const char* path, unsigned int mode, Server* server,
                                   unsigned int requestId, _ContSrvResult& result)
    : ProjectFile(static_cast<Data*>(nullptr), OpenMode_ReadWrite, hostOf(server), requestId,
                  result),
      server_(server), fromDisk_(true) {
    unsigned int outcome = ContSrvResult_NoSuchFile;
    if (mode == OpenMode_Read) {
        outcome = path != nullptr ? readDiskFile(path, ownedImage_)
                                  : static_cast<unsigned int>(ContSrvResult_BadArgument);
        if (outcome == ContSrvResult_Success) {
            // data borrows from ownedImage_. It has to be set before the parse, which takes the
            // payload pointer and length from it and refuses a null one.
            data = ownedImage_.get();
            openMode = OpenMode_Read;
            outcome = readPKDMubeFile(path);
        }
    }
    setResult(outcome);
    result = static_cast<_ContSrvResult>(outcome);
}

// fromDisk_ keeps its default false here, which makes openWaveformFile look for the companion in
// the file store and leave the disk alone.
KoralProjectFile::KoralProjectFile(Data* image, unsigned int mode, Server* server,
                                   unsigned int requestId, _ContSrvResult& result,
                                   const char* sourcePath)
    : ProjectFile(static_cast<Data*>(nullptr), OpenMode_ReadWrite, hostOf(server), requestId,
                  result),
      server_(server) {
    unsigned int outcome = ContSrvResult_NoSuchFile;
    if (mode == OpenMode_Read) {
        data = image;
        openMode = OpenMode_Read;
        outcome = readPKDMubeFile(sourcePath);
    }
    setResult(outcome);
    result = static_cast<_ContSrvResult>(outcome);
}

KoralProjectFile::~KoralProjectFile() {
    // The waveform reader was opened on the store entry, so it goes first and the entry after it.
    // companionImage_, whose payload was handed to the store, is a member and outlives both.
    waveformFile_.reset();
    if (!storedCompanion_.empty()) {
        File::remove(storedCompanion_.c_str());
    }
}

std::string KoralProjectFile::getCompanionName(const std::string& path) {
    // Only the file's own name counts: a folder may have ".D2" in its name too.
    const std::size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    std::size_t at = path.find(".D2", nameStart);
    if (at == std::string::npos) {
        at = path.find(".d2", nameStart);
    }
    if (at == std::string::npos) {
        return path;
    }
    std::string companion = path;
    // at is the dot, so at + 2 is the digit after the letter: /x.D2/song.D2A becomes
    // /x.D2/song.D3A, and song.d2b becomes song.d3b.
    companion[at + 2] = '3';
    return companion;
}

unsigned int KoralProjectFile::openWaveformFile(const char* path) {
    const std::string name = path != nullptr ? getCompanionName(path) : std::string();
    if (path == nullptr || name == path) {
        // No companion to look for: the waveforms then lack their images and the file is
        // refused for that.
        return ContSrvResult_Success;
    }
    std::string storeName = name;
    if (fromDisk_) {
        // A companion goes where its project may go: a link beside a project of the storage
        // area must not lead out of it.
        if (server_ != nullptr) {
            const StorageArea area(server_->getStorageDirectoryPath(),
                                   server_->getStorageDeviceManager());
            std::string confined;
            // The companion is tested only when the project's own path lies in the storage area;
            // for a project elsewhere the test counts as passed.
            const unsigned int inside =
                area.confine(path, StorageArea::FinalComponent::Follow, confined) ==
                        ContSrvResult_Success
                    ? area.confine(name.c_str(), StorageArea::FinalComponent::Follow, confined)
                    : ContSrvResult_Success;
            if (inside != ContSrvResult_Success) {
                return inside;
            }
        }
        const unsigned int read = readDiskFile(name.c_str(), companionImage_);
        if (read != ContSrvResult_Success) {
            return read;
        }
        // Under a name of this reader's own, so that no entry of the store is replaced and the
        // bytes leave the store with the reader.
        static std::atomic<unsigned int> next{0};
        // The counter is shared by all readers of the process and is atomic, so readers made at
        // the same time draw different numbers, as in song.D3A#0 and song.D3A#1.
        storeName = name + "#" + std::to_string(next++);
        File::setFixedFile(storeName.c_str(), companionImage_->getPayload(),
                           companionImage_->getPayloadLength());
        // A non-empty name tells the destructor to remove the entry. The image form leaves it
        // empty, so an entry somebody else stored stays.
        storedCompanion_ = storeName;
    }
    _ContSrvResult result = ContSrvResult_Success;
    waveformFile_ = std::make_unique<KoralWaveformFile>(storeName.c_str(), OpenMode_Read, result);
    if (result != ContSrvResult_Success) {
        waveformFile_.reset();
    }
    return result;
}

unsigned int KoralProjectFile::getEntryList(std::vector<EntryElement>& list, _ContType type,
                                            unsigned int number) {
    // The qualified call reaches the base version; an unqualified one would dispatch to this
    // override again and recurse without end.
    return listWithVoiceKinds(
        type, [&](_ContType t) { return ProjectFile::getEntryList(list, t, number); });
}

unsigned int KoralProjectFile::getEntryList(std::vector<EntryElement>& list, _ContType type,
                                            unsigned int first, unsigned int last) {
    return listWithVoiceKinds(
        type, [&](_ContType t) { return ProjectFile::getEntryList(list, t, first, last); });
}

unsigned int KoralProjectFile::getEntryList(std::vector<EntryElement>& list, _ContType type,
                                            const std::set<unsigned int>& numbers) {
    return listWithVoiceKinds(
        type, [&](_ContType t) { return ProjectFile::getEntryList(list, t, numbers); });
}

unsigned int KoralProjectFile::getContentNumber(_ContType type, const char* dataFileName) {
    unsigned int number = ProjectFile::getContentNumber(type, dataFileName);
    if (type != ContType_Voice || number != ContentNumber_Void) {
        return number;
    }
    for (_ContType kind : voiceKinds) {
        number = ProjectFile::getContentNumber(kind, dataFileName);
        if (number != ContentNumber_Void) {
            break;
        }
    }
    return number;
}

unsigned int KoralProjectFile::saveContentData(_ContType, const std::vector<_ContentInfo>&) {
    return ContSrvResult_WriteError;
}

std::string KoralProjectFile::getContentFileName(_ContType type, unsigned int number) const {
    auto list = types.find(type);
    if (list != types.end()) {
        for (const EntryElement& entry : list->second.entries) {
            if (entry.contentNumber == number) {
                return entry.dataFileName;
            }
        }
    }
    return {};
}

std::string KoralProjectFile::getContentFileName(_ContType type, unsigned int key,
                                                 unsigned int indexHint) const {
    auto list = types.find(type);
    if (list == types.end()) {
        return {};
    }
    const std::vector<EntryElement>& entries = list->second.entries;
    // The hint may come from the file and be out of range, or be off because empty entries were
    // erased from the list, so the key is compared before the hint is used.
    if (indexHint < entries.size() && entries[indexHint].reserved == key) {
        return entries[indexHint].dataFileName;
    }
    for (const EntryElement& entry : entries) {
        if (entry.reserved == key) {
            return entry.dataFileName;
        }
    }
    return {};
}

void KoralProjectFile::getCategoryCode(unsigned int main, unsigned int sub, std::string& text) {
    const unsigned int code = main * 16 + sub;
    if (code <= 9999) {
        text = std::to_string(code);
    }
}

_ContType KoralProjectFile::getVoiceType(unsigned int number) {
    // Bit 7 separates a mixing voice from a sample voice within both ranges: 0x3FC205 is a
    // pattern's sample voice, 0x3FC285 a mixing voice. The reading code numbers them to match, as
    // sample slots stay below 128 and mixing numbers are formed with 0x80 set.
    const bool mixing = (number & 0x80u) != 0;
    if (number >= 0x3FC000u && number <= 0x3FFFFFu) {
        return mixing ? ContType_MixingVoice : ContType_PatternSampleVoice;
    }
    if (number >= 0x3F8000u && number <= 0x3FBFFFu) {
        return mixing ? ContType_MixingVoice : ContType_SongSampleVoice;
    }
    if (number >= 0x3F2800u && number <= 0x3F281Fu) {
        return ContType_DrumVoice;
    }
    return ContType_Voice;
}

} // namespace ContSrv_vst_rack_qx
