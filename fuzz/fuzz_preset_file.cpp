// Preset files come from users' folders and state chunks from host projects. Any bytes must be
// refused or read within the stream; what the reader accepts must read the same through a
// chunk's own stream as through its bytes, and write into a new container that reads back to
// the same class and chunks. The controller-state chunk is then read as the plug-in's setState
// reads it (and so are the input's bytes as a chunk of their own): what it accepts must lie
// within the ranges and the chunk, and leave a voice preset or user-bank voice that writes back
// into the same chunk bytes.
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/preset/PresetFile.h"
#include "vst/plugin/presets/PresetState.h"
#include "vst/plugin/presets/VstJ5vUserBank.h"

#include <cstring>
#include <variant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using Chunk = PresetFile::Chunk;

namespace {

constexpr int64 kMaxChunk = 1 << 20;
constexpr Chunk kChunks[] = {Chunk::ComponentState, Chunk::ControllerState, Chunk::MetaInfo};

void require(bool condition) {
    if (!condition)
        std::abort();
}

// The chunk's stream, read in small pieces as plug-ins read their state.
std::vector<unsigned char> readThroughStream(const PresetFile& file, Chunk chunk) {
    std::vector<unsigned char> bytes;
    auto stream = file.chunkStream(chunk);
    require(static_cast<bool>(stream));
    unsigned char piece[7];
    for (;;) {
        int32 got = -1;
        require(stream->read(piece, sizeof piece, &got) == kResultOk);
        require(got >= 0 && got <= static_cast<int32>(sizeof piece));
        if (got == 0)
            return bytes;
        bytes.insert(bytes.end(), piece, piece + got);
    }
}

// The controller-state chunk as setState takes it, from the stream's start.
void readControllerState(IBStream* state, int64 chunkSize) {
    const PresetState::Content content = PresetState::read(state);
    if (const auto* voice = std::get_if<PresetState::VoiceSelection>(&content)) {
        require(voice->bank >= 0 && voice->bank <= 14);
        require(voice->program >= 0 && voice->program <= 127);
        require(chunkSize >= 12);
    } else if (const auto* voice = std::get_if<PresetState::UserBankVoice>(&content)) {
        require(VstJ5vUserBank::isUserBank(voice->bank));
        require(voice->index >= 0 && voice->index <= 127);
        require(!voice->data.empty() && static_cast<int64>(voice->data.size()) <= chunkSize - 16);
        // Written again, the chunk reads back to the same voice.
        auto copy = IPtr<MemoryStream>::adopt(new MemoryStream);
        VstJ5vUserBank writer(copy.get());
        require(writer.saveUserBank(FUID(1, 2, 3, 4), voice->bank, voice->index,
                                    static_cast<int32>(voice->data.size()), voice->data.data()));
        PresetFile reader(copy.get());
        require(reader.readChunkList());
        auto again = reader.chunkStream(Chunk::ControllerState);
        require(static_cast<bool>(again));
        const auto reread = PresetState::read(again.get());
        const auto* same = std::get_if<PresetState::UserBankVoice>(&reread);
        require(same && same->bank == voice->bank && same->index == voice->index &&
                same->data == voice->data);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto raw = IPtr<MemoryStream>::adopt(new MemoryStream(data, size));
    readControllerState(raw.get(), static_cast<int64>(size));

    auto input = IPtr<MemoryStream>::adopt(new MemoryStream(data, size));
    PresetFile file(input.get());
    if (!file.readChunkList())
        return 0;
    if (auto state = file.chunkStream(Chunk::ControllerState))
        readControllerState(state.get(), file.getChunk(Chunk::ControllerState)->size);

    auto copy = IPtr<MemoryStream>::adopt(new MemoryStream);
    PresetFile writer(copy.get());
    require(writer.writeHeader(file.getClassID()));
    std::vector<std::vector<unsigned char>> kept;
    for (Chunk chunk : kChunks) {
        std::vector<unsigned char> bytes;
        if (!file.readChunkData(chunk, bytes, kMaxChunk))
            continue;
        require(readThroughStream(file, chunk) == bytes);
        require(writer.writeChunk(chunk, bytes.data(), static_cast<int32>(bytes.size())));
        kept.push_back(std::move(bytes));
    }
    require(writer.writeChunkList());

    PresetFile reader(copy.get());
    require(reader.readChunkList());
    require(reader.getClassID() == file.getClassID());
    require(reader.getChunks().size() == kept.size());
    std::size_t next = 0;
    for (Chunk chunk : kChunks) {
        std::vector<unsigned char> bytes;
        if (reader.readChunkData(chunk, bytes, kMaxChunk))
            require(next < kept.size() && bytes == kept[next++]);
    }
    require(next == kept.size());
    return 0;
}
