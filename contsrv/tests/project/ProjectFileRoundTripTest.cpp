// Containers written from the work area and read back into another work area.
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/ProjectFileTestHost.h"
#include "contsrv/tests/support/ProjectFileTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrv_vst_rack_qx::test;

namespace {

class ProjectFileRoundTripTest : public ::testing::Test {
protected:
    void TearDown() override { File::remove("/pf/*"); }

    ProjectFileTestHost source{"/pf/source/"};
    ProjectFileTestHost target{"/pf/target/"};
};

_ContentInfo info(unsigned int number, std::string name, std::string file,
                  std::vector<std::string> related = {}, unsigned int favorite = 0) {
    _ContentInfo i;
    i.contentNumber = number;
    i.contentName = std::move(name);
    i.dataFileName = std::move(file);
    i.relatedFiles = std::move(related);
    i.favoriteFlag = favorite;
    return i;
}

TEST_F(ProjectFileRoundTripTest, EmptyContainerIsTheBareHeader) {
    Data buffer;
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 7, result);
        EXPECT_EQ(result, 1u);
    }
    EXPECT_EQ(payload(buffer), header(0));
    // step = 1000 / 6: two, three, four and five steps, then the end.
    EXPECT_EQ(source.progressValues, (std::vector<unsigned int>{332, 498, 664, 830, 1000}));

    _ContSrvResult result{};
    ProjectFile reader(&buffer, OpenMode_Read, &target, 0, result);
    EXPECT_EQ(result, 1u);
    EXPECT_TRUE(reader.getTypes().empty());
}

TEST_F(ProjectFileRoundTripTest, WritesTheLayoutByteForByteAndExtractsIt) {
    source.putFile(ContType_Voice, "3f0801-a.vce", "VOICEDATA");
    Data buffer;
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 7, result);
        ASSERT_EQ(file.saveContentData(ContType_Voice, {info(0x3F0801, "Piano", "3f0801-a.vce",
                                                             {"w1.wfm", "w2.wfm"}, 1)}),
                  ContSrvResult_Success);
        // A pattern without a file is kept with an empty item.
        ASSERT_EQ(file.saveContentData(ContType_Pattern, {info(3, "Pat", "p3.ptn")}),
                  ContSrvResult_Success);
    }
    const std::string uid = be16(static_cast<std::uint16_t>(getuid()));
    const std::string gid = be16(static_cast<std::uint16_t>(getgid()));
    std::string expected = header(32);
    expected += "EVCE" + be32(96) + "EPTN" + be32(170) + "DVCE" + be32(222) + "DPTN" + be32(251);
    expected += "EVCE" + be32(66) + be32(1) + "Entr" + be32(54) + uid + gid + be32(9) + be32(0) +
                be32(12) + be32(0x3F0801) + '\x01' + std::string("Piano\0003f0801-a.vce\0", 19) +
                std::string("w1.wfm\0w2.wfm\0", 14);
    expected += "EPTN" + be32(44) + be32(1) + "Entr" + be32(32) + uid + gid + be32(0) + be32(0) +
                be32(12) + be32(3) + '\x00' + std::string("Pat\0p3.ptn\0", 11);
    expected += "DVCE" + be32(21) + be32(1) + "Data" + be32(9) + "VOICEDATA";
    expected += "DPTN" + be32(12) + be32(1) + "Data" + be32(0);
    EXPECT_EQ(payload(buffer), expected);

    _ContSrvResult result{};
    ProjectFile reader(&buffer, OpenMode_Read, &target, 0, result);
    ASSERT_EQ(result, 1u);
    std::vector<ProjectFile::EntryElement> voices;
    ASSERT_EQ(reader.getEntryList(voices, ContType_Voice, ContentNumber_All), 1u);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].name, "Piano");
    EXPECT_EQ(voices[0].favoriteFlag, 1u);
    EXPECT_EQ(voices[0].dataOffset, 222u + 12u);
    EXPECT_EQ(voices[0].relatedFileNames, (std::vector<std::string>{"w1.wfm", "w2.wfm"}));
    EXPECT_EQ(reader.loadVoiceData(voices, {}), ContSrvResult_Success);
    EXPECT_EQ(target.readFile(ContType_Voice, "3f0801-a.vce"), "VOICEDATA");

    std::vector<ProjectFile::EntryElement> patterns;
    reader.getEntryList(patterns, ContType_Pattern, ContentNumber_All);
    EXPECT_EQ(reader.loadContentData(ContType_Pattern, patterns), ContSrvResult_Success);
    EXPECT_FALSE(File::exists(target.path(ContType_Pattern, "p3.ptn").c_str()));
    EXPECT_EQ(target.registered.back(), (std::pair<_ContType, unsigned int>{ContType_Pattern, 3}));
}

