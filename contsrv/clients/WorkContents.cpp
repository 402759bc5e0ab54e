// The work client's operations answered from its mirror of the content model and its own
// files: lists, names, paths, data files, backups, and the changes it writes into the model.
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentNaming.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/File.h"
#include "contsrv/files/Utility.h"
#include "contsrv/waveform/WaveformFile.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace ContSrv_vst_rack_qx {

using ModelSrv_vst_rack_qx::ModelPartId_Void;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

// strnlen keeps the read inside the fixed field, so a name that fills all textSize bytes without a
// terminator comes back whole and nothing after it is touched.
std::string textOf(const char (&field)[_PresetContentInfo::textSize]) {
    return std::string(field, ::strnlen(field, _PresetContentInfo::textSize));
}

// The record starts zeroed, so whatever the table's get leaves unset reads as empty text or 0.
_PresetContentInfo recordOf(PresetContentsTable& table, unsigned int index) {
    _PresetContentInfo record{};
    table.get(record, index, false);
    return record;
}

// Replaces the first `from` in text; false (text unchanged) when there is none.
bool replaceFirst(std::string& text, const char* from, const char* to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        return false;
    }
    text.replace(at, std::strlen(from), to);
    return true;
}

} // namespace

// Appends to list and never clears it, so a caller that wants only this type must pass an empty
// list. The switch picks either a user table with its listing options or a preset table, and the
// end of the method does the listing.
unsigned int Work::getContentInfoList(_ContType type, std::vector<_ContentInfo>& list) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    // Holds what the shared user-table call at the end needs: the table, whether empty slots are
    // listed too, and the first slot to list.
    struct Source {
        UserContentsTable* table;
        bool includeEmpty;
        unsigned int first;
    };
    Source user{nullptr, false, 0};
    PresetContentsTable* preset = nullptr;
    switch (type) {
    case ContType_MultiTemplate:
        user = {&model->userMultiTemplates, false, 0};
        break;
    case ContType_Master:
        user = {&model->userMasters, false, 0};
        break;
    case ContType_Performance:
        user = {&model->userPerformances, true, 0};
        break;
    case ContType_Voice:
        // Voices are spread over two tables, so both are appended here, presets before user
        // voices, and the common end of the method is skipped.
        getPresetContentInfoList(model->presetVoices, list);
        Interface::getVoiceInfoList(model->userVoices, list);
        return ContSrvResult_Success;
    case ContType_Waveform:
        // Slot 0 is the dummy waveform, never listed.
        user = {&model->userWaveforms, true, 1};
        break;
    case ContType_Arpeggio:
        user = {&model->userArpeggios, true, 0};
        break;
    case ContType_Pattern:
        user = {&model->userPatterns, false, 0};
        break;
    case ContType_Song:
        user = {&model->userSongs, false, 0};
        break;
    case ContType_PresetWaveform:
        preset = &model->presetWaveforms;
        break;
    case ContType_PresetArpeggio:
        preset = &model->presetArpeggios;
        break;
    case ContType_PresetSong:
        preset = &model->presetSongs;
        break;
    case ContType_PresetPattern:
        preset = &model->presetPatterns;
        break;
    case ContType_PresetMultiTemplate:
        preset = &model->presetMultiTemplates;
        break;
    case ContType_InitialMultiTemplate:
        preset = &model->initialMultiTemplates;
        break;
    default:
        // Also reached by ContType_PresetSongMulti, which getDataFilePath accepts but which has no
        // list of its own here.
        return ContSrvResult_BadArgument;
    }
    // Exactly one of preset and user.table is set by now, so a null preset means that the user
    // table can be dereferenced.
    if (preset != nullptr) {
        getPresetContentInfoList(*preset, list);
    } else {
        Interface::getContentInfoList(*user.table, list, user.includeEmpty, user.first);
    }
    return ContSrvResult_Success;
}

