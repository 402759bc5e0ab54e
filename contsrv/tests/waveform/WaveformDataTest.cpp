/*
 * Checks the waveform buffer from three sides: the exact bytes it stores, the keybank order and
 * payload length after each edit, and the result codes of refused operations. The helpers build
 * small numbered keybanks, so an expected state can be written as a short list of tags. Where a
 * refusal must leave the data alone, a copy of the payload taken beforehand is compared with the
 * payload afterwards. The last test carries the bytes through a data file, first opened for
 * reading and then for editing.
 */
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/waveform/WaveformFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using ContSrv_vst_rack_qx::File;
using ContSrv_vst_rack_qx::OpenMode_Read;
using ContSrv_vst_rack_qx::OpenMode_ReadWrite;
using ContSrv_vst_rack_qx::OpenMode_Write;
using ContSrv_vst_rack_qx::WaveformData;
using ContSrv_vst_rack_qx::WaveformFile;
using Keybank = WaveformData::Keybank;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A keybank told apart from others by its tag (in the note range and the sample rate).
Keybank tagged(std::uint8_t tag) {
    // The two marked fields lie far apart in the stored record, at byte 0 and bytes 32 to 35, so a
    // record moved only in part shows up as a mismatch between them.
    Keybank k;
    k.noteLimitLow = tag;
    k.sampleRate = 1000u + tag;
    return k;
}

// Reads the keybanks back in index order and reduces them to their tags. The sample rate check
// ties both marked fields to the same record: tag 9 must come with 1009.
std::vector<std::uint8_t> tagsOf(WaveformData const& data) {
    std::vector<std::uint8_t> tags;
    for (std::uint32_t i = 0; i < data.getKeybankSum(); ++i) {
        Keybank k;
        EXPECT_EQ(data.getKeybank(k, i), ContSrv_vst_rack_qx::ContSrvResult_Success);
        EXPECT_EQ(k.sampleRate, 1000u + k.noteLimitLow);
        tags.push_back(k.noteLimitLow);
    }
    return tags;
}

// Appends tags 0 to count - 1. The cast limits count to 256 distinct tags. A failed ASSERT_EQ
// leaves only this helper, so the calling test still runs on.
void fill(WaveformData& data, int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(data.addKeybank(tagged(static_cast<std::uint8_t>(i))),
                  ContSrv_vst_rack_qx::ContSrvResult_Success);
    }
}

// Returns a copy, not a view, so a snapshot keeps its bytes while the buffer is edited further.
Bytes payload(WaveformData const& data) {
    return Bytes(data.getPayload(), data.getPayload() + data.getPayloadLength());
}

} // namespace

TEST(WaveformDataTest, NewWaveformIsEmpty) {
    WaveformData data;
    EXPECT_EQ(data.getKeybankSum(), 0u);
    EXPECT_EQ(data.getPitchOffsetTableNumber(), 0u);
    EXPECT_EQ(data.getFreeKeybankSum(), 256u);
    // Pins the initial common block: two zero 16-bit fields and no record bytes.
    EXPECT_EQ(payload(data), (Bytes{0, 0, 0, 0}));

    // Read/write mode writes the common block only for a new, empty buffer.
    EXPECT_EQ(WaveformData(OpenMode_ReadWrite, 0).getPayloadLength(), 4u);
    // Read mode with size 0 writes no common block, so the 256 comes from the short-payload
    // branch, not from a stored count of 0.
    EXPECT_EQ(WaveformData(OpenMode_Read, 0).getFreeKeybankSum(), 256u);
}

