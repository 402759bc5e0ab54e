// Progress, cancel and failure of a save, containers on disk files, and the hooks that loads
// run on voices and performances.
#include "contsrv/files/Data.h"
#include "contsrv/files/File.h"
#include "contsrv/project/ProjectFile.h"
#include "contsrv/tests/support/ProjectFileTestHost.h"
#include "contsrv/tests/support/ProjectFileTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrv_vst_rack_qx::test;

namespace {

constexpr unsigned int CancelEnd = 0xFFFFFFFFu;
constexpr unsigned int ErrorEnd = 0xFFFFFFFEu;

class ProjectFileSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/krqx-project-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        folder = templ;
        source.putFile(ContType_Arpeggio, "a1.arp", "ARP1");
        source.putFile(ContType_Arpeggio, "a2.arp", "ARP2");
        source.putFile(ContType_EditorData, "editor.edt", "EDIT");
    }
    void TearDown() override {
        File::remove("/pf/*");
        std::filesystem::remove_all(folder);
    }

    // Fills a container with two arpeggios.
    static void fill(ProjectFile& file) {
        file.saveContentData(ContType_Arpeggio,
                             {{1, "A", "a1.arp", 0, {}}, {2, "B", "a2.arp", 0, {}}});
    }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            names.push_back(e.path().filename().string());
        }
        return names;
    }
    static std::string readDisk(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string folder;
    ProjectFileTestHost source{"/pf/source/"};
    ProjectFileTestHost target{"/pf/target/"};
};

TEST_F(ProjectFileSaveTest, ReportsProgressPerChunkAndCancels) {
    {
        Data buffer;
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 1, result);
        fill(file);
    }
    // One type: step 1000 / 7 = 142; one more step after the data chunk.
    EXPECT_EQ(source.progressValues, (std::vector<unsigned int>{284, 426, 568, 710, 852, 1000}));

    // Cancelled at the first check, after the entry chunk, and before the second data item.
    for (const auto& [after, lastValue] :
         {std::pair{0, 284u}, std::pair{1, 568u}, std::pair{3, 710u}}) {
        ProjectFileTestHost host{"/pf/source/"};
        host.cancelAfter = after;
        Data buffer;
        {
            _ContSrvResult result{};
            ProjectFile file(&buffer, OpenMode_Write, &host, 1, result);
            fill(file);
        }
        ASSERT_GE(host.progressValues.size(), 2u);
        EXPECT_EQ(host.progressValues.back(), CancelEnd) << after;
        EXPECT_EQ(host.progressResults.back(), 1u);
        EXPECT_EQ(host.progressValues[host.progressValues.size() - 2], lastValue) << after;
    }
}

TEST_F(ProjectFileSaveTest, FailuresEndWithTheirResult) {
    // This class writes no model data; the save stops with 44.
    Data buffer;
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 1, result);
        file.saveContentData(ContType_EditorData, {{0, "E", "editor.edt", 0, {}}});
    }
    EXPECT_EQ(source.progressValues.back(), ErrorEnd);
    EXPECT_EQ(source.progressResults.back(), 44u);

    // A content file that shrank after it was collected.
    ProjectFileTestHost host{"/pf/source/"};
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &host, 1, result);
        fill(file);
        host.putFile(ContType_Arpeggio, "a2.arp", "A");
    }
    EXPECT_EQ(host.progressValues.back(), ErrorEnd);
    EXPECT_EQ(host.progressResults.back(), 42u);
}

// An editor project file in miniature: model data written by the derived class.
class ModelProjectFile : public ProjectFile {
public:
    using ProjectFile::ProjectFile;
    ~ModelProjectFile() override { writeOnce(); }
    unsigned int writeModelDataChunk(_ContType, EntryElement& entry) override {
        std::string bytes(entry.dataSize + extra, 'M');
        return getData()->write(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                static_cast<unsigned int>(bytes.size())) == bytes.size()
                   ? 1u
                   : 44u;
    }
    unsigned int extra = 0;
};

TEST_F(ProjectFileSaveTest, ModelDataComesFromTheDerivedClassAndMustFitItsEntry) {
    for (unsigned int extra : {0u, 1u}) {
        ProjectFileTestHost host{"/pf/source/"};
        Data buffer;
        {
            _ContSrvResult result{};
            ModelProjectFile file(&buffer, OpenMode_Write, &host, 1, result);
            file.extra = extra;
            file.saveContentData(ContType_EditorData, {{0, "E", "editor.edt", 0, {}}});
        }
        EXPECT_EQ(host.progressResults.back(), extra == 0 ? 1u : 44u);
        if (extra == 0) {
            EXPECT_NE(payload(buffer).find("Data" + be32(4) + "MMMM"), std::string::npos);
        }
    }
}

