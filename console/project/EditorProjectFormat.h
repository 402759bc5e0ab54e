#pragma once

#include "contsrv/content/ContentTypes.h"
#include "contsrv/project/ProjectFile.h"

#include <cstdint>
#include <map>
#include <vector>

namespace CMA_vst_rack_qx {
class CoreModel;
}

// The editor's document as its writer lays it out, which is all a document of this editor can be:
// the container's header, directory and chunks in the writer's order with every count, size and
// offset as the writer computes them and nothing behind the last item; the editor's chunks each
// present with the entries of its table (numbered 0 up, named as the table names them, each
// item the size of its model part's image); user voices numbered in the user banks (and mixing
// voices), in ascending order, named in printable characters and filed under the name the content
// service gives them; the editor data one mode byte; the favourites one flag per preset voice. What
// the reader accepts by these rules is what the writer writes again, byte for byte.
namespace EditorProjectFormat {

using Types =
    std::map<ContSrv_vst_rack_qx::_ContType, ContSrv_vst_rack_qx::ProjectFile::_DataFileInfo>;
using Entry = ContSrv_vst_rack_qx::ProjectFile::EntryElement;

// The modes the editor-data byte names.
inline constexpr unsigned char kVoiceMode = 0;
inline constexpr unsigned char kMultiMode = 5;

// A container name's bytes (a content or data-file name): printable ASCII, at most the 31 bytes
// the content service keeps.
bool isName(const std::string& name);

// Whether every byte of the file outside the items' own bytes is where and what the writer puts
// there for these types and entries, and the file ends with the last item.
bool isLaidOutAsWritten(const unsigned char* file, std::uint64_t length, const Types& types);

// Whether the voices' entries are as the writer lists them: numbers of the user banks and of the
// mixing voices stored into the multis' parts, in ascending order, each with a whole item, a name
// of isName, the data-file name the content service gives that number, favourite flag within the
// flags, no related files, the reserved field 0. The owner ids are the saving user's and may be
// anyone's.
bool areVoiceEntriesAsWritten(const std::vector<Entry>& entries);

// Whether each of the editor's chunks holds the entries its table gives, as the writer fills
// them: the chunk present, entries 0 up to its count in order, the table's names, zero owner
// ids, reserved field and flag, no related files, and each model image exactly its part's size
// (models gives the sizes). The three chunks of the mode the document was not saved in may hold
// no entries together, as the writer leaves them without saved images of that mode. mode is the
// document's editor-data byte.
bool areEditorEntriesAsWritten(const Types& types, CMA_vst_rack_qx::CoreModel& models,
                               unsigned char mode);

// The editor-data bytes: one byte, the mode.
bool isEditorData(const std::vector<char>& bytes);
// The favourites as the content service writes them: one flag per preset voice (presetVoices of
// them), each one of the four flag values; or none at all, as an editor that never marked a
// voice has no favourites file.
bool isFavoriteData(const std::vector<char>& bytes, unsigned int presetVoices);

} // namespace EditorProjectFormat