// Uses values whose bytes all differ, so a swapped byte order or a shifted field changes the
// expected bytes. The checks sit at the edges of the three field groups: single bytes end at 19,
// 16-bit fields fill 20 to 31 and 32-bit fields fill 32 to 67.
TEST(WaveformDataTest, FieldsAreLittleEndianAtTheirOffsets) {
    WaveformData data;
    ASSERT_EQ(data.setPitchOffsetTableNumber(0x0A0B), ContSrv_vst_rack_qx::ContSrvResult_Success);
    Keybank k;
    k.noteLimitLow = 0x11;
    k.wxcWaveLoop = 0x12;
    k.pad = 0x13;
    k.wxcZ1 = 0x2122;
    k.wxcCoef3 = 0x2324;
    k.sampleRate = 0x31323334;
    k.waveIdR = 0x41424344;
    ASSERT_EQ(data.addKeybank(k), ContSrv_vst_rack_qx::ContSrvResult_Success);
    Bytes const bytes = payload(data);
    ASSERT_EQ(bytes.size(), 4u + 68u);
    // The count 1 is stored as 01 00, followed by the table number 0x0A0B as 0B 0A.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0x01, 0x00, 0x0B, 0x0A}));
    std::uint8_t const* rec = bytes.data() + 4;
    EXPECT_EQ(rec[0], 0x11);
    EXPECT_EQ(rec[18], 0x12);
    EXPECT_EQ(rec[19], 0x13);
    EXPECT_EQ(Bytes(rec + 20, rec + 22), (Bytes{0x22, 0x21}));
    EXPECT_EQ(Bytes(rec + 30, rec + 32), (Bytes{0x24, 0x23}));
    EXPECT_EQ(Bytes(rec + 32, rec + 36), (Bytes{0x34, 0x33, 0x32, 0x31}));
    EXPECT_EQ(Bytes(rec + 64, rec + 68), (Bytes{0x44, 0x43, 0x42, 0x41}));

    // Reading back compares the whole record, which also covers the fields that were left at 0.
    Keybank back;
    ASSERT_EQ(data.getKeybank(back, 0), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(back, k);
}

TEST(WaveformDataTest, InsertMovesFollowingKeybanksUp) {
    WaveformData data;
    fill(data, 3);
    // Inserting at 0 moves every present record; the next insert moves only the two behind index
    // 2.
    ASSERT_EQ(data.insertKeybank(tagged(9), 0), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(tagsOf(data), (std::vector<std::uint8_t>{9, 0, 1, 2}));
    ASSERT_EQ(data.insertKeybank(tagged(8), 2), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(tagsOf(data), (std::vector<std::uint8_t>{9, 0, 8, 1, 2}));
    ASSERT_EQ(data.insertKeybank(tagged(7), 5),
              ContSrv_vst_rack_qx::ContSrvResult_Success); // at the count: appends
    EXPECT_EQ(tagsOf(data), (std::vector<std::uint8_t>{9, 0, 8, 1, 2, 7}));
    EXPECT_EQ(data.getPayloadLength(), 4u + 6u * 68u);

    Bytes const before = payload(data);
    // With six keybanks, 6 would be the append position, so 7 is the first index that is refused.
    EXPECT_EQ(data.insertKeybank(tagged(6), 7), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);
    EXPECT_EQ(payload(data), before);
}

TEST(WaveformDataTest, RemoveMovesFollowingKeybanksDownAndCutsTheData) {
    WaveformData data;
    fill(data, 4);
    ASSERT_EQ(data.removeKeybank(1), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(tagsOf(data), (std::vector<std::uint8_t>{0, 2, 3}));
    EXPECT_EQ(data.getPayloadLength(), 4u + 3u * 68u);
    // Index 2 is the last of three, so no record moves; only the count and the payload length
    // shrink.
    ASSERT_EQ(data.removeKeybank(2), ContSrv_vst_rack_qx::ContSrvResult_Success); // the last one
    EXPECT_EQ(tagsOf(data), (std::vector<std::uint8_t>{0, 2}));
    EXPECT_EQ(data.getPayloadLength(), 4u + 2u * 68u);
    // Two keybanks are left, so index 2 now equals the count. Unlike an insert, a removal does not
    // accept that index.
    EXPECT_EQ(data.removeKeybank(2), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);

    WaveformData one;
    fill(one, 1);
    ASSERT_EQ(one.removeKeybank(0), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(one.getKeybankSum(), 0u);
    EXPECT_EQ(payload(one), (Bytes{0, 0, 0, 0}));
    // At a count of 0 the decrement reports that nothing was done instead of wrapping the 16-bit
    // field.
    EXPECT_EQ(one.decrementKeybankSum(), ContSrv_vst_rack_qx::ContSrvResult_NothingDone);
}

TEST(WaveformDataTest, AtMost256Keybanks) {
    WaveformData data;
    fill(data, 256);
    EXPECT_EQ(data.getFreeKeybankSum(), 0u);
    // Adding and inserting report a full waveform as a bad argument, while the bare count
    // increment has a code of its own.
    EXPECT_EQ(data.addKeybank(tagged(1)), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);
    EXPECT_EQ(data.insertKeybank(tagged(1), 0), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);
    EXPECT_EQ(data.incrementKeybankSum(), ContSrv_vst_rack_qx::ContSrvResult_KeybankAreaFull);
    EXPECT_EQ(data.getKeybankSum(), 256u);
    EXPECT_EQ(data.getPayloadLength(), 4u + 256u * 68u);

    // A count field beyond the limit (a damaged file) leaves no free keybank.
    ASSERT_EQ(data.setKeybankSum(300), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(data.getFreeKeybankSum(), 0u);
}

TEST(WaveformDataTest, RangeCopies) {
    WaveformData data;
    fill(data, 4);
    std::vector<Keybank> records(1, tagged(50));
    // Only indexes 2 and 3 exist out of the five requested. The call still succeeds, the old
    // content tagged 50 is dropped, and the last three entries stay zeroed.
    ASSERT_EQ(data.getKeybanks(records, 2, 5), ContSrv_vst_rack_qx::ContSrvResult_Success);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0], tagged(2));
    EXPECT_EQ(records[1], tagged(3));
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(records[static_cast<std::size_t>(i)], Keybank{});
    }

    // The count is 4, so a start of 4 would append and 5 would leave a gap.
    EXPECT_EQ(data.setKeybanks(5, {tagged(1)}), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);
    EXPECT_EQ(data.setKeybanks(0, {}), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);
    // Overwrites from index 3 on, then appends.
    ASSERT_EQ(data.setKeybanks(3, {tagged(30), tagged(31), tagged(32)}),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(tagsOf(data), (std::vector<std::uint8_t>{0, 1, 2, 30, 31, 32}));

    // A copy of zero keybanks succeeds, although handing an empty list to setKeybanks is refused.
    EXPECT_EQ(data.copyKeybanks(0, 3, 0), ContSrv_vst_rack_qx::ContSrvResult_Success);
    // Keybanks 3 and 4, tagged 30 and 31, overwrite 0 and 1; the count stays at 6.
    ASSERT_EQ(data.copyKeybanks(0, 3, 2), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(tagsOf(data), (std::vector<std::uint8_t>{30, 31, 2, 30, 31, 32}));
}

TEST(WaveformDataTest, BadIndexesAndShortData) {
    WaveformData data;
    fill(data, 2);
    Keybank k;
    // The index equal to the count is the first bad one here, but seekKeybankWritePoint takes it
    // as the append position and refuses only 3.
    EXPECT_EQ(data.getKeybank(k, 2), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);
    EXPECT_EQ(data.setKeybank(k, 2), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);
    EXPECT_EQ(data.seekKeybank(2), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);
    EXPECT_EQ(data.seekKeybankWritePoint(3), ContSrv_vst_rack_qx::ContSrvResult_BadArgument);

    // A count that claims more keybanks than the bytes hold.
    ASSERT_EQ(data.setKeybankSum(4), ContSrv_vst_rack_qx::ContSrvResult_Success);
    // The payload holds 4 + 2 x 68 = 140 bytes. Keybank 1 ends exactly at 140 and is readable;
    // keybank 2 would end at 208, so the code changes from a bad index to a missing position.
    EXPECT_EQ(data.getKeybank(k, 1), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(data.getKeybank(k, 2), ContSrv_vst_rack_qx::ContSrvResult_SeekError);
    EXPECT_EQ(data.setKeybank(k, 3), ContSrv_vst_rack_qx::ContSrvResult_SeekError);
    Bytes const before = payload(data);
    // The count of 4 puts the append position at 276, beyond the 140 bytes present. Insert and
    // remove find the same gap before they move anything.
    EXPECT_EQ(data.addKeybank(k), ContSrv_vst_rack_qx::ContSrvResult_SeekError);
    EXPECT_EQ(data.insertKeybank(k, 0), ContSrv_vst_rack_qx::ContSrvResult_SeekError);
    EXPECT_EQ(data.removeKeybank(0), ContSrv_vst_rack_qx::ContSrvResult_SeekError);
    EXPECT_EQ(payload(data), before);
    // Growing from 140 to 276 bytes makes the two claimed keybanks real, filled with zeros.
    ASSERT_EQ(data.adjustMemorySize(), ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(data.getPayloadLength(), 4u + 4u * 68u);
    EXPECT_EQ(data.getKeybank(k, 3), ContSrv_vst_rack_qx::ContSrvResult_Success);
    // k last held keybank 1, so equality with a default record shows that the zeros were really
    // read.
    EXPECT_EQ(k, Keybank{});

    // No common block at all.
    WaveformData bare(OpenMode_ReadWrite, 2);
    EXPECT_EQ(bare.getKeybankSum(), 0u);
    EXPECT_EQ(bare.getPitchOffsetTableNumber(), 0u);
    EXPECT_EQ(bare.setKeybankSum(1), ContSrv_vst_rack_qx::ContSrvResult_SeekError);
    EXPECT_EQ(bare.setPitchOffsetTableNumber(1), ContSrv_vst_rack_qx::ContSrvResult_SeekError);
}

TEST(WaveformDataTest, DataFileRoundTripAndReadOnlyBuffer) {
    WaveformData source;
    fill(source, 3);
    ASSERT_EQ(source.setPitchOffsetTableNumber(5), ContSrv_vst_rack_qx::ContSrvResult_Success);
    Bytes const bytes = payload(source);
    char const* name = "/work/contents/current/waveform/0001-Waveform.wfm";
    // Clears a leftover of an earlier run before the file is written.
    File::remove(name);
    File::setFile(name, bytes.data(), bytes.size());

    {
        WaveformFile file(name, OpenMode_Read);
        // The pointer is declared after the file, so the data is destroyed before the file object
        // it was made from.
        std::unique_ptr<WaveformData> data(
            file.makeData<WaveformData>(static_cast<unsigned int>(file.getSize()), 0, 0));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(tagsOf(*data), (std::vector<std::uint8_t>{0, 1, 2}));
        EXPECT_EQ(data->getPitchOffsetTableNumber(), 5u);
        // A buffer of a read-only opening refuses every change.
        EXPECT_EQ(data->setKeybank(tagged(9), 0), ContSrv_vst_rack_qx::ContSrvResult_WriteError);
        EXPECT_EQ(data->addKeybank(tagged(9)), ContSrv_vst_rack_qx::ContSrvResult_WriteError);
        EXPECT_EQ(data->insertKeybank(tagged(9), 0), ContSrv_vst_rack_qx::ContSrvResult_WriteError);
        EXPECT_EQ(data->removeKeybank(0), ContSrv_vst_rack_qx::ContSrvResult_WriteError);
        // Removing the last keybank needs no move, so this covers the refusal apart from the one
        // for index 0.
        EXPECT_EQ(data->removeKeybank(2), ContSrv_vst_rack_qx::ContSrvResult_WriteError);
        EXPECT_EQ(data->setPitchOffsetTableNumber(1),
                  ContSrv_vst_rack_qx::ContSrvResult_WriteError);
        EXPECT_EQ(payload(*data), bytes);
    }
    {
        WaveformFile file(name, OpenMode_ReadWrite);
        auto* data = file.makeData<WaveformData>(static_cast<unsigned int>(file.getSize()), 0, 0);
        ASSERT_NE(data, nullptr);
        // The shortened payload must reach the file on closing: 140 bytes remain of the former
        // 208.
        ASSERT_EQ(data->removeKeybank(0), ContSrv_vst_rack_qx::ContSrvResult_Success);
        EXPECT_EQ(file.closeData(data), ContSrv_vst_rack_qx::ContSrvResult_Success);
    }
    EXPECT_EQ(File::filesize(name), 4u + 2u * 68u);
    File::remove(name);
}