TEST_F(ProjectFileSaveTest, DiskContainersAreWholeOrAbsent) {
    const std::string path = folder + "/song.pkdm";
    {
        _ContSrvResult result{};
        ProjectFile file(path.c_str(), OpenMode_Write, &source, 1, result);
        EXPECT_EQ(result, 1u);
        fill(file);
        // Nothing reaches the disk before the container is released.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    Data buffer;
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 1, result);
        fill(file);
    }
    EXPECT_EQ(readDisk(path), payload(buffer));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"song.pkdm"});

    _ContSrvResult result{};
    {
        ProjectFile reader(path.c_str(), OpenMode_Read, &target, 0, result);
        ASSERT_EQ(result, 1u);
        std::vector<ProjectFile::EntryElement> list;
        reader.getEntryList(list, ContType_Arpeggio, ContentNumber_All);
        EXPECT_EQ(reader.loadContentData(ContType_Arpeggio, list), ContSrvResult_Success);
        EXPECT_EQ(target.readFile(ContType_Arpeggio, "a2.arp"), "ARP2");
    }

    // A failed and a cancelled save leave the earlier file as it was and no temporary file.
    const std::string before = readDisk(path);
    {
        ProjectFile file(path.c_str(), OpenMode_Write, &source, 1, result);
        file.saveContentData(ContType_EditorData, {{0, "E", "editor.edt", 0, {}}});
    }
    source.cancelAfter = 2;
    {
        ProjectFile file(path.c_str(), OpenMode_Write, &source, 1, result);
        fill(file);
    }
    EXPECT_EQ(readDisk(path), before);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"song.pkdm"});
    const std::string fresh = folder + "/new.pkdm";
    {
        ProjectFile file(fresh.c_str(), OpenMode_Write, &source, 1, result);
        fill(file);
    }
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST_F(ProjectFileSaveTest, DiskReadFailuresAreMapped) {
    struct Case {
        std::string path;
        unsigned int result;
    };
    std::ofstream(folder + "/short.pkdm") << "ORVANE";
    const Case cases[] = {
        {folder + "/missing.pkdm", 55},
        {folder, 57},
        {folder + "/short.pkdm", 42},
        {"", 15},
    };
    for (const Case& c : cases) {
        _ContSrvResult result{};
        ProjectFile reader(c.path.c_str(), OpenMode_Read, &target, 0, result);
        EXPECT_EQ(result, c.result) << c.path;
        EXPECT_EQ(reader.getResult(), c.result);
    }
    _ContSrvResult result{};
    ProjectFile other(folder.c_str(), OpenMode_ReadWrite, &target, 0, result);
    EXPECT_EQ(result, 2u);
}

TEST_F(ProjectFileSaveTest, LoadsRunTheVoiceAndPerformanceHooks) {
    source.putFile(ContType_Voice, "sample.vce", std::string("\x05voice", 6));
    source.putFile(ContType_Voice, "mixing.vce", std::string("\x05mixer", 6));
    source.putFile(ContType_Performance, "p.pfm", "Uperf");
    Data buffer;
    {
        _ContSrvResult result{};
        ProjectFile file(&buffer, OpenMode_Write, &source, 1, result);
        file.saveContentData(ContType_Voice,
                             {{0x3F8005, "Old", "sample.vce", 0, {"none.wfm", "w7.wfm"}},
                              {0x3F8085, "Mix", "mixing.vce", 0, {"w7.wfm"}}});
        file.saveContentData(ContType_Performance, {{4, "Perf", "p.pfm", 0, {}}});
    }
    _ContSrvResult result{};
    ProjectFile reader(&buffer, OpenMode_Read, &target, 0, result);
    ASSERT_EQ(result, 1u);
    target.waveformNumbers["w7.wfm"] = 7;
    std::vector<ProjectFile::EntryElement> voices;
    reader.getEntryList(voices, ContType_Voice, ContentNumber_All);
    ASSERT_EQ(reader.loadVoiceData(voices, {{5, 9}}), ContSrvResult_Success);
    // Only the sample voice (bit 7 clear) is renamed after its waveform.
    EXPECT_EQ(voices[0].name, "12:Sample 7");
    EXPECT_EQ(voices[1].name, "Mix");
    EXPECT_EQ(target.voiceNames, std::vector<std::string>{"Sample 7"});
    // The waveform renumbering reached the extracted file.
    EXPECT_EQ(target.readFile(ContType_Voice, "sample.vce"), std::string("\x09voice", 6));
    target.exchangeResult = 43;
    EXPECT_EQ(reader.loadVoiceData(voices, {}), ContSrvResult_SeekError);

    std::vector<ProjectFile::EntryElement> performances;
    reader.getEntryList(performances, ContType_Performance, 4u);
    EXPECT_FALSE(reader.getUserVoiceInPerformance());
    ASSERT_EQ(reader.loadPerformanceData(performances), ContSrvResult_Success);
    EXPECT_TRUE(reader.getUserVoiceInPerformance());
    EXPECT_EQ(target.readFile(ContType_Performance, "p.pfm"), "Uperf");
}

} // namespace
