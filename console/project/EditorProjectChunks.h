#pragma once

#include "contsrv/content/ContentTypes.h"

namespace CMA_vst_rack_qx {
class CoreModel;
}
namespace ModelSrv_vst_rack_qx {
class ModelPart;
}

// The editor's own chunks of a project file (content types 23 to 37): one memory image per
// parameter model part, the editor-data bytes and the favourite bytes.

extern const char* const kSystemModelContentName;
extern const char* const kMicroTuningModelContentName;
extern const char* const kMasterModelContentName;
extern const char* const kInsertionModelContentName;
extern const char* const kAudioInputModelContentName;
extern const char* const kAssignableSwitchModelContentName;
extern const char* const kEffectBypassModelContentName;
extern const char* const kAdditionalMultiModelContentName;
extern const char* const kMultiModelContentName;
extern const char* const kArpeggioModelContentName;
extern const char* const kVoiceModelContentName;
extern const char* const kVoiceModeMultiModelContentName;
extern const char* const kVoiceModeArpeggioModelContentName;
extern const char* const kVoiceModeVoiceModelContentName;
extern const char* const kEditorDataContentName;
extern const char* const kFavoriteDataContentName;

// Each data-file name is "::" followed by its content name.
extern const char* const kSystemModelFileName;
extern const char* const kMicroTuningModelFileName;
extern const char* const kMasterModelFileName;
extern const char* const kInsertionModelFileName;
extern const char* const kAudioInputModelFileName;
extern const char* const kAssignableSwitchModelFileName;
extern const char* const kEffectBypassModelFileName;
extern const char* const kAdditionalMultiModelFileName;
extern const char* const kMultiModelFileName;
extern const char* const kArpeggioModelFileName;
extern const char* const kVoiceModelFileName;
extern const char* const kVoiceModeMultiModelFileName;
extern const char* const kVoiceModeArpeggioModelFileName;
extern const char* const kVoiceModeVoiceModelFileName;
extern const char* const kEditorDataFileName;
extern const char* const kFavoriteDataFileName;

namespace EditorProjectChunks {

// Which saved image of the inactive mode a chunk can carry.
enum class SavedImage { None, Multi, Arpeggio, Voice };

struct Chunk {
    ContSrv_vst_rack_qx::_ContType type;
    const char* contentName;
    const char* fileName;
    // Entries, numbered from 0.
    unsigned int count;
    SavedImage saved;
    // Voice mode (true) or multi mode (false) keeps the live model in this chunk; the other mode
    // writes the saved image. Meaningless without a saved image.
    bool liveInVoiceMode;
};

// The chunk of a type; null outside 23 to 37.
const Chunk* find(ContSrv_vst_rack_qx::_ContType type);
// The editor-data and favourite chunks carry bytes of their own, not a model image.
bool isByteChunk(ContSrv_vst_rack_qx::_ContType type);
// Whether the chunk's image is the saved one of the inactive mode.
bool usesSavedImage(const Chunk& chunk, bool voiceMode);
// The live model part that a model chunk's entry number names; null for the byte chunks, for a
// number beyond the chunk's count and without models.
ModelSrv_vst_rack_qx::ModelPart* livePart(CMA_vst_rack_qx::CoreModel* models, const Chunk& chunk,
                                          unsigned int number);

} // namespace EditorProjectChunks
