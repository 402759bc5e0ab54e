/*
 * Checks how files hand their contents out as buffers and take them back. openData gives a buffer
 * of the whole entry, the test reads or changes it, and closeData takes ownership and, unless the
 * file was opened for reading, replaces the entry with the payload. makeData cuts a single piece
 * at a position instead. The entries live in a store shared by the whole process, so each test
 * removes its own afterwards.
 */
#include "contsrv/files/DataFile.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/TextFile.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

using namespace ContSrv_vst_rack_qx;

namespace {

class DataFileTest : public ::testing::Test {
protected:
    // Each test starts as if an unrelated call had just failed: a failure of the store must
    // still give its own code.
    void SetUp() override { errno = EISDIR; }
    void TearDown() override { File::remove("/data/*"); }
};

std::string text(const Data& data) {
    return {reinterpret_cast<const char*>(data.getPayload()), data.getPayloadLength()};
}

TEST_F(DataFileTest, WholeFileRoundTrip) {
    {
        DataFile file("/data/voice.vce");
        std::unique_ptr<Data> data(file.openData());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->getPayloadLength(), 0u);
        // No buffer is made for a size its 32-bit offsets cannot address.
        EXPECT_EQ(file.makeData<Data>(0xFFFFFFF0u, 0, 1), nullptr);
        EXPECT_EQ(file.getResult(), 35u);
        data->write("header", 6);
        data->write(0x3F0800u);
        // release() is needed because closeData takes the buffer over; keeping it in the
        // unique_ptr would free it twice.
        EXPECT_EQ(file.closeData(data.release()), ContSrvResult_Success);
    }
    DataFile reader("/data/voice.vce", OpenMode_Read);
    std::unique_ptr<Data> data(reader.openData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(text(*data), std::string("header\x00\x3F\x08\x00", 10));
    // A buffer of a read-only opening refuses writes, and closing it writes nothing.
    EXPECT_EQ(data->write(1u), 0u);
    data->seek(28, 0);
    // Moves the end of the payload, which must not reach the store: the entry keeps its 10 bytes.
    data->setCurrentOffset(29);
    EXPECT_EQ(reader.closeData(data.release()), ContSrvResult_Success);
    EXPECT_EQ(File::filesize("/data/voice.vce"), 10u);
}

TEST_F(DataFileTest, CloseDataReplacesTheWholeEntry) {
    File::setFile("/data/long", "0123456789", 10);
    DataFile file("/data/long", OpenMode_ReadWrite);
    std::unique_ptr<Data> data(file.openData());
    ASSERT_NE(data, nullptr);
    // Leaves 3 payload bytes. The entry shrinks from 10 to 3 rather than keeping its old tail, and
    // the file position ends up behind them.
    data->setCurrentOffset(28 + 3);
    EXPECT_EQ(file.closeData(data.release()), ContSrvResult_Success);
    EXPECT_EQ(File::filesize("/data/long"), 3u);
    EXPECT_EQ(file.getPosition(), 3u);
    EXPECT_EQ(file.closeData(nullptr), ContSrvResult_InvalidArgument);
    EXPECT_EQ(file.closeDataWithoutSync(new Data()), ContSrvResult_Success);
    EXPECT_EQ(File::filesize("/data/long"), 0u);
}

TEST_F(DataFileTest, ClosedFilesGiveNoBuffers) {
    DataFile missing("/data/missing", OpenMode_Read);
    EXPECT_EQ(missing.openData(), nullptr);
    EXPECT_EQ(missing.getResult(), 61u);
    // A read-mode file never writes back, open or not.
    EXPECT_EQ(missing.closeData(new Data()), ContSrvResult_Success);
    // Neither the empty name nor mode 9 gives an open file, and since this is not read mode,
    // closing the buffer reports the missing target.
    DataFile missingWriter("", 9);
    EXPECT_EQ(missingWriter.closeData(new Data()), ContSrvResult_InvalidArgument);
    EXPECT_EQ(missing.makeData<Data>(4, 0, 0), nullptr);
    EXPECT_EQ(missing.getResult(), 61u);
    // Releasing null keeps the earlier result, while releasing a real buffer stores 1.
    missing.releaseData(nullptr);
    EXPECT_EQ(missing.getResult(), 61u);
    missing.releaseData(new Data());
    EXPECT_EQ(missing.getResult(), 1u);
}

TEST_F(DataFileTest, MakeDataCutsExactlyOrNothing) {
    File::setFile("/data/f", "abcdefgh", 8);
    File file("/data/f", OpenMode_Read);
    // A size of zero is valid and gives an empty buffer, not null.
    std::unique_ptr<Data> empty(file.makeData<Data>(0, 0, 1));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPayloadLength(), 0u);

    std::unique_ptr<Data> middle(file.makeData<Data>(3, 2, 0));
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(text(*middle), "cde");
    // The new buffer is rewound for reading, while the file has moved behind the piece: 2 + 3 = 5.
    EXPECT_EQ(middle->currentOffset(0), 28u);
    EXPECT_EQ(file.getPosition(), 5u);

    // Larger than what remains: no buffer, 35 with errno clear - and nothing allocated for the
    // requested size first.
    EXPECT_EQ(file.makeData<Data>(0xFFFFFF00u, 0, 1), nullptr);
    // A leftover EISDIR from SetUp would show up here as 57 instead of 35.
    EXPECT_EQ(file.getResult(), 35u);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(file.makeData<Data>(1, 9, 0), nullptr);
    EXPECT_EQ(file.makeData<Data>(1, 0, 5), nullptr);
    EXPECT_EQ(file.getResult(), 35u);
    // One byte before the end is still a valid start, and the failures above do not spoil the file
    // for later cuts.
    std::unique_ptr<Data> last(file.makeData<Data>(1, -1, 2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(text(*last), "h");
}

TEST_F(DataFileTest, TextFilesAreNeverOpen) {
    File::setFile("/data/version", "1.0\n", 4);
    TextFile file("/data/version", OpenMode_Read);
    EXPECT_FALSE(file.isOpen());
    char line[8] = "keep";
    // Despite its name this takes a buffer and a size; on failure it returns null and leaves the
    // buffer as it was.
    EXPECT_EQ(file.fgetc(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "keep");
}

} // namespace