// Lists each element of the table in index order, without skipping any, and leaves the related
// files of each entry empty.
void Work::getPresetContentInfoList(PresetContentsTable& table, std::vector<_ContentInfo>& list) {
    for (unsigned int i = 0; i < table.getElementSum(); ++i) {
        const _PresetContentInfo record = recordOf(table, i);
        list.push_back({record.contentNumber,
                        textOf(record.name),
                        textOf(record.dataFileName),
                        record.favoriteFlag,
                        {}});
    }
}

// getContentId answers in one of three ways: with table set, the id is an index into that preset
// table; with table null, it is a user content's id or ModelPartId_Void. For content that is not
// there, info is still filled with default values and the result is ContSrvResult_NoContent, so a
// caller can show the entry and yet know that it is empty.
unsigned int Work::getContentInformation(_ContType type, unsigned int number, _ContentInfo& info) {
    PresetContentsTable* table = nullptr;
    const unsigned int id = getContentId(type, number, &table);
    if (table != nullptr) {
        const _PresetContentInfo record = recordOf(*table, id);
        info.contentNumber = record.contentNumber;
        info.contentName = textOf(record.name);
        info.dataFileName = textOf(record.dataFileName);
        info.favoriteFlag = record.favoriteFlag;
        info.relatedFiles.clear();
        return ContSrvResult_Success;
    }
    if (id != ModelPartId_Void) {
        const unsigned int result =
            Interface::getContentInformation(type, id, info, type == ContType_Performance);
        // Only NoContent goes on to the defaults below; success and real failures are returned as
        // they are.
        if (result != ContSrvResult_NoContent) {
            return result;
        }
    } else if (type != ContType_Voice) {
        // A void id is an error except for a voice: a voice number without a node counts as an
        // empty voice and gets the defaults.
        return ContSrvResult_BadArgument;
    }
    const char* empty = getEmptyContnetName(type, number);
    info.contentName = empty != nullptr ? empty : "";
    // A performance gets only its name replaced and keeps the other fields as the Interface call
    // left them. That call has always been made at this point, since a performance with a void id
    // has returned above.
    if (type != ContType_Performance) {
        info.contentNumber = number;
        // Cleared first so that a file name from the caller's earlier use of info cannot remain.
        info.dataFileName.clear();
        createDataFilename(type, number, info.dataFileName);
        info.favoriteFlag = 0;
        info.relatedFiles.clear();
    }
    return ContSrvResult_NoContent;
}

// Finds the content in the same way as getContentInformation, but also answers for the dummy
// waveform, whose number gives a void id.
unsigned int Work::getContentName(_ContType type, unsigned int number, std::string& name) {
    PresetContentsTable* table = nullptr;
    const unsigned int id = getContentId(type, number, &table);
    if (table != nullptr) {
        name = textOf(recordOf(*table, id).name);
        return ContSrvResult_Success;
    }
    // Shared ending for content that is not there: the type's default name, or empty text when
    // there is none, together with NoContent.
    auto emptyName = [&] {
        const char* empty = getEmptyContnetName(type, number);
        name = empty != nullptr ? empty : "";
        return ContSrvResult_NoContent;
    };
    if (id != ModelPartId_Void) {
        const unsigned int result =
            Interface::getContentName(type, id, name, type == ContType_Performance);
        return result == ContSrvResult_NoContent ? emptyName() : result;
    }
    if (type == ContType_Waveform) {
        if (model == nullptr || number != ContentNumber_DummyWaveform) {
            return ContSrvResult_BadArgument;
        }
        char field[32] = {};
        // The dummy waveform's name is kept in slot 0 of the user waveforms, so it is read from
        // there without an id.
        Content& dummy = model->userWaveforms[0];
        dummy.contentName.getFromServer(field, ModelPartIndex_All, dummy.getRoot(), false);
        // The length is bounded by the field, so a name of 32 bytes without a terminator is still
        // read correctly.
        name.assign(field, ::strnlen(field, sizeof field));
        return ContSrvResult_Success;
    }
    // Here the id is void and the type is not a waveform. A voice is then an empty one with a
    // default name; for other types the number is wrong.
    return type == ContType_Voice ? emptyName() : ContSrvResult_BadArgument;
}

