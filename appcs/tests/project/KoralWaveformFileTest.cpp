#include "appcs/project/KoralWaveformFile.h"
#include "appcs/tests/support/StationServerFixture.h"

#include "contsrv/files/Data.h"

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;
using Entry = ProjectFile::EntryElement;

class KoralWaveformFileTest : public StationServerFixtureOf<HookSpyServer> {
protected:
    ~KoralWaveformFileTest() override { File::remove(name.c_str()); }

    std::unique_ptr<KoralWaveformFile> open(const Bytes& bytes, unsigned int expected = 1) {
        File::remove(name.c_str());
        File::setFile(name.c_str(), bytes.data(), bytes.size());
        _ContSrvResult result{};
        auto file = std::make_unique<KoralWaveformFile>(name.c_str(), OpenMode_Read, result);
        EXPECT_EQ(result, expected);
        return file;
    }
    static SampleBlock block(std::size_t samples, std::uint8_t playByte30 = 1) {
        Record header(64);
        header.byte(30, playByte30).byte(31, 0x40);
        Bytes data(samples);
        for (std::size_t i = 0; i < samples; ++i) {
            data[i] = static_cast<std::uint8_t>(i * 7);
        }
        return {header.bytes(), data};
    }

    std::string name = root() + "/companion.D3A";
};

TEST_F(KoralWaveformFileTest, BlocksTakeTheirSamplesRoundedUpToSixteenBehindEightyBytes) {
    auto file = open(waveformCompanion({{block(1), block(16), block(17)}, {block(2)}}));
    ASSERT_EQ(file->getImages().size(), 2u);
    Entry entry;
    ASSERT_EQ(file->setWaveInfoList(0, entry), ContSrvResult_Success);
    EXPECT_EQ(entry.dataOffset, file->getImages()[0].offset);
    EXPECT_EQ(entry.dataSize, 96u + 96u + 112u);
    EXPECT_EQ(entry.waves,
              (std::vector<ProjectFile::_WaveInfo>{{1, WaveId_Void, WaveAddress_Void},
                                                   {16, WaveId_Void, WaveAddress_Void},
                                                   {17, WaveId_Void, WaveAddress_Void}}));
    EXPECT_EQ(file->getImages()[1].offset, entry.dataOffset + entry.dataSize);
    EXPECT_EQ(file->setWaveInfoList(2, entry), ContSrvResult_BadFormat);
}

TEST_F(KoralWaveformFileTest, SamplesReachTheWaveMemoryInPiecesLittleEndian) {
    auto file = open(waveformCompanion({{block(10000), block(6, 0), block(4)}}));
    Entry entry;
    ASSERT_EQ(file->setWaveInfoList(0, entry), ContSrvResult_Success);
    entry.waves[0].waveId = 21;
    entry.waves[2].waveId = 23;
    Data out;
    ASSERT_EQ(file->extractWaveImage(entry, *server, out), ContSrvResult_Success);
    // The record count, then the headers of the blocks not passed over (the second block
    // continues the one before it).
    ASSERT_EQ(out.getPayloadLength(), 2u + 2 * 64);
    EXPECT_EQ(out.getPayload()[1], 3);
    ASSERT_EQ(server->pieces.size(), 4u);
    const unsigned int sizes[] = {4096, 4096, 1808, 4};
    const unsigned int offsets[] = {0, 4096, 8192, 0};
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(server->pieces[i].bytes.size(), sizes[i]) << i;
        EXPECT_EQ(server->pieces[i].offset, offsets[i]) << i;
        EXPECT_EQ(server->pieces[i].waveId, i < 3 ? 21u : 23u) << i;
    }
    const Bytes& first = server->pieces[0].bytes;
    EXPECT_EQ(first[0], 7);
    EXPECT_EQ(first[1], 0);
    EXPECT_EQ(first[2], 21);
    EXPECT_EQ(first[3], 14);
}

TEST_F(KoralWaveformFileTest, ImageTablesEndAtTheirMarkOrAfterTheLastTheyMayHold) {
    Bytes empty = waveformCompanion({});
    EXPECT_TRUE(open(empty)->getImages().empty());
    // 1100 records without an end mark: the first 1024 are read.
    Bytes full(512 + 1100 * 16, 0);
    putText(full, 48, "PKDM");
    EXPECT_EQ(open(full)->getImages().size(), KoralWaveformFile::MaxImages);
}

TEST_F(KoralWaveformFileTest, BrokenCompanionsAreRefused) {
    Bytes good = waveformCompanion({{block(32)}});
    const struct {
        const char* what;
        Bytes bytes;
        unsigned int result;
    } cases[] = {
        {"shorter than its signature's place", Bytes(40, 0), ContSrvResult_BadFormat},
        {"signature cut", Bytes(good.begin(), good.begin() + 50), ContSrvResult_ReadError},
        {"wrong signature", Bytes(600, 0), ContSrvResult_BadFormat},
        {"no image table", Bytes(good.begin(), good.begin() + 300), ContSrvResult_BadFormat},
        {"record cut after its offset", Bytes(good.begin(), good.begin() + 520),
         ContSrvResult_BadFormat},
    };
    for (const auto& c : cases) {
        open(c.bytes, c.result);
    }
    _ContSrvResult result{};
    KoralWaveformFile missing((root() + "/none.D3A").c_str(), OpenMode_Read, result);
    EXPECT_EQ(result, ContSrvResult_NoSuchFile);
    Entry entry;
    EXPECT_EQ(missing.setWaveInfoList(0, entry), ContSrvResult_BadFormat);
    Data out;
    EXPECT_EQ(missing.extractWaveImage(entry, *server, out), ContSrvResult_InvalidArgument);
}

TEST_F(KoralWaveformFileTest, ImagesThatDifferFromTheirListAreRefused) {
    Bytes bytes = waveformCompanion({{block(32)}});
    auto file = open(bytes);
    Entry entry;
    ASSERT_EQ(file->setWaveInfoList(0, entry), ContSrvResult_Success);
    Entry otherSize = entry;
    otherSize.waves[0].size = 48;
    Data out;
    EXPECT_EQ(file->extractWaveImage(otherSize, *server, out), ContSrvResult_BadFormat);
    Entry beyond = entry;
    beyond.dataOffset = static_cast<std::uint32_t>(bytes.size() + 1);
    Data out2;
    EXPECT_EQ(file->extractWaveImage(beyond, *server, out2), ContSrvResult_BadFormat);
    // An image listed at an offset past the end.
    putU32(bytes, 512, static_cast<std::uint32_t>(bytes.size() + 16));
    auto moved = open(bytes);
    EXPECT_EQ(moved->setWaveInfoList(0, entry), ContSrvResult_BadFormat);
}

} // namespace
} // namespace AppcsTest
