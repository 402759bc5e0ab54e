#include "appcs/project/KoralProjectFile.h"
#include "appcs/project/KoralWaveformFile.h"
#include "appcs/tests/support/ImportProjects.h"
#include "appcs/tests/support/StationServerFixture.h"

#include "contsrv/files/Data.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;
using Entry = ProjectFile::EntryElement;

// Older-series files read from a buffer, as the editor's importer holds them, with their
// companions in the file store beside the name they came from.
class KoralProjectFileTest : public StationServerFixtureOf<HookSpyServer> {
protected:
    std::unique_ptr<KoralProjectFile> read(const Bytes& file, unsigned int expected = 1,
                                           const char* path = nullptr) {
        image = std::make_unique<Data>(OpenMode_Read, static_cast<unsigned int>(file.size()));
        std::memcpy(image->getPayload(), file.data(), file.size());
        _ContSrvResult result{};
        auto project = std::make_unique<KoralProjectFile>(image.get(), OpenMode_Read, server.get(),
                                                          7, result, path);
        EXPECT_EQ(result, expected);
        EXPECT_EQ(project->getResult(), expected);
        return project;
    }
    // The companion of path in the file store.
    void storeCompanion(const std::string& path, const Bytes& bytes) {
        File::setFile(KoralProjectFile::getCompanionName(path).c_str(), bytes.data(), bytes.size());
        companions.push_back(KoralProjectFile::getCompanionName(path));
    }
    ~KoralProjectFileTest() override {
        for (const std::string& name : companions) {
            File::remove(name.c_str());
        }
    }
    static std::map<unsigned int, std::string> byNumber(const std::vector<Entry>& list) {
        std::map<unsigned int, std::string> names;
        for (const Entry& e : list) {
            names[e.contentNumber] = e.name;
        }
        return names;
    }

    std::unique_ptr<Data> image;
    std::vector<std::string> companions;
};

// A voice item of size bytes whose category bytes are (main, sub).
Bytes categorised(std::size_t size, std::uint8_t main, std::uint8_t sub) {
    Bytes b(size, 0);
    b[12] = main;
    b[13] = sub;
    return b;
}

TEST_F(KoralProjectFileTest, NumbersAndNamesFollowEachKind) {
    OlderProject project;
    project
        .items("NVC", {{"A/B:C", 5, categorised(20, 9, 2), 1},
                       {"Upper", 0x90003, categorised(20, 99, 0), 2},
                       {std::string(16, ' '), 6, categorised(20, 1, 0), 3}})
        .items("PFM", {{"Perf", 3, categorised(20, 2, 0), 4},
                       {"Bank2", 0x400005, categorised(20, 0, 0), 5},
                       {"Bank3", 0x410007, categorised(20, 99, 0), 6}})
        .items("MXV", {{"Mix", 0x000102, categorised(20, 1, 1), 7},
                       {"MixP", 0x1000003, categorised(20, 1, 1), 8}})
        .items("DVC", {{"Drum", 0x31, categorised(20, 13, 1), 9}})
        .items("PMT", {{"Multi", 4, Bytes(200, 0), 10}});
    auto file = read(project.build());

    std::vector<Entry> voices;
    EXPECT_EQ(file->getEntryList(voices, ContType_Voice, ContentNumber_All), ContSrvResult_Success);
    const std::map<unsigned int, std::string> expectedVoices = {
        {0x3F0805, "128:256:A_B_C"}, {0x3F0903, "256:256:Upper"}, {0x3F0806, "5:256:"},
        {0x3F8182, "0:256:Mix"},     {0x3FC083, "0:256:MixP"},    {0x3F2831, "192:256:Drum"}};
    EXPECT_EQ(byNumber(voices), expectedVoices);

    std::vector<Entry> performances;
    file->getEntryList(performances, ContType_Performance, ContentNumber_All);
    const std::map<unsigned int, std::string> expectedPerformances = {
        {3, "91:Perf"}, {5, "112:Bank2"}, {135, "112:Bank3"}};
    EXPECT_EQ(byNumber(performances), expectedPerformances);

    // A sequence multi leaves its 184-byte prefix out.
    std::vector<Entry> multis;
    file->getEntryList(multis, ContType_PatternMulti, ContentNumber_All);
    ASSERT_EQ(multis.size(), 1u);
    EXPECT_EQ(multis[0].dataSize, 16u);
    EXPECT_EQ(multis[0].name, "Multi");

    // Drum and mixing voices are named and numbered as voices.
    std::string voiceFile;
    server->createDataFilename(ContType_Voice, 0x3F2831, voiceFile);
    EXPECT_EQ(file->getContentNumber(ContType_Voice, voiceFile.c_str()), 0x3F2831u);
    EXPECT_EQ(file->getContentNumber(ContType_Voice, "none"), ContentNumber_Void);

    // Data file names by number, and by item key with a hint that misses or hits.
    std::string upper;
    server->createDataFilename(ContType_Voice, 0x3F0903, upper);
    EXPECT_EQ(file->getContentFileName(ContType_Voice, 0x3F0903), upper);
    EXPECT_EQ(file->getContentFileName(ContType_Voice, 2, 0), upper);
    EXPECT_EQ(file->getContentFileName(ContType_Voice, 2, 1), upper);
    EXPECT_EQ(file->getContentFileName(ContType_Voice, 99, 1), "");
    EXPECT_EQ(file->getContentFileName(ContType_Arpeggio, 0x3F0903), "");
}