// Tells whether removing the content would change nothing. That holds when there is no content, or
// when a bank voice is still in its initial state; a failed lookup gives false.
bool Work::isRemovalVoid(_ContType type, unsigned int number) {
    _ContentInfo info;
    const unsigned int result = getContentInformation(type, number, info);
    if (result == ContSrvResult_NoContent) {
        return true;
    }
    if (result != ContSrvResult_Success || type != ContType_Voice) {
        return false;
    }
    {
        // Only a bank voice keeps its node when removed; any other voice node would go.
        std::lock_guard hold(mapLock);
        auto bank = bankVoiceMap.find(info.contentNumber);
        if (bank == bankVoiceMap.end() || bank->second == ModelPartId_Void) {
            return false;
        }
    }
    // mapLock has been released at the end of the block above; the checks from here on use the
    // copy in info and the file system.
    const char* initial = getEmptyContnetName(ContType_Voice, info.contentNumber);
    // All of these must hold for a voice to count as untouched: initial name, no favorite flag, no
    // related files and no data file in the work directory. A voice with its initial name but a
    // saved file is therefore not void.
    return initial != nullptr && info.contentName == initial && info.favoriteFlag == 0 &&
           info.relatedFiles.empty() &&
           !File::exists(
               (workDirectory + getSubDirectoryName(ContType_Voice) + info.dataFileName).c_str());
}

