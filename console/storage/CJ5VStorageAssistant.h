#pragma once

#include "console/types/J5VFile.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CBridgeToIMemAPI;
class CD6EToD2EConverter;
class ModelServiceIMemAPI_vst_rack_qx;
namespace CMA_vst_rack_qx {
class Assistant;
class TemporaryCoreModel;
} // namespace CMA_vst_rack_qx
namespace ContSrv_vst_rack_qx {
class Data;
class Server;
class Work;
} // namespace ContSrv_vst_rack_qx

// Reads and writes the editor's files for the device assistant: the document payload (an
// editor project container with the user voices, the model images, the editor-data bytes and
// the favourites), the voices of other editors' and the instrument's files, the older voice
// editors' user banks and all-song files. Every answer is true on success; a file that does not
// hold what it claims, or a step of the content service that fails, answers false. A document
// is read whole and checked by the project file's one reader before its load changes anything,
// so a damaged one is refused as it stands; the import lists a file of this series only when it
// reads so; the other loads keep what they loaded before a step failed.
class CJ5VStorageAssistant {
public:
    // Sizes of the older editors' files.
    static constexpr unsigned int kVoiceEditorImageSize = 522624;
    static constexpr unsigned int kMultiPartFileSizes[] = {524676, 524750};
    static constexpr unsigned int kRackVoiceFileSize = 551424;
    static constexpr unsigned int kRackMultiPartFileSize = 553550;

    // server and assistant are not owned; api is the memory API the project file reaches
    // through a bridge of its own (favourites and the inactive mode's images).
    CJ5VStorageAssistant(ContSrv_vst_rack_qx::Server* server, CMA_vst_rack_qx::Assistant* assistant,
                         ModelServiceIMemAPI_vst_rack_qx* api);
    ~CJ5VStorageAssistant();
    CJ5VStorageAssistant(const CJ5VStorageAssistant&) = delete;
    CJ5VStorageAssistant& operator=(const CJ5VStorageAssistant&) = delete;

    // ---- The editor's document payload.
    // out receives the container, also when a step failed.
    bool getJ5VEditorFileData(ContSrv_vst_rack_qx::Data& out, ContSrv_vst_rack_qx::Work* work,
                              const std::vector<char>& editorData);
    // Whether a document of that kind (J5VFile::KoralRackQxEditor or KoralQxEditor) reads whole:
    // the loads below read it with the same reader before they change anything.
    bool checkJ5VEditorFileData(ContSrv_vst_rack_qx::Data& data, J5VFile::Type type);
    // Replaces the user voices, every model image and the favourites; editorData receives the
    // file's editor data, and otherModesImages (when given) whether the file holds the images of
    // the mode it was not saved in.
    bool setJ5VEditorFileData(ContSrv_vst_rack_qx::Data& data, ContSrv_vst_rack_qx::Work* work,
                              std::vector<char>& editorData, bool* otherModesImages = nullptr);
    // The instrument editor's file (J5VFile::KoralQxEditor only): voices, the multi, arpeggio,
    // voice and micro-tuning images and the editor data.
    bool setOtherJ5VEditorFileData(ContSrv_vst_rack_qx::Data& data, ContSrv_vst_rack_qx::Work* work,
                                   std::vector<char>& editorData, J5VFile::Type type);

    // ---- Voices of files.
    bool getVoiceListFromFileData(J5VFile::Type type, ContSrv_vst_rack_qx::Data& data,
                                  std::map<unsigned int, std::string>& out);
    // The voice in the current format appended to out; nothing appended when the file has no
    // voice of that number.
    bool getVoiceDataFromFileData(J5VFile::Type type, ContSrv_vst_rack_qx::Data& data,
                                  unsigned int number, ContSrv_vst_rack_qx::Data& out);
    // Every user voice of an older voice editor's file, or of an older rack voice editor's file,
    // replaces the work area's voices.
    // Each reads every voice before it replaces any: a file that does not read whole leaves the
    // user voices as they were.
    bool setVtEditorVoiceData(ContSrv_vst_rack_qx::Data& data);
    bool setRackVtEditorVoiceData(ContSrv_vst_rack_qx::Data& data);
    // Whether the calls above would take every voice of the file; nothing is changed.
    bool checkVtEditorVoiceData(ContSrv_vst_rack_qx::Data& data);
    bool checkRackVtEditorVoiceData(ContSrv_vst_rack_qx::Data& data);

