#pragma once

#include "console/types/J5VFile.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/project/ProjectFile.h"

#include <optional>
#include <span>
#include <vector>

// A project file read whole into memory: what the editor's document loads, in the order it
// loads it, and the plans that say what each kind of file carries. A file is read and checked
// whole into such a record before anything of it is applied, so that a damaged file changes
// nothing.
namespace EditorDocument {

// How one type of model image is read: grown by sizeDelta bytes of bytes at position (see
// CEditorProjectFile::extractModelData).
struct ModelLoad {
    ContSrv_vst_rack_qx::_ContType type;
    int sizeDelta;
    int position;
    const char* bytes;
};

// What a kind of file carries and how far it is checked.
struct Plan {
    // The model images, in the order they are loaded.
    std::span<const ModelLoad> models;
    bool editorData;
    bool favorites;
    // Only the voice type and the editor's own chunks may be there.
    bool ownKindsOnly;
    // Each voice's number is one of the work area's, no number twice, and its bytes a whole
    // voice of values in range; otherwise a voice need only lie whole inside the file.
    bool voiceContents;
    // The file is laid out, numbered and named exactly as this editor writes its documents
    // (EditorProjectFormat).
    bool asWritten;
    // Each image for a live part comes back from the part as the file has it: a value the model
    // would refuse or change refuses the file.
    bool exactImages;
};

// This editor's document: voices, every model image, the editor data and the favourites.
extern const Plan kEditorFile;
// The instrument editor's document: voices, the multi, arpeggio, voice and micro-tuning images
// (its voice images lack the last 8 bytes of ours) and the editor data.
extern const Plan kOtherEditorFile;
// The instrument's all-data and voice files: their voices.
extern const Plan kVoiceFile;

// The plan of a kind of file that holds such a container; null for the other kinds.
const Plan* planOf(J5VFile::Type type);

struct Voice {
    ContSrv_vst_rack_qx::ProjectFile::EntryElement entry;
    std::vector<unsigned char> bytes;
};

struct Image {
    ContSrv_vst_rack_qx::_ContType type;
    ContSrv_vst_rack_qx::ProjectFile::EntryElement entry;
    // The stored image changed as its load asks; empty for an entry the load passes over.
    std::vector<unsigned char> bytes;
    // False for an entry that is registered but not applied (a voice-mode voice other than 0).
    bool applied = true;
    // The live part holds the image already: storing it again changes nothing.
    bool unchanged = false;
    // No entry: the document has no saved image of the other mode, and none stays.
    bool clearsSaved = false;
};

struct Contents {
    std::vector<Voice> voices;
    std::vector<Image> images;
    // Absent when the file has no such entry (the load then leaves what it had).
    std::optional<std::vector<char>> editorData;
    std::optional<std::vector<char>> favorites;
    // Whether the document holds the images of the mode it was not saved in (this editor's
    // documents may leave them out together).
    bool otherModesImages = true;
};

} // namespace EditorDocument
