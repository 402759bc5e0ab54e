#pragma once

#include "platform/vst3/abi/IBStream.h"
#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IEditController.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Steinberg::Vst {

// The VST 3 preset container, the layout of ".vstpreset" files and of the state chunk hosts
// keep in their projects. Little-endian throughout, offsets from the stream's start:
//   header (48 bytes): "VST3", int32 version 1, the class id as 32 hex digits, int64 offset of
//                      the chunk list
//   chunks:            "Comp" (the component's state), "Cont" (the controller's), "Info" (XML
//                      meta information), each only when there is one
//   chunk list:        "List", int32 count, then per chunk its 4-byte id, int64 offset and
//                      int64 size.
// Writing goes header, chunks, list. Reading takes the header and the list first and checks
// every length and offset against the stream's size before anything else is read: a file is
// untrusted, and one that does not hold together is refused whole.
class PresetFile {
public:
    enum class Chunk { ComponentState, ControllerState, MetaInfo };
    struct ChunkEntry {
        char id[4];
        int64 offset;
        int64 size;
    };

    static constexpr int32 kFormatVersion = 1;
    static constexpr int64 kHeaderSize = 48;
    static constexpr int64 kListEntrySize = 20;

    // The stream stays the caller's and must outlive this object.
    explicit PresetFile(IBStream* stream);

    static std::string_view chunkId(Chunk chunk);

    // Writing. Each answers false as soon as the stream refuses a write or a seek.
    bool writeHeader(const FUID& classId);
    bool writeChunk(Chunk chunk, const void* data, int32 size);
    // Begins a chunk whose content the caller then writes to the stream itself.
    bool beginChunk(Chunk chunk);
    bool endChunk();
    // The component's or controller's getState as its chunk; when getState does not answer
    // kResultTrue nothing of it is kept and the answer is false.
    bool storeComponentState(IComponent* component);
    bool storeControllerState(IEditController* controller);
    // A size of -1 takes the text up to its terminator.
    bool writeMetaInfo(const char* xml, int32 size = -1);
    // The list, then the header's pointer to it.
    bool writeChunkList();

    // Reading: the header and the chunk list, all checked. False for a stream shorter than the
    // header, another magic or version, a class id that is not 32 hex digits, a list or chunk
    // that lies outside the stream, a list without its id, or a short read anywhere.
    bool readChunkList();
    const FUID& getClassID() const { return classId_; }
    const std::vector<ChunkEntry>& getChunks() const { return entries_; }
    // The first entry of that kind, or null.
    const ChunkEntry* getChunk(Chunk chunk) const;
    // The chunk's bytes; false when it is missing, larger than maxBytes, or not read whole.
    bool readChunkData(Chunk chunk, std::vector<unsigned char>& data, int64 maxBytes) const;
    // A read-only stream over the chunk's bytes, or null when there is no such chunk.
    IPtr<IBStream> chunkStream(Chunk chunk) const;
    // "Comp" to the component's setState; false without the chunk or when setState fails.
    bool restoreComponentState(IComponent* component) const;
    // "Comp" to the controller's setComponentState, "Cont" to its setState; each only when the
    // file has it. False when a call it makes fails or it makes none.
    bool restoreControllerState(IEditController* controller) const;

    // The whole file from the objects' states: header, "Comp" and "Cont" when they have a
    // state, "Info" when xml is given, the list.
    static bool savePreset(IBStream* stream, const FUID& classId, IComponent* component,
                           IEditController* controller = nullptr, const char* xml = nullptr,
                           int32 xmlSize = -1);
    // A file written for classId back into the objects, as hosts load one: the component's
    // state, then the controller's copy of it, then the controller's own. False for a damaged
    // file or another class.
    static bool loadPreset(IBStream* stream, const FUID& classId, IComponent* component,
                           IEditController* controller = nullptr);

private:
    bool storeState(Chunk chunk, const std::function<tresult(IBStream*)>& getState);

    IBStream* stream_;
    FUID classId_;
    std::vector<ChunkEntry> entries_;
    std::optional<ChunkEntry> open_;
    // Set by the first write or seek the stream refuses; every later write step then fails.
    bool failed_ = false;
};

} // namespace Steinberg::Vst
