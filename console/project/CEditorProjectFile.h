#pragma once

#include "console/project/EditorDocument.h"
#include "contsrv/project/ProjectFile.h"

#include <memory>
#include <optional>
#include <vector>

class CBridgeToIMemAPI;
namespace EditorProjectChunks {
struct Chunk;
}
namespace ModelSrv_vst_rack_qx {
class ModelPart;
}
namespace CMA_vst_rack_qx {
class Assistant;
class CoreModel;
class KeptVoiceRecords;
class MultiParameterModel;
class TemporaryCoreModel;
} // namespace CMA_vst_rack_qx

// The editor's project file: the content service's project container with the editor's own
// chunks (content types 23 to 37): a memory image of each parameter model part, the editor-data
// bytes and the favourite bytes. The live images come from the model assistant's models; the
// images of the mode that is not active come from the saved images the memory API keeps,
// through the bridge. One object serves one save or one load; a file opened for writing writes
// the whole container into its buffer when it is destroyed.
//
// Results are the content service's codes. One reader takes every entry of a file into memory
// and checks it, for the loads below and for a whole document alike, so that a load refuses a
// damaged file before it changes anything.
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

    // ---- Reading. Every entry is read whole into memory and checked before anything of it is
    // stored: each item lies whole inside the file with its tag and size, each entry carries a
    // number its type has (each once), each model image (changed by sizeDelta as its load asks)
    // is at least as large as its model part and holds only values the part keeps, each voice
    // of a document is a whole voice of such values under one of the work area's voice numbers.
    // Anything else is refused with ContSrvResult_BadFormat, or the container's read or seek
    // result, and reads nothing further. The values are judged by a private scratch model of the
    // live models' shape; without models (no assistant) they and the sizes go unchecked.

    // The whole file as the plan's kind of file carries it, in its load order.
    unsigned int readDocument(const EditorDocument::Plan& plan, EditorDocument::Contents& out);

    // ---- Applying what was read.
    // Registers a voice with the content server, which names its work-area file, and writes it.
    unsigned int storeVoice(EditorDocument::Voice& voice);
    // Registers a model entry and stores its image into the live part or the saved image the
    // mode gives it.
    unsigned int storeImage(EditorDocument::Image& image);

    // ---- The loads, each reading its entries whole before it stores them.
    // Extracts every voice (type 4) into the content work area; 15 when the file has none.
    using ProjectFile::loadVoiceData;
    unsigned int loadVoiceData();
    // Applies every entry of one model type.
    unsigned int loadModelData(ContSrv_vst_rack_qx::_ContType type, int sizeDelta, int position,
                               const char* bytes);
    // Applies one entry. The stored image grows by sizeDelta bytes taken from bytes, inserted at
    // position (at the end for a negative position), or loses -sizeDelta bytes at position (from
    // the end for a negative position). A change that does not fit the stored image is refused
    // and stores nothing.
    using ProjectFile::extractModelData;
    unsigned int extractModelData(ContSrv_vst_rack_qx::_ContType type, EntryElement& entry,
                                  int sizeDelta, int position, const char* bytes);
    // Read the bytes of type 27 or 37 into out; 1 also when the file has none (out unchanged).
    unsigned int loadEditorData(std::vector<char>& out);
    unsigned int loadFavoriteData(std::vector<char>& out);

private:
    // Marks the type present with no entries, for writing.
    void clearType(ContSrv_vst_rack_qx::_ContType type);
    unsigned int saveBytes(ContSrv_vst_rack_qx::_ContType type, const std::vector<char>& bytes,
                           std::vector<char>& kept);

    // The readers the loads and readDocument share (EditorProjectRead.cpp).
    // exact: each voice is a content exactly as the editor writes one (isVoiceContentExact).
    unsigned int readVoices(bool checkContents, bool exact,
                            std::vector<EditorDocument::Voice>& out);
    unsigned int readVoiceEntry(bool checkContents, bool exact, const EntryElement& entry,
                                CMA_vst_rack_qx::KeptVoiceRecords& kept,
                                EditorDocument::Voice& out);
    unsigned int readImages(ContSrv_vst_rack_qx::_ContType type, int sizeDelta, int position,
                            const char* bytes, std::vector<EditorDocument::Image>& out);
    unsigned int readImage(ContSrv_vst_rack_qx::_ContType type, const EntryElement& entry,
                           int sizeDelta, int position, const char* bytes,
                           EditorDocument::Image& out);
    // The checks of a document of this editor's own that need no item read but the editor data,
    // which it reads into out.
    unsigned int checkAsWritten(EditorDocument::Contents& out);
    unsigned int readBytes(ContSrv_vst_rack_qx::_ContType type,
                           std::optional<std::vector<char>>& out);
    unsigned int loadBytes(ContSrv_vst_rack_qx::_ContType type, std::vector<char>& out);
    // The item's stored bytes, after checking its tag, its size and that it is all there.
    unsigned int itemBytes(const EntryElement& entry, const unsigned char*& stored);
    // Puts an image into a part as a load does: the multi with the assistant's multi correction
    // and program change off, a voice with the element rules off while it is written.
    void applyImage(ModelSrv_vst_rack_qx::ModelPart& part, const EditorProjectChunks::Chunk& chunk,
                    const std::vector<unsigned char>& image);
    // Whether an image comes back from the part it is applied to byte for byte: judge is a part of
    // the scratch models, which takes it as the live part would; or the live part holds it
    // already.
    bool appliesExactly(const EditorProjectChunks::Chunk& chunk, unsigned int number,
                        const std::vector<unsigned char>& image, bool& unchanged);
    // Whether the part's image is these bytes, as the writer writes it.
    bool holdsImage(ModelSrv_vst_rack_qx::ModelPart& part, const std::vector<unsigned char>& image);
    // Whether every part the multi's own mode plays (voice mode plays the first) names a voice
    // bank by its bank select: that mode gives any other part the first preset voice, which the
    // document does not hold. The multi's mode is its chunk's, never the open editor's: a document
    // is judged alike whichever mode opens it.
    bool playsKnownBanks(CMA_vst_rack_qx::MultiParameterModel& multi, bool voiceMode) const;
    // The scratch model set the values are judged by, made on first use; null without models.
    CMA_vst_rack_qx::CoreModel* scratchModels();
    bool isVoiceMode() const;
    // Set by readDocument for the duration of a read of this editor's own document.
    bool exactImages = false;
    // The image a judged part gave back.
    std::vector<unsigned char> judged;

    CMA_vst_rack_qx::Assistant* assistant;
    CBridgeToIMemAPI* bridge;
    std::unique_ptr<CMA_vst_rack_qx::TemporaryCoreModel> scratch;
    std::vector<char> editorData;
    std::vector<char> favoriteData;
};

// 8 bytes appended to each voice image of the instrument editor's project files, whose voice
// images are that much shorter.
extern const char KoralQXVoiceModelAddData[8];
