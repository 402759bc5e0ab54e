// The plug-in's two preset kinds as the container holds them, and as the controller's setState
// takes them back: bytes written, read through the container's reader, handed to the editor;
// damaged ones refused whole before the editor hears of them.
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/base/StreamIO.h"
#include "platform/vst3/preset/PresetFile.h"
#include "platform/vst3/tests/support/ShortReadStream.h"
#include "vst/plugin/module/PluginClasses.h"
#include "vst/plugin/presets/PresetMarker.h"
#include "vst/plugin/presets/PresetState.h"
#include "vst/plugin/presets/VstJ5vPreset.h"
#include "vst/plugin/presets/VstJ5vUserBank.h"
#include "vst/plugin/tests/support/VoiceLibraryBridge.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Bytes = std::vector<unsigned char>;
using Chunk = PresetFile::Chunk;

// Lays each value out as four bytes, lowest first, whatever the machine's own order: 17 becomes 11
// 00 00 00. The cast to unsigned makes the shift well defined for negatives, so -1 becomes four FF
// bytes.
Bytes le32(std::initializer_list<int32> values) {
    Bytes bytes;
    for (int32 v : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(static_cast<uint32>(v) >> (8 * i)));
    return bytes;
}

// The left side comes by value, so it can be extended and returned without touching the caller's
// bytes.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A container of the plug-in's class around a controller-state chunk of the given bytes.
Bytes containerWith(const Bytes& controllerState) {
    // A new object starts with one reference, which adopt takes over without adding another, so
    // the stream is freed when the pointer goes.
    auto stream = IPtr<MemoryStream>::adopt(new MemoryStream);
    PresetFile file(stream.get());
    EXPECT_TRUE(file.writeHeader(PluginClasses::kComponentClass));
    EXPECT_TRUE(file.writeChunk(Chunk::ComponentState, nullptr, 0));
    EXPECT_TRUE(file.writeChunk(Chunk::ControllerState, controllerState.data(),
                                static_cast<int32>(controllerState.size())));
    // The list goes last because it records the offset and size of the chunks already written; the
    // header's bytes 40 to 47 point to it.
    EXPECT_TRUE(file.writeChunkList());
    return stream->bytes();
}

// What a host does with a preset file of ours: the reader checks the container and the class,
// and the controller-state chunk goes to the controller's setState.
void loadAsHost(IBStream* file, VstIEditorConnect* bridge) {
    PresetFile reader(file);
    // Both checks come before the state is read, so a damaged container or another plug-in's file
    // never reaches the bridge.
    if (!reader.readChunkList() || !(reader.getClassID() == PluginClasses::kComponentClass))
        return;
    if (auto state = reader.chunkStream(Chunk::ControllerState))
        PresetState::apply(PresetState::read(state.get()), bridge);
}

// Puts the bytes into a memory stream for the overload above, which lets a test damage single
// bytes first.
void loadAsHost(const Bytes& file, VstIEditorConnect* bridge) {
    auto stream = IPtr<MemoryStream>::adopt(new MemoryStream(file.data(), file.size()));
    loadAsHost(stream.get(), bridge);
}

// Returns the raw bytes of the controller state, so the layout itself can be compared and not only
// what the plug-in's own reader makes of it.
Bytes controllerChunkOf(const Bytes& file) {
    auto stream = IPtr<MemoryStream>::adopt(new MemoryStream(file.data(), file.size()));
    PresetFile reader(stream.get());
    Bytes chunk;
    EXPECT_TRUE(reader.readChunkList());
    EXPECT_TRUE(reader.readChunkData(Chunk::ControllerState, chunk, 1 << 20));
    return chunk;
}