// Common part of getMixingVoiceName and getSampleVoiceName, which differ only in numberOf, the
// member function that turns a content and part into a voice number. A part whose voice does not
// exist gets the default voice name and NoContent.
unsigned int Work::voiceName(_ContType type, unsigned int number, unsigned int part,
                             std::string& name, VoiceNumberOf numberOf) {
    if (number == ContentNumber_Void || isPresetType(type) ||
        resolveUser(type, number) == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    unsigned int voice = (this->*numberOf)(type, number, part);
    if (voice == ContentNumber_Void) {
        return ContSrvResult_BadArgument;
    }
    // The converted number is used for the lookup and also for the default name below, so both
    // speak of the same voice.
    voice = getVoiceContentNumber(voice);
    unsigned int id = 0;
    // An id with its top bit set is not looked up as a user voice: 0x80000005 goes straight to the
    // default name, while 0x00000005 is asked for its own name.
    if (findVoice(voice, id) && (id & 0x80000000u) == 0) {
        const unsigned int result = Interface::getContentName(ContType_Voice, id, name, false);
        if (result != ContSrvResult_NoContent) {
            return result;
        }
    }
    const char* empty = getEmptyContnetName(ContType_Voice, voice);
    name = empty != nullptr ? empty : "";
    return ContSrvResult_NoContent;
}

unsigned int Work::getMixingVoiceName(_ContType type, unsigned int number, unsigned int part,
                                      std::string& name) {
    return voiceName(type, number, part, name, &Interface::getMixingVoiceNumber);
}

unsigned int Work::getSampleVoiceName(_ContType type, unsigned int number, unsigned int part,
                                      std::string& name) {
    return voiceName(type, number, part, name, &Interface::getSampleVoiceNumber);
}

// Numbers that are void or match no user content are skipped, so names can be shorter than numbers
// and the two must not be paired by position. For three numbers of which the second is unknown,
// two names are added. A failing file name stops the loop, and the names added before it stay.
unsigned int Work::getRelatedFileNames(_ContType type, std::vector<unsigned int>& numbers,
                                       std::vector<std::string>& names) {
    for (unsigned int& number : numbers) {
        if (number == ContentNumber_Void || isPresetType(type)) {
            continue;
        }
        const unsigned int id = resolveUser(type, number);
        if (id == ModelPartId_Void) {
            continue;
        }
        std::string fileName;
        const unsigned int result = Interface::getFilename(type, id, fileName);
        if (result != ContSrvResult_Success) {
            return result;
        }
        names.push_back(std::move(fileName));
    }
    return ContSrvResult_Success;
}

// With ContentNumber_All the whole area is measured and type plays no part: the capacities are
// those of ContType_Void. Otherwise both sum and capacity belong to the one content.
unsigned int Work::voiceSum(_ContType type, unsigned int number, unsigned int& sum,
                            unsigned int& capacity, bool mixing) {
    unsigned int mixingSum = 0;
    unsigned int sampleSum = 0;
    unsigned int result = 0;
    if (number == ContentNumber_All) {
        capacity =
            mixing ? getMixingVoiceCapacity(ContType_Void) : getSampleVoiceCapacity(ContType_Void);
        result = getSequencerVoiceSum(mixingSum, sampleSum, ContentNumber_All);
    } else {
        capacity = mixing ? getMixingVoiceCapacity(type) : getSampleVoiceCapacity(type);
        result = getSequencerVoiceSum(mixingSum, sampleSum, type, number);
    }
    // One call delivers both sums, and mixing chooses between them. Sum and capacity are written
    // even when result is a failure, so the caller must check the result first.
    sum = mixing ? mixingSum : sampleSum;
    return result;
}

unsigned int Work::getMixingVoiceSum(_ContType type, unsigned int number, unsigned int& sum,
                                     unsigned int& capacity) {
    return voiceSum(type, number, sum, capacity, true);
}

unsigned int Work::getSampleVoiceSum(_ContType type, unsigned int number, unsigned int& sum,
                                     unsigned int& capacity) {
    return voiceSum(type, number, sum, capacity, false);
}

unsigned int Work::getUnusedSampleVoiceNumber(_ContType type, unsigned int number,
                                              unsigned int& part) {
    std::vector<unsigned int> parts(1);
    const unsigned int result = Interface::getUnusedSampleVoiceNumber(type, number, parts);
    // The caller's part keeps its value when no number was found.
    if (result == ContSrvResult_Success) {
        part = parts[0];
    }
    return result;
}

unsigned int Work::getUnusedSampleVoiceNumberList(_ContType type, unsigned int number,
                                                  std::vector<unsigned int>& parts) {
    return Interface::getUnusedSampleVoiceNumber(type, number, parts);
}

// Without a model the answer is ContentNumber_Void, so the result must be tested before it is used
// as a number.
unsigned int Work::getUnusedWaveformNumber() {
    return model == nullptr ? ContentNumber_Void : getUnusedContentNumber(model->userWaveforms, 1);
}

// Presets take their file name from the table record and lie under presetDirectory; user contents
// get a name made by createDataFilename and lie under workDirectory. The file itself need not
// exist.
unsigned int Work::getDataFilePath(_ContType type, unsigned int number, std::string& path) {
    PresetContentsTable* table = nullptr;
    const unsigned int id = getContentId(type, number, &table);
    if (table != nullptr) {
        std::string found =
            presetDirectory + getSubDirectoryName(type) + textOf(recordOf(*table, id).dataFileName);
        // The record holds the song's file name, and the multi file differs from it in the
        // extension. If the song extension is not found, path still receives the unchanged name,
        // but with BadArgument.
        unsigned int result = ContSrvResult_Success;
        if (type == ContType_PresetSongMulti &&
            !replaceFirst(found, DataFileExtension_Song, DataFileExtension_SongMulti)) {
            result = ContSrvResult_BadArgument;
        }
        path = found;
        return result;
    }
    // Two cases are valid in spite of a void id: a voice that has no node yet, and the dummy
    // waveform. For both the file name can be made from type and number.
    const bool unknownVoice = type == ContType_Voice && number != ContentNumber_Void;
    const bool dummyWaveform =
        type == ContType_Waveform && model != nullptr && number == ContentNumber_DummyWaveform;
    if (id == ModelPartId_Void && !unknownVoice && !dummyWaveform) {
        return ContSrvResult_BadArgument;
    }
    std::string name;
    const unsigned int result = createDataFilename(type, number, name);
    // On failure the caller's path is left as it was.
    if (result == ContSrvResult_Success) {
        path = workDirectory + getSubDirectoryName(type) + name;
    }
    return result;
}

// The directory that path begins with decides the rules: free access plus a fallback for voices in
// the work directory, reading only in the preset directory, and plain access elsewhere. The caller
// owns the returned object and hands it back to closeDataFile; null stands for each kind of
// failure.
DataFile* Work::openDataFile(const char* path, unsigned int mode) {
    if (path == nullptr) {
        return nullptr;
    }
    // Takes over the new object and deletes it if the file did not open, so callers get either an
    // open file or null.
    auto opened = [](DataFile* file) -> DataFile* {
        if (!file->isOpen()) {
            delete file;
            return nullptr;
        }
        return file;
    };
    const std::string text(path);
    // An empty directory would be a prefix of each path and would catch files meant for the
    // branches below, hence the test before the comparison.
    if (!workDirectory.empty() && text.compare(0, workDirectory.size(), workDirectory) == 0) {
        // Writing may create a file, so only a read of a missing file goes on to the fallback.
        if (mode != OpenMode_Read || File::exists(path)) {
            return opened(new DataFile(path, mode));
        }
        // A bank voice without a data file yet reads as its preset initial voice.
        const std::size_t slash = text.rfind('/');
        // The name must have six characters, a dash and at least one more character. For
        // "/abcdef-g" the size from the slash is 9 and the dash is at offset 7, so it passes; the
        // length test comes first and keeps that offset inside the text.
        if (slash == std::string::npos || text.size() - slash < 9 || text[slash + 7] != '-') {
            return nullptr;
        }
        const unsigned int voice = getContentNumberFromFilename(ContType_Voice, path + slash + 1);
        const char* initial = nullptr;
        // The mask drops the low five bits, so the 32 numbers 0x3F2800 to 0x3F281F match.
        if ((voice & 0xFFFFFFE0u) == 0x3F2800u) {
            initial = "drum.vce";
        } else if (voice - 0x3F0800u < 640u) {
            // Taken for the 640 numbers 0x3F0800 to 0x3F0A7F. The subtraction is unsigned, so a
            // smaller number wraps to a huge value and fails the single comparison.
            initial = "normal.vce";
        } else {
            return nullptr;
        }
        // The returned file is the shared preset file, not the path asked for, and is therefore
        // opened for reading only.
        const std::string preset = presetDirectory + SubdirName_Voice + initial;
        return opened(new DataFile(preset.c_str(), OpenMode_Read));
    }
    if (!presetDirectory.empty() && text.compare(0, presetDirectory.size(), presetDirectory) == 0) {
        // A mode other than reading is refused here, which keeps preset files from being changed
        // or created through this method.
        if (mode != OpenMode_Read || !File::exists(path)) {
            return nullptr;
        }
        return opened(new DataFile(path, OpenMode_Read));
    }
    if (mode == OpenMode_Read && !File::exists(path)) {
        return nullptr;
    }
    return opened(new DataFile(path, mode));
}

// Deletes the file object and then checks whether its content area is still within capacity. If
// the area has become too full, the file just closed is removed again, so a result of memory full
// means that the data is gone.
unsigned int Work::closeDataFile(DataFile* file, _ContType type) {
    if (file == nullptr) {
        return ContSrvResult_BadArgument;
    }
    // The name is copied because the object that holds it is deleted next, and it is needed later
    // for the partner and the removal. The area is measured only after the object has gone.
    const std::string name = file->getName();
    delete file;
    const unsigned int capacity = getContentsCapacity(type);
    // A capacity of 0 means that the type has no limit to check.
    if (type == ContType_Void || capacity == 0) {
        return ContSrvResult_Success;
    }
    std::string directory = workDirectory;
    std::uint64_t used = getContentsSize(type, directory);
    // Patterns and songs share one area, so the size of the other type is added before the
    // comparison.
    if (type == ContType_Pattern || type == ContType_Song) {
        used +=
            getContentsSize(type == ContType_Pattern ? ContType_Song : ContType_Pattern, directory);
        std::string partner = name;
        if (type == ContType_Pattern) {
            // The partner is the multi file beside the closed one, found by swapping the
            // extension. A file of type song can be a song or a pattern chain, so the second
            // extension is tried when the first is not in the name.
            replaceFirst(partner, DataFileExtension_Pattern, DataFileExtension_PatternMulti);
        } else if (!replaceFirst(partner, DataFileExtension_Song, DataFileExtension_SongMulti)) {
            replaceFirst(partner, DataFileExtension_PatternChain, DataFileExtension_PatternMulti);
        }
        // The partner is counted in both areas; a size above the sum never wraps to "full".
        const unsigned int partnerSize = getFileSize(partner.c_str());
        // With 900 used and a partner of 100, the area counts as 800; with 50 used and a partner
        // of 100, it counts as 0.
        used = used > partnerSize ? used - partnerSize : 0;
    }
    // An area filled exactly to its capacity is still accepted.
    if (used <= capacity) {
        return ContSrvResult_Success;
    }
    File::remove(name.c_str());
    switch (type) {
    case ContType_Arpeggio:
        return ContSrvResult_ArpeggioMemoryFull;
    case ContType_Pattern:
    case ContType_Song:
        return ContSrvResult_SequenceMemoryFull;
    default:
        return ContSrvResult_Success;
    }
}

// Accepts a known waveform number, or the dummy number if there is a model. Unlike openDataFile it
// does not test whether the file opened, so null only reports a bad number or name and the caller
// has to check the object itself. The caller owns it until closeWaveformFile.
WaveformFile* Work::openWaveformFile(unsigned int number, unsigned int mode) {
    const bool known = number != ContentNumber_Void &&
                       Interface::getContentId(ContType_Waveform, number) != ModelPartId_Void;
    if (!known && !(model != nullptr && number == ContentNumber_DummyWaveform)) {
        return nullptr;
    }
    std::string name;
    if (createDataFilename(ContType_Waveform, number, name) != ContSrvResult_Success) {
        return nullptr;
    }
    const std::string path = workDirectory + getSubDirectoryName(ContType_Waveform) + name;
    return new WaveformFile(path.c_str(), mode);
}

// Works like closeDataFile for the waveform area: copy the name, delete the object, then measure,
// and remove the file if the area is over capacity. A capacity of 0 skips the check.
unsigned int Work::closeWaveformFile(WaveformFile* file) {
    if (file == nullptr) {
        return ContSrvResult_BadArgument;
    }
    const std::string name = file->getName();
    delete file;
    const unsigned int capacity = getContentsCapacity(ContType_Waveform);
    std::string directory = workDirectory;
    if (capacity != 0 && getContentsSize(ContType_Waveform, directory) > capacity) {
        File::remove(name.c_str());
        return ContSrvResult_WaveformMemoryFull;
    }
    return ContSrvResult_Success;
}

// Makes the backup path that the three backup methods below share. Only the last component of path
// is kept, so "/a/x" and "/b/x" lead to the same backup file.
unsigned int Work::getBackupFileNames(const char* path, std::string& backup) {
    if (path == nullptr) {
        return ContSrvResult_BadArgument;
    }
    // Requiring a leading slash also guarantees that strrchr below finds one, so adding 1 to its
    // result is valid.
    if (path[0] != '/') {
        return ContSrvResult_IsDirectory;
    }
    const char* last = std::strrchr(path, '/') + 1;
    // A path naming a folder would make the backup folder itself the target.
    if (*last == '\0' || std::strcmp(last, ".") == 0 || std::strcmp(last, "..") == 0) {
        return ContSrvResult_BadArgument;
    }
    backup = workDirectory + SubdirName_Backup + last;
    return ContSrvResult_Success;
}

// Moves the file into the backup folder instead of copying it, so path no longer exists afterwards
// and the caller writes a new file there. The caller then ends with restoreBackupDataFile to go
// back or removeBackupDataFile to keep the new file.
unsigned int Work::createBackupDataFile(const char* path) {
    std::string backup;
    const unsigned int result = getBackupFileNames(path, backup);
    if (result != ContSrvResult_Success) {
        return result;
    }
    struct stat info {};
    // A file that does not exist is no error: there is nothing to keep, and the method succeeds
    // without making a backup.
    if (Utility_vst_rack_qx::stat(path, &info) == ContSrvResult_Success &&
        std::rename(path, backup.c_str()) != 0) {
        return resultFromErrno(ContSrvResult_RenameFailed);
    }
    // A stat that found no file may have set errno, and success should not leave that behind for
    // code that reads it later.
    errno = 0;
    return ContSrvResult_Success;
}

// Undoes what was written since createBackupDataFile. The backup is moved over path if there is
// one; if not, there was no file before, so the new one at path is removed.
unsigned int Work::restoreBackupDataFile(const char* path) {
    std::string backup;
    const unsigned int result = getBackupFileNames(path, backup);
    if (result != ContSrvResult_Success) {
        return result;
    }
    struct stat info {};
    if (Utility_vst_rack_qx::stat(backup.c_str(), &info) == ContSrvResult_Success) {
        return std::rename(backup.c_str(), path) == 0 ? ContSrvResult_Success
                                                      : resultFromErrno(ContSrvResult_RenameFailed);
    }
    return Utility_vst_rack_qx::remove(path);
}

unsigned int Work::removeBackupDataFile(const char* path) {
    std::string backup;
    const unsigned int result = getBackupFileNames(path, backup);
    return result != ContSrvResult_Success ? result : Utility_vst_rack_qx::remove(backup.c_str());
}

// Gives the caller the path of a new temporary file in the storage directory.
unsigned int Work::createDataFilePathOnStorage(std::string& path) {
    std::string candidate;
    Interface::getStorageDirectory(candidate);
    const int fd = Utility_vst_rack_qx::mkstemp(candidate);
    if (fd < 0) {
        return resultFromErrno(ContSrvResult_CannotOpen);
    }
    ::close(fd);
    // Set only after the file was made, so a failure leaves the caller's path alone. Nothing here
    // deletes the file; that is left to the caller.
    path = candidate;
    return ContSrvResult_Success;
}

// Renames a user content, or adds an entry under the number when there is none yet. Presets are
// refused.
unsigned int Work::setContentName(_ContType type, unsigned int number, const char* name,
                                  bool overwrite) {
    if (name == nullptr) {
        return ContSrvResult_BadArgument;
    }
    PresetContentsTable* table = nullptr;
    const unsigned int id = getContentId(type, number, &table);
    // A void id is let through for voices alone, because a voice may not have a node until it is
    // first named.
    if (table != nullptr || (id == ModelPartId_Void && type != ContType_Voice)) {
        return ContSrvResult_BadArgument;
    }
    // Starting from NoContent sends a voice without a node directly to the adding step.
    unsigned int result = ContSrvResult_NoContent;
    if (id != ModelPartId_Void) {
        result = Interface::setContentName(type, id, name);
    }
    if (result == ContSrvResult_NoContent) {
        // The new entry starts with no favorite flag and no related files; its file name is made
        // from type and number.
        _ContentInfo info{number, name, "", 0, {}};
        result = createDataFilename(type, number, info.dataFileName);
        if (result == ContSrvResult_Success) {
            // addContentInformation returns the new id and reports its result through added, so
            // both have to be looked at.
            _ContSrvResult added = ContSrvResult_Success;
            const unsigned int newId = addContentInformation(type, info, added);
            result = added;
            // Only a voice that had no node before is reported as an increase; an entry filled in
            // under an existing id is not.
            if (id == ModelPartId_Void && newId != ModelPartId_Void) {
                updateVoiceIncrease(newId, number);
            }
        }
    }
    if (result != ContSrvResult_Success) {
        return result;
    }
    // The table is written only after the change itself has succeeded.
    return overwrite ? requestOverWriteConfig(type) : ContSrvResult_Success;
}

// User contents of each type can be flagged, but among the presets only voices can. For a preset
// voice, id is an index into its table.
unsigned int Work::setContentFavoriteFlag(_ContType type, unsigned int number,
                                          _ContFavoriteFlag flag, bool overwrite) {
    PresetContentsTable* table = nullptr;
    const unsigned int id = getContentId(type, number, &table);
    if (id == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    if (table == nullptr) {
        unsigned int result = Interface::setContentFavoriteFlag(type, id, flag);
        if (result == ContSrvResult_Success && overwrite) {
            result = requestOverWriteConfig(type);
        }
        return result;
    }
    if (type != ContType_Voice) {
        return ContSrvResult_BadArgument;
    }
    return setPresetVoiceFavorite(*table, id, flag, overwrite);
}

unsigned int Work::setPresetVoiceFavorite(PresetContentsTable& table, unsigned int index,
                                          _ContFavoriteFlag flag, bool overwrite) {
    if (model == nullptr) {
        return ContSrvResult_NoModel;
    }
    if (index >= table.getElementSum()) {
        return ContSrvResult_BadArgument;
    }
    // The whole record is read, changed in one field and written back, so that the name, number
    // and file name stay as they were.
    _PresetContentInfo record = recordOf(table, index);
    record.favoriteFlag = flag;
    table.set(record, index, false);
    // Done with or without overwrite. The changed flag has to reach the server before the request
    // below asks for the favorite file to be written.
    flushModel();
    if (!overwrite) {
        return ContSrvResult_Success;
    }
    // The holder is sent without fields, and the request does not wait, so success means only that
    // it was sent.
    EvtSrv_vst_rack_qx::MemoryHolder holder(996);
    return request(EvtTyp_OverwriteFavoriteFile, holder, false);
}

unsigned int Work::setContentFavoriteFlag(_ContType type, unsigned int number, bool overwrite) {
    return setContentFavoriteFlag(type, number, 1u, overwrite);
}

unsigned int Work::clearContentFavoriteFlag(_ContType type, unsigned int number, bool overwrite) {
    return setContentFavoriteFlag(type, number, 0u, overwrite);
}

// Replaces waveform numbers by file names and stores those with the voice. Numbers that match no
// user waveform are dropped by getRelatedFileNames without an error. Each step runs only if the
// one before it succeeded, so the table is not written after a failure.
unsigned int Work::setRelatedWaveformFiles(unsigned int voice, std::vector<unsigned int>& waveforms,
                                           bool overwrite) {
    if (voice == ContentNumber_Void) {
        return ContSrvResult_BadArgument;
    }
    const unsigned int id = resolveUser(ContType_Voice, voice);
    if (id == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    std::vector<std::string> names;
    unsigned int result = getRelatedFileNames(ContType_Waveform, waveforms, names);
    if (result == ContSrvResult_Success) {
        result = setRelatedFiles(ContType_Voice, id, names);
    }
    if (result == ContSrvResult_Success && overwrite) {
        result = requestOverWriteConfig(ContType_Voice);
    }
    return result;
}

unsigned int Work::addCategoryString(std::string& name, unsigned int main1, unsigned int sub1,
                                     unsigned int main2, unsigned int sub2) {
    addCategoryPrefix(name, main1, sub1, main2, sub2);
    return ContSrvResult_Success;
}

// The leading :: in the body selects the system call; without it the method would call itself
// without end.
void Work::sync() {
    ::sync();
}

// Stops at the first failure, in the order firmware, kernel, contents, and the strings after that
// point keep their old values.
unsigned int Work::getVersionStrings(std::string& firmware, std::string& kernel,
                                     std::string& contents) {
    unsigned int result = getFirmwareVersion(firmware);
    if (result == ContSrvResult_Success) {
        result = getKernelVersion(kernel);
    }
    if (result == ContSrvResult_Success) {
        result = getContentsVersion(contents);
    }
    return result;
}

unsigned int Work::getVersionValue(unsigned char& version) {
    return getIdentifyVersion(version);
}

} // namespace ContSrv_vst_rack_qx
