// The preset container as hosts and preset files carry it: the bytes the writer puts down, a
// round trip through the reader, and files that do not hold together refused whole.
#include "platform/vst3/preset/PresetFile.h"
#include "platform/vst3/base/FileStream.h"
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/tests/support/ShortReadStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using Chunk = PresetFile::Chunk;

namespace {

// Builds a small preset file in memory with the writer and uses it three ways: checked byte by
// byte, read back, and damaged so that the reader must refuse it. The constants and the two
// helpers after them supply one 177-byte file, and the numbers in the tests derive from its
// layout. A reader has to run readChunkList first, since the class id, the chunk entries and the
// chunk data are asked for only after it. The last test repeats the round trip through a file on
// disk.
const FUID kClass(0xAC38E631, 0x3B2A415E, 0xB36201E8, 0x2E8E2696);
const std::vector<unsigned char> kComponentState = {1, 2, 3, 4, 5};
const std::vector<unsigned char> kControllerState = {1, 0, 0, 0, 3, 0, 0, 0, 17, 0, 0, 0};
const std::string kMeta = "<?xml version=\"1.0\"?>\n<MetaInfo>\n</MetaInfo>";

// Header, "Comp", "Cont", "Info", list: offsets 48, 53, 65, then the list.
void writeWellFormed(IBStream& stream) {
    // A failed ASSERT only returns from this helper, which is why it returns void; the caller
    // carries on with whatever was written. The chunk order here fixes the offsets the tests count
    // on, and the list goes last because it records where each chunk landed.
    PresetFile file(&stream);
    ASSERT_TRUE(file.writeHeader(kClass));
    ASSERT_TRUE(file.writeChunk(Chunk::ComponentState, kComponentState.data(),
                                static_cast<int32>(kComponentState.size())));
    ASSERT_TRUE(file.writeChunk(Chunk::ControllerState, kControllerState.data(),
                                static_cast<int32>(kControllerState.size())));
    ASSERT_TRUE(file.writeMetaInfo(kMeta.c_str()));
    ASSERT_TRUE(file.writeChunkList());
}

std::vector<unsigned char> wellFormedFile() {
    MemoryStream stream;
    writeWellFormed(stream);
    return stream.bytes();
}

int64 int64At(const std::vector<unsigned char>& b, std::size_t at) {
    int64 v = 0;
    // Copying with memcpy avoids a misaligned read, as offsets such as 141 are not multiples of 8.
    // The bytes are taken in the host's own order and the index is not checked, so callers stay
    // within the vector.
    std::memcpy(&v, b.data() + at, 8);
    return v;
}

void putInt64(std::vector<unsigned char>& b, std::size_t at, int64 v) {
    std::memcpy(b.data() + at, &v, 8);
}

void putInt32(std::vector<unsigned char>& b, std::size_t at, int32 v) {
    std::memcpy(b.data() + at, &v, 4);
}

TEST(PresetFileTest, WriterLaysDownHeaderChunksAndList) {
    const auto bytes = wellFormedFile();
    // The metadata is 44 bytes long, so the list starts at 48 + 5 + 12 + 44 = 109. The whole file
    // is then 109 + 8 + 60 = 177 bytes: the list's id and count take 8, and each of the three
    // entries takes 20.
    const std::size_t listOffset = 48 + 5 + 12 + kMeta.size();
    ASSERT_EQ(bytes.size(), listOffset + 8 + 3 * 20);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "VST3");
    EXPECT_EQ(bytes[4], 1);
    // The class id is stored as 32 upper-case hexadecimal characters with no terminator, filling
    // bytes 8 to 39 right up to the list offset at 40.
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 40),
              "AC38E6313B2A415EB36201E82E8E2696");
    EXPECT_EQ(int64At(bytes, 40), static_cast<int64>(listOffset));
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 48, bytes.begin() + 53), kComponentState);
    EXPECT_EQ(std::string(bytes.begin() + listOffset, bytes.begin() + listOffset + 4), "List");
    EXPECT_EQ(bytes[listOffset + 4], 3);
    // Skips the list's id and count and the first entry, which gives 137. Within an entry the id
    // takes 4 bytes, the chunk offset 8 and the size 8, hence the reads at +4 and +12.
    const std::size_t cont = listOffset + 8 + 20;
    EXPECT_EQ(std::string(bytes.begin() + cont, bytes.begin() + cont + 4), "Cont");
    EXPECT_EQ(int64At(bytes, cont + 4), 53);
    EXPECT_EQ(int64At(bytes, cont + 12), 12);
}