TEST_F(KoralProjectFileTest, VoiceListsBySelectionIncludeEveryVoiceKind) {
    OlderProject project;
    project.items("NVC", {{"N", 1, categorised(20, 1, 0), 1}})
        .items("DVC", {{"D", 2, categorised(20, 1, 0), 2}})
        .items("MXV", {{"M", 0x5, categorised(20, 1, 0), 3}});
    auto file = read(project.build());
    std::vector<Entry> list;
    EXPECT_EQ(file->getEntryList(list, ContType_Voice, 0x3F2802), ContSrvResult_Success);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "5:256:D");
    list.clear();
    file->getEntryList(list, ContType_Voice, 0x3F0800u, 0x3F2FFFu);
    EXPECT_EQ(list.size(), 2u);
    list.clear();
    file->getEntryList(list, ContType_Voice, std::set<unsigned int>{0x3F0801, 0x3F8085});
    EXPECT_EQ(list.size(), 2u);
    // A voice of no kind is not found; the kinds the file has no chunk of answer 1 with nothing.
    list.clear();
    file->getEntryList(list, ContType_Voice, 0x3F0999u);
    EXPECT_TRUE(list.empty());
}

TEST_F(KoralProjectFileTest, PatternTablesMakeSampleVoicesOnTheirWaveforms) {
    std::array<std::uint16_t, 128> slots;
    slots.fill(0xFFFF);
    slots[5] = 9;
    OlderProject project;
    project.waveforms({{"Nine", 9, 0x31, 0}}).sampleVoices("PPT", {{2, 0x41, slots}});
    const std::string path = root() + "/import/SET.D2A";
    storeCompanion(path, vtCompanion());
    auto file = read(project.build(), 1, path.c_str());

    std::vector<Entry> waveforms;
    file->getEntryList(waveforms, ContType_Waveform, ContentNumber_All);
    ASSERT_EQ(waveforms.size(), 1u);
    EXPECT_EQ(waveforms[0].contentNumber, 10u);
    EXPECT_EQ(waveforms[0].name, "Nine");
    std::vector<Entry> voices;
    file->getEntryList(voices, ContType_Voice, ContentNumber_All);
    ASSERT_EQ(voices.size(), 1u);
    const Entry& voice = voices[0];
    EXPECT_EQ(voice.contentNumber, 0x3FC000u + 2 * 256 + 5);
    EXPECT_EQ(voice.name, "256:256:Waveform 0010");
    EXPECT_EQ(voice.dataOffset, KoralProjectFile::SampleVoiceOffset);
    EXPECT_EQ(voice.relatedFileNames, std::vector<std::string>{waveforms[0].dataFileName});
    EXPECT_EQ(KoralProjectFile::getVoiceType(voice.contentNumber), ContType_PatternSampleVoice);

    // The record handed to the sample-voice conversion.
    std::unique_ptr<Data> record(file->makeSampleVoiceData(voice));
    ASSERT_NE(record, nullptr);
    const Bytes expected = sampleVoice(10, "256:256:Waveform 0010");
    EXPECT_EQ(Bytes(record->getPayload(), record->getPayload() + record->getPayloadLength()),
              expected);
}

TEST_F(KoralProjectFileTest, ArpeggiosComeFromTheirTableAndKeepTheirDataWhenRenumbered) {
    OlderProject project;
    project.arpeggios({{3, 1, "UpDown", {Bytes(10, 0xA1), Bytes(), Bytes(6, 0xA3), Bytes()}},
                       {200, 30, "LongName12", {Bytes(4, 0xB0), Bytes(), Bytes(), Bytes()}}});
    auto file = read(project.build());
    std::vector<Entry> list;
    file->getEntryList(list, ContType_Arpeggio, ContentNumber_All);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].contentNumber, 3u);
    EXPECT_EQ(list[0].name, "239:UpDown");
    EXPECT_EQ(list[1].name, "287:LongName");
    EXPECT_EQ(list[0].dataOffset, KoralProjectFile::ArpeggioOffset);

    Entry renumbered = list[0];
    renumbered.contentNumber = 100;
    std::unique_ptr<Data> record(file->makeArpeggioData(renumbered));
    ASSERT_NE(record, nullptr);
    // u32 53 and the header block, then the four blocks: 10 bytes up to block 2, none, 6 bytes
    // up to the header block, none.
    Bytes expected = {0, 0, 0, 53};
    Bytes header(53, 0);
    header[0] = 1;
    putText(header, 3, "UpDown");
    append(expected, header);
    append(expected, {0, 0, 0, 10});
    append(expected, Bytes(10, 0xA1));
    append(expected, {0, 0, 0, 0});
    append(expected, {0, 0, 0, 6});
    append(expected, Bytes(6, 0xA3));
    append(expected, {0, 0, 0, 0});
    EXPECT_EQ(Bytes(record->getPayload(), record->getPayload() + record->getPayloadLength()),
              expected);
}