TEST(PresetLoadTest, AVoicePresetNamesItsVoiceAndSelectsItWhenLoaded) {
    auto stream = IPtr<MemoryStream>::adopt(new MemoryStream);
    ASSERT_TRUE(VstJ5vPreset(stream.get()).savePreset(PluginClasses::kComponentClass, 3, 17));
    const Bytes file = stream->bytes();

    // Three little-endian numbers: marker 1 for a voice preset, bank 3, program 17 (0x11).
    EXPECT_EQ(controllerChunkOf(file), (Bytes{0x01, 0, 0, 0, 0x03, 0, 0, 0, 0x11, 0, 0, 0}));
    PresetFile reader(stream.get());
    ASSERT_TRUE(reader.readChunkList());
    ASSERT_TRUE(reader.getChunk(Chunk::ComponentState));
    EXPECT_EQ(reader.getChunk(Chunk::ComponentState)->size, 0);
    // This save takes no meta text, so the file must have no such chunk at all, not an empty one.
    EXPECT_FALSE(reader.getChunk(Chunk::MetaInfo));

    plugin_test::VoiceLibraryBridge bridge;
    loadAsHost(file, &bridge);
    EXPECT_EQ(bridge.voiceChanges, (std::vector<std::pair<unsigned, unsigned>>{{3, 17}}));
    EXPECT_TRUE(bridge.bankWrites.empty());
}

TEST(PresetLoadTest, AUserBankPresetCarriesItsVoiceAndWritesItsBankSlotWhenLoaded) {
    // The zero in the middle shows that the length comes from the size passed in and not from a
    // text's end.
    const char voice[] = {0x43, 0x00, 0x7F, 0x12, 0x01};
    auto stream = IPtr<MemoryStream>::adopt(new MemoryStream);
    ASSERT_TRUE(VstJ5vUserBank(stream.get())
                    .saveUserBank(PluginClasses::kComponentClass, VoiceBank::kUS2, 9, sizeof voice,
                                  voice, "<MetaInfo/>"));
    const Bytes file = stream->bytes();
    // Marker 2, then bank, number and the count of voice bytes, 16 bytes in all, followed by the 5
    // voice bytes.
    const Bytes expected = le32({2, VoiceBank::kUS2, 9, 5}) + Bytes{0x43, 0x00, 0x7F, 0x12, 0x01};
    EXPECT_EQ(controllerChunkOf(file), expected);

    plugin_test::VoiceLibraryBridge bridge;
    loadAsHost(file, &bridge);
    ASSERT_EQ(bridge.bankWrites.size(), 1u);
    EXPECT_EQ(bridge.bankWrites[0].bank, VoiceBank::kUS2);
    EXPECT_EQ(bridge.bankWrites[0].number, 9u);
    EXPECT_EQ(bridge.bankWrites[0].data, std::vector<char>(voice, voice + sizeof voice));
    EXPECT_TRUE(bridge.voiceChanges.empty());

    // No voice bytes: no voice chunk, and the save fails before any meta information.
    auto empty = IPtr<MemoryStream>::adopt(new MemoryStream);
    // The pointer is valid and only the size is 0, so it is the size that has to be checked.
    EXPECT_FALSE(VstJ5vUserBank(empty.get())
                     .saveUserBank(PluginClasses::kComponentClass, VoiceBank::kUS1, 0, 0, voice,
                                   "<MetaInfo/>"));
}