TEST(PresetFileTest, ReaderGivesBackWhatTheWriterPut) {
    const auto bytes = wellFormedFile();
    MemoryStream stream(bytes.data(), bytes.size());
    PresetFile file(&stream);
    ASSERT_TRUE(file.readChunkList());
    EXPECT_EQ(file.getClassID(), kClass);
    ASSERT_EQ(file.getChunks().size(), 3u);

    std::vector<unsigned char> data;
    ASSERT_TRUE(file.readChunkData(Chunk::ComponentState, data, 1024));
    EXPECT_EQ(data, kComponentState);
    ASSERT_TRUE(file.readChunkData(Chunk::ControllerState, data, 1024));
    EXPECT_EQ(data, kControllerState);
    ASSERT_TRUE(file.readChunkData(Chunk::MetaInfo, data, 1024));
    EXPECT_EQ(std::string(data.begin(), data.end()), kMeta);
    // A chunk larger than the caller allows is not read.
    EXPECT_FALSE(file.readChunkData(Chunk::ControllerState, data, 11));

    // A chunk as a stream of its own: positions from its start, reads stop at its end.
    auto chunk = file.chunkStream(Chunk::ControllerState);
    ASSERT_TRUE(chunk);
    unsigned char buffer[32] = {};
    int32 got = -1;
    // Asking for 32 bytes of a 12-byte chunk succeeds with a count of 12. Without the limit the
    // read would run on into the metadata, which follows directly at 65.
    ASSERT_EQ(chunk->read(buffer, sizeof buffer, &got), kResultOk);
    EXPECT_EQ(got, 12);
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 12), kControllerState);
    // At the end a read still returns kResultOk and reports 0 bytes, so callers must look at the
    // count to notice the end.
    ASSERT_EQ(chunk->read(buffer, 4, &got), kResultOk);
    EXPECT_EQ(got, 0);
    int64 pos = -1;
    // Position 4 of the chunk is byte 57 of the file, where the second 32-bit value of the
    // controller state begins; its first byte is 3.
    EXPECT_EQ(chunk->seek(4, IBStream::kIBSeekSet, &pos), kResultOk);
    ASSERT_EQ(chunk->read(buffer, 4, &got), kResultOk);
    EXPECT_EQ(buffer[0], 3);
    // The chunk is 12 bytes long, so 13 lies past its end and is refused rather than clamped.
    EXPECT_EQ(chunk->seek(13, IBStream::kIBSeekSet, &pos), kInvalidArgument);
    EXPECT_EQ(chunk->write(buffer, 1, &got), kNotImplemented);
}

TEST(PresetFileTest, DamagedFilesAreRefusedWhole) {
    const auto good = wellFormedFile();
    const std::size_t listOffset = static_cast<std::size_t>(int64At(good, 40));
    const std::size_t firstEntry = listOffset + 8;
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        // Bytes from here to the end of the header or list entry never arrive.
        int64 holeStart = -1;
    };
    std::vector<Case> cases;
    // Each case changes a fresh copy of the good file, so a refusal can only come from the one
    // change named in it.
    auto damaged = [&](const char* what, auto change) {
        auto b = good;
        change(b);
        cases.push_back({what, std::move(b)});
    };
    cases.push_back({"empty stream", {}});
    // One byte short of the 48-byte header.
    cases.push_back(
        {"truncated header", std::vector<unsigned char>(good.begin(), good.begin() + 47)});
    cases.push_back(
        {"cut inside the list", std::vector<unsigned char>(good.begin(), good.end() - 1)});
    damaged("other magic", [](auto& b) { b[0] = 'X'; });
    damaged("version 0", [](auto& b) { putInt32(b, 4, 0); });
    damaged("class id not hexadecimal", [](auto& b) { b[20] = 'G'; });
    damaged("list beyond the file",
            [&](auto& b) { putInt64(b, 40, static_cast<int64>(b.size())); });
    // Offset 40 is the list offset field itself; a list can start no earlier than 48.
    damaged("list inside the header", [](auto& b) { putInt64(b, 40, 40); });
    damaged("negative list offset", [](auto& b) { putInt64(b, 40, -8); });
    damaged("list without its id", [&](auto& b) { b[listOffset] = 'l'; });
    // Four entries need 80 bytes, but only 60 follow the count.
    damaged("more entries than the file holds", [&](auto& b) { putInt32(b, listOffset + 4, 4); });
    damaged("negative entry count", [&](auto& b) { putInt32(b, listOffset + 4, -1); });
    damaged("chunk beyond the file",
            [&](auto& b) { putInt64(b, firstEntry + 4, static_cast<int64>(b.size()) + 1); });
    // The first chunk starts at 48, so a size of 177 would end at 225 in a 177-byte file, although
    // offset and size each pass when compared with the file length alone.
    damaged("chunk running past the end",
            [&](auto& b) { putInt64(b, firstEntry + 12, static_cast<int64>(b.size())); });
    damaged("chunk inside the header", [&](auto& b) { putInt64(b, firstEntry + 4, 8); });
    damaged("negative chunk size", [&](auto& b) { putInt64(b, firstEntry + 12, -1); });
    // Adding this size to the offset 48 would overflow a signed 64-bit value, so this case also
    // covers a bounds check that forms the sum.
    damaged("huge chunk size", [&](auto& b) { putInt64(b, firstEntry + 12, INT64_MAX); });
    cases.push_back({"short read in the header", good, 30});
    // The hole runs from 127 to 137, the last ten bytes of the first entry, so its offset and size
    // arrive incomplete although the stream has its full length.
    cases.push_back({"short read in the list", good, static_cast<int64>(firstEntry + 10)});

    for (const Case& c : cases) {
        // Cases without a hole keep holeStart at -1 and get a hole placed at INT64_MAX, far beyond
        // their data.
        vst3_test::ShortReadStream stream(c.bytes.data(), c.bytes.size(),
                                          c.holeStart < 0 ? INT64_MAX : c.holeStart,
                                          c.holeStart < 0 ? INT64_MAX : c.holeStart + 10);
        PresetFile file(&stream);
        EXPECT_FALSE(file.readChunkList()) << c.what;
        // Several cases have a sound header and fail only in the list. Even then neither entries
        // nor class id may remain, so a caller cannot pick up half a result.
        EXPECT_TRUE(file.getChunks().empty()) << c.what;
        EXPECT_FALSE(file.getClassID().isValid()) << c.what;
    }
}