TEST_F(ProjectFileRoundTripTest, LargeItemsTravelInPiecesBothWays) {
    std::string big(3 * ProjectFile::PieceSize + 17, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<char>(i * 7);
    }
    source.putFile(ContType_Arpeggio, "a.arp", big);
    source.putFile(ContType_System, "system.sys", "SYS");
    Data buffer;
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 1, result);
        file.saveContentData(ContType_Arpeggio, {info(2, "Arp", "a.arp")});
        file.saveContentData(ContType_System, {info(0, "System", "system.sys")});
    }
    _ContSrvResult result{};
    ProjectFile reader(&buffer, OpenMode_Read, &target, 0, result);
    ASSERT_EQ(result, 1u);
    std::vector<ProjectFile::EntryElement> entries;
    reader.getEntryList(entries, ContType_Arpeggio, 2);
    ASSERT_EQ(reader.loadContentData(ContType_Arpeggio, entries), ContSrvResult_Success);
    EXPECT_EQ(target.readFile(ContType_Arpeggio, "a.arp"), big);
    entries.clear();
    reader.getEntryList(entries, ContType_System, ContentNumber_All);
    ASSERT_EQ(reader.loadContentData(ContType_System, entries), ContSrvResult_Success);
    EXPECT_EQ(target.readFile(ContType_System, "system.sys"), "SYS");
}

TEST_F(ProjectFileRoundTripTest, WaveImagesTravelThroughTheWaveMemory) {
    WaveformData waveform;
    waveform.addKeybank(WaveformData::Keybank{});
    const std::string waveformBytes = payload(waveform);
    source.putFile(ContType_Waveform, "w1.wfm", waveformBytes);
    source.waveMemory[10] = std::vector<unsigned char>(5, 0xA5);
    source.waveMemory[11] = std::vector<unsigned char>(5000);
    for (std::size_t i = 0; i < 5000; ++i) {
        source.waveMemory[11][i] = static_cast<unsigned char>(i);
    }
    source.storedWaves = {{5, 10, 10}, {5000, 11, 11}};
    Data buffer;
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 1, result);
        file.saveContentData(ContType_Waveform, {info(1, "Wave", "w1.wfm")});
        file.saveContentData(ContType_WaveImage, {info(1, "Wave", "w1.wim")});
        EXPECT_EQ(file.getTypes().at(ContType_WaveImage).entries[0].dataSize,
                  4u + (4 + 5) + (4 + 5000));
    }
    ASSERT_EQ(source.progressResults.back(), 1u);
    ASSERT_EQ(source.progressValues.back(), 1000u);

    _ContSrvResult result{};
    ProjectFile reader(&buffer, OpenMode_Read, &target, 0, result);
    ASSERT_EQ(result, 1u);
    std::vector<ProjectFile::EntryElement> waveforms;
    std::vector<ProjectFile::EntryElement> images;
    reader.getEntryList(waveforms, ContType_Waveform, ContentNumber_All);
    reader.getEntryList(images, ContType_WaveImage, ContentNumber_All);
    ASSERT_EQ(images.size(), 1u);
    ASSERT_EQ(images[0].waves, (std::vector<ProjectFile::_WaveInfo>{
                                   {5, 0xFFFFFFFF, 0xFFFFFFFF}, {5000, 0xFFFFFFFF, 0xFFFFFFFF}}));
    // The server assigns fresh wave ids before the load.
    images[0].waves[0].waveId = 20;
    images[0].waves[1].waveId = 21;
    ASSERT_EQ(reader.loadWaveData(waveforms, images), ContSrvResult_Success);
    EXPECT_EQ(target.waveMemory[20], source.waveMemory[10]);
    EXPECT_EQ(target.waveMemory[21], source.waveMemory[11]);
    EXPECT_EQ(target.keybankWaves, images[0].waves);
    EXPECT_EQ(target.readFile(ContType_Waveform, "w1.wfm"), waveformBytes);

    std::vector<ProjectFile::EntryElement> none;
    EXPECT_EQ(reader.loadWaveData(waveforms, none), ContSrvResult_BadFormat);
}

