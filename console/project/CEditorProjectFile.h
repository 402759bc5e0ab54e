#pragma once

#include "contsrv/project/ProjectFile.h"

#include <vector>

class CBridgeToIMemAPI;
namespace CMA_vst_rack_qx {
class Assistant;
}

// The editor's project file: the content service's project container with the editor's own
// chunks (content types 23 to 37): a memory image of each parameter model part, the editor-data
// bytes and the favourite bytes. The live images come from the model assistant's models; the
// images of the mode that is not active come from the saved images the memory API keeps,
// through the bridge. One object serves one save or one load; a file opened for writing writes
// the whole container into its buffer when it is destroyed.
//
// Results are the content service's codes. Every image read from a file is checked against the
// bytes really there before anything is stored; the check operations run the same checks over
// a whole file and store nothing, so that a load can refuse a damaged file before it changes
// anything.
class CEditorProjectFile : public ContSrv_vst_rack_qx::ProjectFile {
public:
    // assistant and bridge are not owned and may be null (their images are then skipped).
    CEditorProjectFile(ContSrv_vst_rack_qx::Data* buffer, unsigned int openMode,
                       ContSrv_vst_rack_qx::ProjectFileHost* server, unsigned int requestId,
                       ContSrv_vst_rack_qx::_ContSrvResult& result,
                       CMA_vst_rack_qx::Assistant* assistant, CBridgeToIMemAPI* bridge);
    // Writes a file opened for writing while this class can still supply the model images.
    ~CEditorProjectFile() override;

    // Replaces the entries of one model type (23 to 26, 28 to 36) from the current models:
    // 59 on a file opened for reading, 2 for other types (27 included; the type stays present
    // and empty), 1 otherwise. The inactive mode's types get no entries without saved images.
    unsigned int saveModelData(ContSrv_vst_rack_qx::_ContType type);
    // Appends the image of one entry while the container writes: 2 outside 23 to 37 (and for a
    // voice-mode voice other than number 0), 44 when the image could not be made or written.
    unsigned int writeModelDataChunk(ContSrv_vst_rack_qx::_ContType type,
                                     EntryElement& entry) override;
    // Keep a copy of the bytes and replace the entry of type 27 or 37; 1.
    unsigned int saveEditorData(const std::vector<char>& bytes);
    unsigned int saveFavoriteData(const std::vector<char>& bytes);

    // Extracts every voice (type 4) into the content work area; 15 when the file has none.
    using ProjectFile::loadVoiceData;
    unsigned int loadVoiceData();
    // Applies every entry of one model type, stopping at the first failure.
    unsigned int loadModelData(ContSrv_vst_rack_qx::_ContType type, int sizeDelta, int position,
                               const char* bytes);
    // Applies one entry. The stored image grows by sizeDelta bytes taken from bytes, inserted at
    // position (at the end for a negative position), or loses -sizeDelta bytes at position (from
    // the end for a negative position). A change that does not fit the stored image is refused
    // with 15 and stores nothing.
    using ProjectFile::extractModelData;
    unsigned int extractModelData(ContSrv_vst_rack_qx::_ContType type, EntryElement& entry,
                                  int sizeDelta, int position, const char* bytes);
    // Read the bytes of type 27 or 37 into out; 1 also when the file has none (out unchanged).
    unsigned int loadEditorData(std::vector<char>& out);
    unsigned int loadFavoriteData(std::vector<char>& out);

    // What the loads above would answer for this file where the answer depends on the file
    // alone, without registering, extracting or storing anything: each item whole and tagged,
    // numbered as the content server and the models take it, and every model image (changed
    // by sizeDelta as loadModelData changes it) at least as large as its model part.
    unsigned int checkVoiceData();
    unsigned int checkModelData(ContSrv_vst_rack_qx::_ContType type, int sizeDelta, int position,
                                const char* bytes);
    unsigned int checkEditorData();
    unsigned int checkFavoriteData();

private:
    // Marks the type present with no entries, for writing.
    void clearType(ContSrv_vst_rack_qx::_ContType type);
    unsigned int saveBytes(ContSrv_vst_rack_qx::_ContType type, const std::vector<char>& bytes,
                           std::vector<char>& kept);
    unsigned int loadBytes(ContSrv_vst_rack_qx::_ContType type, std::vector<char>& out);
    unsigned int checkBytes(ContSrv_vst_rack_qx::_ContType type);
    // The image of a model entry whose data the buffer stands on, checked as the load needs it.
    unsigned int readModelImage(ContSrv_vst_rack_qx::_ContType type, const EntryElement& entry,
                                int sizeDelta, int position, const char* bytes,
                                std::vector<unsigned char>& image);
    bool isVoiceMode() const;

    CMA_vst_rack_qx::Assistant* assistant;
    CBridgeToIMemAPI* bridge;
    std::vector<char> editorData;
    std::vector<char> favoriteData;
};

// 8 bytes appended to each voice image of the instrument editor's project files, whose voice
// images are that much shorter.
extern const char KoralQXVoiceModelAddData[8];