TEST(PresetFileTest, AChunkThatArrivesShortIsNotHandedOut) {
    const auto good = wellFormedFile();
    // The controller's chunk lies at 53 to 65; bytes 60 and 61 never arrive.
    vst3_test::ShortReadStream stream(good.data(), good.size(), 60, 62);
    PresetFile file(&stream);
    // Listing succeeds because the hole touches neither the header nor the list at 109; the loss
    // shows only when the chunk's data is read.
    ASSERT_TRUE(file.readChunkList());
    // The 9 is a marker: a failed read must leave the caller's vector as it was, neither cleared
    // nor partly filled.
    std::vector<unsigned char> data{9};
    EXPECT_FALSE(file.readChunkData(Chunk::ControllerState, data, 1024));
    EXPECT_EQ(data, std::vector<unsigned char>{9});
    EXPECT_TRUE(file.readChunkData(Chunk::ComponentState, data, 1024));
}

TEST(PresetFileTest, ChunksAreOptionalAndAnEmptyListReadsBack) {
    MemoryStream stream;
    PresetFile writer(&stream);
    ASSERT_TRUE(writer.writeHeader(kClass));
    ASSERT_TRUE(writer.writeChunkList());
    // A 48-byte header plus the list's id and a count of zero, 8 bytes together.
    EXPECT_EQ(stream.bytes().size(), 56u);
    // The reader shares the writer's stream and nothing rewinds it here, so readChunkList has to
    // find the header by itself.
    PresetFile reader(&stream);
    ASSERT_TRUE(reader.readChunkList());
    EXPECT_TRUE(reader.getChunks().empty());
    EXPECT_FALSE(reader.chunkStream(Chunk::ComponentState));
    EXPECT_FALSE(reader.restoreComponentState(nullptr));
}

} // namespace

namespace {

TEST(PresetFileTest, APresetFileOnDiskReadsBackAndACutCopyIsRefused) {
    const std::string path = ::testing::TempDir() + "/layer-preset.vstpreset";
    const auto bytes = wellFormedFile();
    {
        auto out = FileStream::open(path, FileStream::Mode::Write);
        ASSERT_TRUE(out);
        writeWellFormed(*out.get());
        EXPECT_TRUE(out->sync());
    }
    auto in = FileStream::open(path, FileStream::Mode::Read);
    ASSERT_TRUE(in);
    // One byte more than expected, so that a file with extra bytes at its end would show up as a
    // larger count.
    std::vector<unsigned char> onDisk(bytes.size() + 1);
    int32 got = 0;
    ASSERT_EQ(in->read(onDisk.data(), static_cast<int32>(onDisk.size()), &got), kResultOk);
    EXPECT_EQ(got, static_cast<int32>(bytes.size()));
    onDisk.resize(static_cast<std::size_t>(got));
    EXPECT_EQ(onDisk, bytes);

    // The read above left the stream at its end; the preset reader must work from there too.
    PresetFile file(in.get());
    ASSERT_TRUE(file.readChunkList());
    std::vector<unsigned char> data;
    ASSERT_TRUE(file.readChunkData(Chunk::ControllerState, data, 1024));
    EXPECT_EQ(data, kControllerState);

    // The same file cut inside its list, as a copy that ran out of room leaves it.
    in.reset();
    {
        auto writable = FileStream::open(path + ".cut", FileStream::Mode::Write);
        ASSERT_TRUE(writable);
        int32 written = 0;
        // Leaves 170 of 177 bytes. The third entry starts at 157, so the cut falls one byte into
        // its size field. The const_cast is there because write takes a non-const pointer.
        ASSERT_EQ(writable->write(const_cast<unsigned char*>(bytes.data()),
                                  static_cast<int32>(bytes.size() - 7), &written),
                  kResultOk);
    }
    auto shortFile = FileStream::open(path + ".cut", FileStream::Mode::Read);
    PresetFile refused(shortFile.get());
    EXPECT_FALSE(refused.readChunkList());
    EXPECT_FALSE(FileStream::open(path + ".missing", FileStream::Mode::Read));
}

} // namespace
