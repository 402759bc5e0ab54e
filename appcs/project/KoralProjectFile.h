#pragma once

#include "contsrv/project/ProjectFile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

class KoralWaveformFile;
class Server;

// A project file of the two older instrument series (".D2A" to ".D2E" of the VT series with
// their ".D3x" waveform companions, ".B7A" of the LX series), read for import. The whole file is
// read and checked when the reader is made; every count, size and offset is checked against
// the bytes really there, and a file that does not hold what it claims is refused with the
// result of the first failure (35 bad format, 42 read past the end, 43 an offset past the end,
// 55 opened for writing or no companion, 61 companion not open). Extracting an entry converts
// it through the station server's conversion hooks and writes it into the work area as content
// of the current series. Older files are never written.
//
// Entries carry the item that holds their data in their reserved field (for an arpeggio the
// position of its record in the arpeggio table, for a sample voice its waveform number); their
// data offset is 0xFFFFFFFE for an arpeggio and 0xFFFFFFFF for a sample voice, which have no
// data item of their own.
class KoralProjectFile : public ProjectFile {
public:
    enum _ModelType : std::uint32_t {
        ModelType_Vt0 = 0,
        ModelType_Vt1 = 1,
        ModelType_Lx = 2,
    };

    // The path form reads the file from the disk, and the waveform companion beside it when the
    // file has waveforms; the companion's bytes stay in the content service's file store (under
    // a name of this reader's own) until the reader goes.
    KoralProjectFile(const char* path, unsigned int mode, Server* server, unsigned int requestId,
                     _ContSrvResult& result);
    // The image form reads a file held in image (not owned). Its waveform companion must be in
    // the file store under the name derived from sourcePath; without a path the file may hold
    // no waveforms.
    KoralProjectFile(Data* image, unsigned int mode, Server* server, unsigned int requestId,
                     _ContSrvResult& result, const char* sourcePath = nullptr);
    ~KoralProjectFile() override;

    // A voice list holds the drum, mixing and sample voices too.
    unsigned int getEntryList(std::vector<EntryElement>& list, _ContType type,
                              unsigned int number) override;
    unsigned int getEntryList(std::vector<EntryElement>& list, _ContType type, unsigned int first,
                              unsigned int last) override;
    unsigned int getEntryList(std::vector<EntryElement>& list, _ContType type,
                              const std::set<unsigned int>& numbers) override;
    unsigned int getContentNumber(_ContType type, const char* dataFileName) override;
    // 44: older files are not written.
    unsigned int saveContentData(_ContType type, const std::vector<_ContentInfo>& infos) override;

    unsigned int extractDataFile(_ContType type, EntryElement& entry) override;
    unsigned int extractSystem(EntryElement& entry) override;
    unsigned int extractPerformance(EntryElement& entry) override;
    unsigned int extractWave(EntryElement& waveformEntry, EntryElement& waveImageEntry) override;
    unsigned int extractVoice(EntryElement& entry,
                              const std::map<unsigned int, unsigned int>& numberMap) override;

    // The voice kind of a converted voice number: 24 mixing voice, 25 or 26 sample voice of a
    // pattern or song, 23 drum voice, else 4.
    static _ContType getVoiceType(unsigned int number);
    // The record the sample-voice conversion takes: u16 waveform number (the entry's reserved
    // field), u32 name length + 1, the name and its NUL; null with result 44 on a write failure.
    Data* makeSampleVoiceData(const EntryElement& entry);
    // The record the arpeggio conversion takes: u32 53 and the 53-byte header block, then the
    // four data blocks, each as u32 size and its bytes. Null with the failure in the result.
    Data* makeArpeggioData(const EntryElement& entry);
    // The data file name of the entry of type with that number, or with that item key (the
    // entry at indexHint tried first); "" when there is none.
    std::string getContentFileName(_ContType type, unsigned int number) const;
    std::string getContentFileName(_ContType type, unsigned int key, unsigned int indexHint) const;
    // text := the decimal category code main × 16 + sub; unchanged when it exceeds 9999.
    static void getCategoryCode(unsigned int main, unsigned int sub, std::string& text);
    // The name of the companion file of a D2-family file; path unchanged when it is none.
    static std::string getCompanionName(const std::string& path);

    // An entry record as the file lists it: the number written, the content number it becomes,
    // its data size and its item offset as written (counted from its data chunk). The lists
    // leave out a record of size 0 (an empty slot); this keeps it, so that a reader can tell an
    // empty slot from a record damaged to zeros.
    struct ListedRecord {
        std::uint32_t writtenNumber = 0;
        std::uint32_t contentNumber = 0;
        std::uint32_t dataSize = 0;
        std::uint32_t itemOffset = 0;
    };
    // The records of type's entry chunk in file order; none when the file has no such chunk.
    const std::vector<ListedRecord>& getListedRecords(_ContType type) const;

    _ModelType getModelType() const { return modelType_; }
    KoralWaveformFile* getWaveformFile() const { return waveformFile_.get(); }

    // The header every chunk begins with: an item offset below it points at no item.
    static constexpr std::uint32_t ChunkHeaderSize = 32;

    // Markers of entries without a data item of their own.
    static constexpr std::uint32_t SampleVoiceOffset = 0xFFFFFFFFu;
    static constexpr std::uint32_t ArpeggioOffset = 0xFFFFFFFEu;

private:
    class Reader;

    unsigned int readPKDMubeFile(const char* path);
    // Opens the companion of path for the waveform chunk; 1 or the companion's refusal.
    unsigned int openWaveformFile(const char* path);
    // Converts the entry's record (its data item, or the record assembled for an arpeggio or a
    // sample voice) into converted through the server's hook for the model type, or the VT hook
    // with asVt whatever the model type. An entry without data converts nothing (empty set).
    unsigned int convertEntry(_ContType type, const EntryElement& entry, bool asVt, Data& converted,
                              bool& empty);
    // The file offset of a position of the arpeggio table (counted modulo 2^32 from a base
    // before the arpeggio data chunk).
    static std::uint32_t arpeggioFileOffset(const _DataFileInfo& arpeggios, std::uint32_t position);

    Server* server_;
    _ModelType modelType_ = ModelType_Vt1;
    std::unique_ptr<Data> ownedImage_;
    std::unique_ptr<KoralWaveformFile> waveformFile_;
    std::map<_ContType, std::vector<ListedRecord>> listedRecords_;
    // Whether the file came from the disk (its companion then comes from there too).
    bool fromDisk_ = false;
    // The companion's bytes and their entry in the file store, when this reader put them there.
    std::unique_ptr<Data> companionImage_;
    std::string storedCompanion_;
};

} // namespace ContSrv_vst_rack_qx