TEST_F(ProjectFileRoundTripTest, SavingCollectsOnlyWhatTheWorkAreaHolds) {
    source.putFile(ContType_Arpeggio, "a1.arp", "A1");
    Data buffer;
    _ContSrvResult result{};
    auto file = std::make_unique<ProjectFile>(&buffer, OpenMode_Write, &source, 1, result);
    // A voice whose file is missing is left out, and a type left without entries goes.
    EXPECT_EQ(file->saveContentData(ContType_Voice, {info(0x3F0800, "V", "missing.vce")}),
              ContSrvResult_Success);
    EXPECT_EQ(file->getTypes().count(ContType_Voice), 0u);
    // Names that would leave the type's folder never reach the store.
    EXPECT_EQ(file->saveContentData(ContType_Arpeggio,
                                    {info(1, "A", "../t6/a1.arp"), info(2, "B", "a1.arp")}),
              ContSrvResult_Success);
    ASSERT_EQ(file->getTypes().at(ContType_Arpeggio).entries.size(), 1u);
    EXPECT_EQ(file->getTypes().at(ContType_Arpeggio).entries[0].contentNumber, 2u);
    EXPECT_EQ(file->saveContentData(ContType_Arpeggio, {}), ContSrvResult_Success);
    EXPECT_TRUE(file->getTypes().empty());
    // Types without a chunk id are never stored.
    EXPECT_EQ(file->saveContentData(ContType_PresetWaveform, {info(1, "P", "a1.arp")}),
              ContSrvResult_BadArgument);
    file.reset();

    Data empty;
    { ProjectFile writer(&empty, OpenMode_Write, &source, 1, result); }
    ProjectFile reader(&empty, OpenMode_Read, &source, 1, result);
    EXPECT_EQ(reader.saveContentData(ContType_Arpeggio, {info(2, "B", "a1.arp")}),
              ContSrvResult_PermissionDenied);
}

TEST_F(ProjectFileRoundTripTest, ListsEntriesByNumberRangeAndSet) {
    for (const char* name : {"a1", "a5", "a9"}) {
        source.putFile(ContType_Arpeggio, name, name);
    }
    Data buffer;
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 1, result);
        file.saveContentData(ContType_Arpeggio,
                             {info(1, "A", "a1"), info(5, "B", "a5"), info(9, "C", "a9")});
    }
    _ContSrvResult result{};
    ProjectFile reader(&buffer, OpenMode_Read, &target, 0, result);
    ASSERT_EQ(result, 1u);
    auto numbers = [](const std::vector<ProjectFile::EntryElement>& list) {
        std::vector<unsigned int> out;
        for (const auto& e : list) {
            out.push_back(e.contentNumber);
        }
        return out;
    };
    std::vector<ProjectFile::EntryElement> list;
    EXPECT_EQ(reader.getEntryList(list, ContType_Arpeggio, 5u), 1u);
    EXPECT_EQ(reader.getEntryList(list, ContType_Arpeggio, 4u), 15u);
    EXPECT_EQ(reader.getEntryList(list, ContType_Voice, 4u), 1u);
    EXPECT_EQ(reader.getEntryList(list, ContType_Voice, ContentNumber_All), 1u);
    EXPECT_EQ(numbers(list), (std::vector<unsigned int>{5}));
    list.clear();
    reader.getEntryList(list, ContType_Arpeggio, 2u, 9u);
    EXPECT_EQ(numbers(list), (std::vector<unsigned int>{5, 9}));
    list.clear();
    reader.getEntryList(list, ContType_Arpeggio, std::set<unsigned int>{9, 1, 4});
    EXPECT_EQ(numbers(list), (std::vector<unsigned int>{1, 9}));
    EXPECT_EQ(reader.getContentNumber(ContType_Arpeggio, "a9"), 9u);
    EXPECT_EQ(reader.getContentNumber(ContType_Arpeggio, "zz"), ContentNumber_Void);
    EXPECT_EQ(reader.getContentNumber(ContType_Arpeggio, nullptr), ContentNumber_Void);
    EXPECT_EQ(reader.getContentNumber(ContType_Song, "a9"), ContentNumber_Void);
}

} // namespace
