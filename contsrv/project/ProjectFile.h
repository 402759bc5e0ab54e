#pragma once

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/MemFile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

class Data;
class ProjectFileHost;

// The chunked project container "ORVANE-PKDM" (big-endian). A container opened for reading
// parses the whole file at construction and extracts contents into the work area of the
// in-memory file store on request; one opened for writing collects entries through the save
// operations and writes the complete file once, when it is destroyed. Every count, size and
// offset of a file read is checked against the bytes really there: a malformed file is refused
// with the result of the failure, never read past its end. One thread at a time uses a
// container.
class ProjectFile : public MemFile {
public:
    // One wave image of a waveform. Ids and addresses are 0xFFFFFFFF until the server assigns
    // them.
    struct _WaveInfo {
        std::uint32_t size = 0;
        std::uint32_t waveId = 0xFFFFFFFFu;
        std::uint32_t waveAddress = 0xFFFFFFFFu;
        bool operator==(const _WaveInfo&) const = default;
    };

    // One content of the container.
    struct EntryElement {
        std::string name;
        std::uint32_t contentNumber = ContentNumber_Void;
        std::uint16_t ownerUserId = 0;
        std::uint16_t ownerGroupId = 0;
        std::uint32_t dataSize = 0;
        // Carried from file to file, never interpreted.
        std::uint32_t reserved = 0;
        std::uint8_t favoriteFlag = 0;
        // Absolute file offset of the data item (entries read from a file only).
        std::uint32_t dataOffset = 0;
        // File name (no folder) of the content in the work area.
        std::string dataFileName;
        std::vector<std::string> relatedFileNames;
        // Wave image entries only.
        std::vector<_WaveInfo> waves;
        bool operator==(const EntryElement&) const = default;
    };

    // The entries of one content type and where its two chunks stood in the file read.
    struct _DataFileInfo {
        bool changed = false;
        std::uint32_t entryChunkOffset = 0;
        std::uint32_t dataChunkOffset = 0;
        std::vector<EntryElement> entries;
    };

    static constexpr std::uint32_t HeaderSize = 64;
    static constexpr std::uint32_t PieceSize = 4096;
    // Format versions read from the header.
    static constexpr std::uint32_t FormatVersion_100 = 0;
    static constexpr std::uint32_t FormatVersion_101 = 1;
    static constexpr std::uint32_t FormatVersion_200 = 2;

    // Binds data (not owned). OpenMode_Write: result ContSrvResult_Success, the container writes
    // itself into data (from its payload start, replacing what was there) when destroyed.
    // OpenMode_Read: the result of parsing data. Any other mode: 2. The host receives
    // registrations, progress and hook calls; it may be null for a container that is only listed.
    ProjectFile(Data* data, unsigned int mode, ProjectFileHost* host, unsigned int requestId,
                _ContSrvResult& result);
    // A container on a file of the disk. OpenMode_Read reads the whole file into a buffer of
    // its own and parses it (result as above, or the open or read failure). OpenMode_Write
    // writes the file when destroyed, through a temporary file in the same folder renamed over
    // the path, so a cancelled or failed save leaves no partial file. Any other mode: 2. A
    // derived reader of another format may read the loaded bytes itself and set the result.
    ProjectFile(const char* path, unsigned int mode, ProjectFileHost* host, unsigned int requestId,
                _ContSrvResult& result);
    // A container opened for writing writes itself first; its failures reach the requester
    // only through progress.
    virtual ~ProjectFile();

    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;

    // Listing: matching entries are appended as copies in file order; 1 unless said.
    // ContentNumber_All appends every entry of the type; another number the first entry with
    // it, or 15 when there is none. A type not present appends nothing.
    virtual unsigned int getEntryList(std::vector<EntryElement>& list, _ContType type,
                                      unsigned int number);
    // Every entry with first <= number <= last.
    virtual unsigned int getEntryList(std::vector<EntryElement>& list, _ContType type,
                                      unsigned int first, unsigned int last);
    virtual unsigned int getEntryList(std::vector<EntryElement>& list, _ContType type,
                                      const std::set<unsigned int>& numbers);
    // The number of the type's first entry with that data file name; ContentNumber_Void for a
    // null name, an absent type or no match.
    virtual unsigned int getContentNumber(_ContType type, const char* dataFileName);

    // Collects the entries of one type for writing, from the work area's files; an entry whose
    // file is missing (other than a pattern's or a song's) is left out. An empty list removes
    // the type. 59 when the container was opened for reading, 15 for a type that has no chunk.
    virtual unsigned int saveContentData(_ContType type, const std::vector<_ContentInfo>& infos);

    // Extraction of one entry into the work area (each registers the entry with the host
    // first, which gives it its work-area file name). 1 or the first failure.
    virtual unsigned int extractDataFile(_ContType type, EntryElement& entry);
    virtual unsigned int extractSystem(EntryElement& entry);
    virtual unsigned int extractPerformance(EntryElement& entry);
    // The waves of a wave image go to the host's wave memory, then the waveform's keybanks
    // take their ids and addresses.
    virtual unsigned int extractWave(EntryElement& waveformEntry, EntryElement& waveImageEntry);
    virtual unsigned int extractVoice(EntryElement& entry,
                                      const std::map<unsigned int, unsigned int>& numberMap);
    // Model-data types belong to a derived editor project file: 2 here.
    virtual unsigned int extractModelData(_ContType type, EntryElement& entry);
    // Appends exactly entry.dataSize bytes of a model-data entry to the buffer: 44 here.
    virtual unsigned int writeModelDataChunk(_ContType type, EntryElement& entry);