    // ---- All-song files.
    // Voices, multis and song multis of the file replace the work area's.
    bool loadAllSongFileData(ContSrv_vst_rack_qx::Data& data);
    bool getSongListFromFileData(ContSrv_vst_rack_qx::Data& data, std::list<std::string>& out);

private:
    // Both images of a rack voice file; false when it does not convert.
    bool convertRackVoiceFile(ContSrv_vst_rack_qx::Data& data,
                              std::unique_ptr<ContSrv_vst_rack_qx::Data> images[2]);
    bool listVoices(J5VFile::Type type, ContSrv_vst_rack_qx::Data& data,
                    std::map<unsigned int, std::string>& out);
    // A voice of an older-series file in the current format, with the slot it goes to.
    struct ImportedVoice {
        unsigned int number;
        std::vector<unsigned char> bytes;
        std::string name;
    };
    // The voices numbered first to last of an older-series image, each for the slot number +
    // offset, appended to out; false when one of them does not read.
    bool readVoices(ContSrv_vst_rack_qx::Data& image, unsigned int first, unsigned int last,
                    unsigned int offset, std::vector<ImportedVoice>& out);
    // Whether the editor's own document can hold the voice again: its name as the content
    // service lists it, and the name in its data, of the characters a document's names take.
    bool namesAsADocumentDoes(const ImportedVoice& voice);
    // Whether an older voice editor's image lists each of its voices once, each in a bank the
    // file's voices are read from, and each empty slot by a record of its own, written as the
    // editor writes its records (its slot's number, an item offset into its data chunk): a
    // voice numbered twice or outside them, or emptied by a record that is not its slot's,
    // would be lost.
    bool listsEachVoiceOnce(ContSrv_vst_rack_qx::Data& image);
    bool readVtEditorVoices(ContSrv_vst_rack_qx::Data& data, std::vector<ImportedVoice>& out);
    bool readRackVtEditorVoices(ContSrv_vst_rack_qx::Data& data, std::vector<ImportedVoice>& out);
    // The voices of a whole older file, as the last read of the same bytes of the same kind
    // gave them, or read now: File > Open checks a file before it loads it, and the load checks
    // it again before it replaces anything, each converting every voice.
    bool readFileVoices(ContSrv_vst_rack_qx::Data& data, bool rack,
                        const std::vector<ImportedVoice>*& out);
    // The work area's voices replaced by these.
    bool replaceUserVoices(const std::vector<ImportedVoice>& voices);
    bool removeAllVoices();

    ContSrv_vst_rack_qx::Server* server;
    CMA_vst_rack_qx::Assistant* assistant;
    std::unique_ptr<CBridgeToIMemAPI> bridge;
    // Made on the first rack voice file and kept: its banks take half a megabyte, which every
    // later file's conversion reuses. Conversions run on the caller's thread, one at a time.
    std::unique_ptr<CD6EToD2EConverter> rackConverter;
    // The last older file read, whether it read whole, and its voices.
    struct FileRead {
        bool rack = false;
        bool whole = false;
        std::vector<unsigned char> bytes;
        std::vector<ImportedVoice> voices;
    };
    FileRead lastRead;
    // A voice model that nothing else uses, in which an older file's voices are judged; made on
    // the first such file.
    std::unique_ptr<CMA_vst_rack_qx::TemporaryCoreModel> scratch;
};