TEST(PresetLoadTest, DamagedPresetsAreRefusedWithNothingChanged) {
    // The base for the container cases: a 48-byte header, 12 bytes of state and a 48-byte list
    // make 108 bytes. The helpers below change a copy, so each case starts from a good file.
    const Bytes good = containerWith(le32({1, 3, 17}));
    const auto withByte = [&](std::size_t at, unsigned char value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    const auto withListOffset = [&](int64 offset) {
        // Moves the place where the reader looks for the chunk list. The test passes a value 8
        // past the file's end.
        Bytes b = good;
        for (int i = 0; i < 8; ++i)
            b[40 + i] = static_cast<unsigned char>(static_cast<uint64>(offset) >> (8 * i));
        return b;
    };
    // The "Cont" entry is the list's second: id, then its offset at 4..11, size at 12..19.
    const std::size_t contEntry = good.size() - 20;
    const auto withContSize = [&](int64 size) {
        // With the file's whole length as its size, the chunk runs from 48 to 156 in a file of 108
        // bytes, while its offset is still good.
        Bytes b = good;
        for (int i = 0; i < 8; ++i)
            b[contEntry + 12 + i] =
                static_cast<unsigned char>(static_cast<uint64>(size) >> (8 * i));
        return b;
    };
    // A correct start of a user bank without its size; each case adds a size and some bytes of its
    // own.
    const Bytes userBank = le32({2, VoiceBank::kUS1, 4});
    struct Case {
        const char* name;
        Bytes file;
    };
    // The -4 comes with 4 real bytes, so it must be refused for its sign and not for missing data.
    // Size 9 has only 8 bytes behind it. For 0x7FFFFFFF, adding the 16 header bytes would overflow
    // an int32. Bank 3 is valid after marker 1 but not after marker 2, and the bank and program
    // limits are each passed by one, as 15 and 128.
    const Case cases[] = {
        {"truncated header", Bytes(good.begin(), good.begin() + 40)},
        {"another magic", withByte(0, 'X')},
        {"chunk list beyond the file", withListOffset(static_cast<int64>(good.size()) + 8)},
        {"chunk beyond the file", withContSize(static_cast<int64>(good.size()))},
        {"voice preset cut short", containerWith(le32({1, 3}))},
        {"user bank of size 0", containerWith(userBank + le32({0}))},
        {"user bank of negative size", containerWith(userBank + le32({-4}) + Bytes(4))},
        {"user bank beyond the chunk", containerWith(userBank + le32({9}) + Bytes(8))},
        {"user bank of a size no file holds", containerWith(userBank + le32({0x7FFFFFFF}))},
        {"user bank cut in its header", containerWith(le32({2, VoiceBank::kUS1}))},
        {"bank above 14", containerWith(le32({1, 15, 17}))},
        {"negative bank", containerWith(le32({1, -1, 17}))},
        {"program above 127", containerWith(le32({1, 3, 128}))},
        {"negative program", containerWith(le32({1, 3, -1}))},
        {"user bank that is no user bank", containerWith(le32({2, 3, 4, 1}) + Bytes(1))},
        {"user bank index above 127", containerWith(le32({2, VoiceBank::kUD, 128, 1}) + Bytes(1))},
        {"another marker", containerWith(le32({3, 3, 17}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bridge for each case, so a change made by one cannot be blamed on the next. Both lists
        // must stay empty, whichever marker the damaged file carries.
        plugin_test::VoiceLibraryBridge bridge;
        loadAsHost(c.file, &bridge);
        EXPECT_TRUE(bridge.voiceChanges.empty());
        EXPECT_TRUE(bridge.bankWrites.empty());
    }

    // A file that reads short where the voice data lies (a cut file, a pipe that ran dry) while
    // claiming its whole size.
    const Bytes cut = containerWith(userBank + le32({6}) + Bytes(6, 0x55));
    // The component state is empty, so the controller state starts right after the header. Its
    // four numbers take 16 bytes, which puts the voice data at 48 + 16 = 64.
    const int64 voiceAt = PresetFile::kHeaderSize + 16;
    // The two marks fall 3 and 6 bytes into the voice data, at 67 and 70. The declared sizes all
    // agree, so only the count of bytes really read can show that the data is incomplete.
    auto shortRead = IPtr<vst3_test::ShortReadStream>::adopt(
        new vst3_test::ShortReadStream(cut.data(), cut.size(), voiceAt + 3, voiceAt + 6));
    plugin_test::VoiceLibraryBridge bridge;
    loadAsHost(shortRead.get(), &bridge);
    // Half a voice must not reach the bank, as it would overwrite the slot's good one.
    EXPECT_TRUE(bridge.bankWrites.empty());
}

TEST(PresetLoadTest, TheMarkerPeekPutsTheStreamBackWhereItWasEvenAfterAShortRead) {
    // One whole marker and then two bytes, too few for another, so the same stream serves a full
    // and a short read.
    const Bytes bytes = le32({2}) + Bytes{0xAA, 0xBB};
    auto stream = IPtr<MemoryStream>::adopt(new MemoryStream(bytes.data(), bytes.size()));
    EXPECT_TRUE(VstJ5vUserBank::isJ5vUserBank(stream.get()));
    // The peek must not use up the marker, because the code that reads the preset afterwards
    // expects to start with it.
    EXPECT_EQ(StreamIO::tell(*stream.get()), 0);

    // Two bytes left: no marker, and the stream stays at 4 rather than stepping back to 2.
    ASSERT_TRUE(StreamIO::seekTo(*stream.get(), 4));
    EXPECT_EQ(PresetMarker::peek(stream.get()), std::nullopt);
    EXPECT_EQ(StreamIO::tell(*stream.get()), 4);
    // A null stream is answered with false and not used.
    EXPECT_FALSE(VstJ5vPreset::isJ5vPreset(nullptr));
}

} // namespace