    // Loading with entry lists taken from getEntryList; each stops at the first failure. The
    // system type extracts only its first entry.
    unsigned int loadContentData(_ContType type, std::vector<EntryElement>& entries);
    unsigned int loadPerformanceData(std::vector<EntryElement>& entries);
    unsigned int loadVoiceData(std::vector<EntryElement>& entries,
                               const std::map<unsigned int, unsigned int>& numberMap);
    // The two lists pair up in order; 35 when their lengths differ.
    unsigned int loadWaveData(std::vector<EntryElement>& waveformEntries,
                              std::vector<EntryElement>& waveImageEntries);

    // Chunk ids: 'E' or 'D' followed by the type's three-letter code; "" for a type without
    // one. getContentType maps an id back (0 for an unknown id).
    static std::string getEntryChunkId(_ContType type);
    static std::string getDataChunkId(_ContType type);
    static _ContType getContentType(const char* id);

    // Size in bytes of a type's chunks as they will be written (header included).
    std::uint64_t getPKDMubeEntryChunkSize(_ContType type) const;
    std::uint64_t getPKDMubeDataChunkSize(_ContType type) const;

    const std::map<_ContType, _DataFileInfo>& getTypes() const { return types; }
    unsigned int getFormatVersion() const { return formatVersion; }
    unsigned int getRequestId() const { return requestId; }
    void setClientPortIndex(unsigned int index) { clientPortIndex = index; }
    unsigned int getClientPortIndex() const { return clientPortIndex; }
    bool getUserVoiceInPerformance() const { return userVoiceInPerformance; }
    void setUserVoiceInPerformance(bool value) { userVoiceInPerformance = value; }
    bool getPerformanceOnlyLoad() const { return performanceOnlyLoad; }
    void setPerformanceOnlyLoad(bool value) { performanceOnlyLoad = value; }

protected:
    // Writes a container opened for writing, once. The base destructor calls it; a derived
    // class that overrides writeModelDataChunk calls it from its own destructor, while its
    // override can still run.
    void writeOnce();

    // Positions the buffer on the entry's first data byte after checking the item's "Data"
    // tag and size.
    unsigned int seekToData(const EntryElement& entry);
    // Owner ids and data size of an entry about to be written; 55 for a missing file (patterns
    // and songs excepted) or a wave image without waves.
    unsigned int setEntryInfomation(_ContType type, const std::string& path, EntryElement& entry,
                                    unsigned int index);
    // Names a sample voice after its waveform; 15 when the entry is not a sample voice or no
    // related file is a waveform.
    unsigned int setSampleVoiceName(EntryElement& entry, Data& data);
    // 4 + the stored size of every wave of the index-th waveform entry; 4 on any failure.
    unsigned int getWaveImageDataChunkSize(unsigned int index, std::vector<_WaveInfo>& waves);

    unsigned int readPKDMubeFile();
    unsigned int readPKDMubeChunkInformation(std::uint32_t directorySize);
    unsigned int readPKDMubeEntryInformation(_ContType type, _DataFileInfo& info);
    unsigned int readPKDMubeWaveImageSize(EntryElement& entry);
    unsigned int writePKDMubeFile();
    unsigned int writePKDMubeChunkInformation();
    unsigned int writePKDMubeEntryChunk(_ContType type);
    unsigned int writePKDMubeDataChunk(_ContType type);
    // Never used: a container is either read or written.
    unsigned int copyPKDMubeChunk(_ContType type);

    // The work-area path of an entry's data file; false (nothing set) when the name would leave
    // its folder.
    bool workAreaPath(_ContType type, const std::string& fileName, std::string& path);
    // Registers the entry with the host, which names its file, and writes size bytes as that
    // work-area file.
    unsigned int storeEntryFile(_ContType type, EntryElement& entry, const unsigned char* bytes,
                                std::uint32_t size);
    // The whole regular file at path as a new read-mode buffer: 1, or the open, status or read
    // failure (image then null). Files too large for a buffer's 32-bit offsets are refused
    // with ContSrvResult_BadFormat.
    static unsigned int readDiskFile(const char* path, std::unique_ptr<Data>& image);

    std::map<_ContType, _DataFileInfo> types;
    bool writeOnDestruction = false;
    ProjectFileHost* host;
    unsigned int clientPortIndex = 0;
    unsigned int requestId;
    bool userVoiceInPerformance = false;
    bool performanceOnlyLoad = false;
    unsigned int formatVersion = FormatVersion_200;

private:
    // The save's end: 1000, cancel or error, after the file reached its destination.
    enum class WriteEnd { Done, Cancelled, Failed };
    unsigned int writeItems(unsigned int step, WriteEnd& end);
    void reportSave(unsigned int value, unsigned int result);
    bool cancelled();
    unsigned int writeEntryBytes(_ContType type, EntryElement& entry);
    // Extracts an entry whose item is one whole work-area file: cut from the container, shown
    // to inspect(Data&), registered with the host and written. An empty entry extracts nothing.
    template <typename Inspect>
    unsigned int extractWholeFile(_ContType type, EntryElement& entry, Inspect inspect);
    unsigned int commitToDisk();

    // The path form's buffer and path (empty for a container on a caller's buffer).
    std::unique_ptr<Data> ownedData;
    std::string diskPath;
    // Latched once the host reports the save cancelled.
    bool saveCancelled = false;
};

} // namespace ContSrv_vst_rack_qx