TEST_F(KoralProjectFileTest, TheSystemChunkBringsItsMultiTemplates) {
    OlderProject project;
    project.system(0x51, Bytes(3095, 1), {"First/One", "Second"});
    auto file = read(project.build());
    std::vector<Entry> system;
    file->getEntryList(system, ContType_System, ContentNumber_All);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0].dataSize, 3095u);
    std::vector<Entry> multis;
    file->getEntryList(multis, ContType_MultiTemplate, ContentNumber_All);
    ASSERT_EQ(multis.size(), 32u);
    EXPECT_EQ(multis[0].name, "First_One");
    EXPECT_EQ(multis[1].name, "Second");
    EXPECT_EQ(multis[31].contentNumber, 31u);
    EXPECT_EQ(multis[1].dataOffset, system[0].dataOffset + 3095 + 1507);
    EXPECT_EQ(multis[1].dataSize, 1507u);
}

TEST_F(KoralProjectFileTest, LxRecordsTakeTheLxHookButVoicesAndPerformancesTheVtOne) {
    OlderProject project(" 7T16");
    project.items("NVC", {{"Voice", 1, importedNormalVoice().bytes(), 1}})
        .items("PFM", {{"Perf", 1, Bytes(800, 0), 2}})
        .items("SCH", {{"Chain", 0, Bytes{1, 2, 3}, 3}});
    auto file = read(project.build());
    EXPECT_EQ(file->getModelType(), KoralProjectFile::ModelType_Lx);
    auto first = [&](_ContType type) {
        std::vector<Entry> list;
        file->getEntryList(list, type, ContentNumber_All);
        return list.at(0);
    };
    Entry chain = first(ContType_SongChain);
    EXPECT_EQ(file->extractDataFile(ContType_SongChain, chain), ContSrvResult_Success);
    Entry voice = first(ContType_Voice);
    EXPECT_EQ(file->extractVoice(voice, {}), ContSrvResult_Success);
    Entry performance = first(ContType_Performance);
    // No performance conversion is part of this server yet: the VT hook refuses it.
    EXPECT_EQ(file->extractPerformance(performance), ContSrvResult_BadArgument);
    EXPECT_EQ(server->hooks, (std::vector<std::string>{"LX 15", "VT 15", "VT 4", "VT 3"}));
}

TEST_F(KoralProjectFileTest, OlderFilesAreNeverWritten) {
    _ContSrvResult result{};
    KoralProjectFile writing(folders.in("NEW.D2A").c_str(), OpenMode_Write, server.get(), 1,
                             result);
    EXPECT_EQ(result, ContSrvResult_NoSuchFile);
    EXPECT_FALSE(std::filesystem::exists(folders.in("NEW.D2A")));
    Data buffer;
    KoralProjectFile writingImage(&buffer, OpenMode_Write, server.get(), 1, result);
    EXPECT_EQ(result, ContSrvResult_NoSuchFile);
    auto readable = read(OlderProject().build());
    EXPECT_EQ(readable->saveContentData(ContType_Voice, {}), ContSrvResult_WriteError);
}

TEST(KoralProjectFileNamingTest, CategoryCodesHaveFourDigitsAtMost) {
    std::string text = "kept";
    KoralProjectFile::getCategoryCode(16, 0, text);
    EXPECT_EQ(text, "256");
    KoralProjectFile::getCategoryCode(624, 15, text);
    EXPECT_EQ(text, "9999");
    KoralProjectFile::getCategoryCode(625, 0, text);
    EXPECT_EQ(text, "9999");
}

TEST(KoralProjectFileNamingTest, VoiceKindsAndCompanionNames) {
    const struct {
        unsigned int number;
        _ContType kind;
    } voices[] = {{0x3FC000, ContType_PatternSampleVoice},
                  {0x3FC080, ContType_MixingVoice},
                  {0x3FFFFF, ContType_MixingVoice},
                  {0x3F8005, ContType_SongSampleVoice},
                  {0x3FBF8F, ContType_MixingVoice},
                  {0x3F2800, ContType_DrumVoice},
                  {0x3F281F, ContType_DrumVoice},
                  {0x3F2820, ContType_Voice},
                  {0x3F0800, ContType_Voice}};
    for (const auto& v : voices) {
        EXPECT_EQ(KoralProjectFile::getVoiceType(v.number), v.kind) << std::hex << v.number;
    }
    const struct {
        const char* path;
        const char* companion;
    } names[] = {{"/a/SONG.D2A", "/a/SONG.D3A"},
                 {"/a/song.d2v", "/a/song.d3v"},
                 {"/x.D2s/SONG.D2E", "/x.D2s/SONG.D3E"},
                 {"/a/ALL.B7A", "/a/ALL.B7A"},
                 {"NAME.D2A.D2W", "NAME.D3A.D2W"}};
    for (const auto& n : names) {
        EXPECT_EQ(KoralProjectFile::getCompanionName(n.path), n.companion) << n.path;
    }
}

} // namespace
} // namespace AppcsTest
