// Preset files come from users' folders and state chunks from host projects. Any bytes must be
// refused or read within the stream; what the reader accepts must read the same through a
// chunk's own stream as through its bytes, and write into a new container that reads back to
// the same class and chunks.
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/preset/PresetFile.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = IPtr<MemoryStream>::adopt(new MemoryStream(data, size));
    PresetFile file(input.get());
    if (!file.readChunkList())
        return 0;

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
