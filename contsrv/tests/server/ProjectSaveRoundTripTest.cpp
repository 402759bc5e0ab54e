// Contents saved into project files by one content server and loaded by another come back
// unchanged: names, numbers, favourite flags, related files, data files and wave images.

#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/files/File.h"
#include "contsrv/project/LoadType.h"
#include "contsrv/tests/support/WaveServerFixture.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace ContSrvTest;

namespace {

// Both bank numbers lie below 0x3F8000, the bound from which the test body counts a voice as a
// sequencer voice. Loading them is therefore expected to fill slots the target already has, not to
// lengthen its voice list.
constexpr unsigned int BankVoice = 0x3F0801;
constexpr unsigned int DrumVoice = 0x3F2800;
// The middle term repeats the number of the pattern that fillSource adds, so this comes to
// 0x3FC181. The song voices below do the same with song 2, which gives 0x3F8280 and 0x3F8203.
constexpr unsigned int PatternMixingVoice = 0x3FC000 + 1 * 256 + 0x81;
constexpr unsigned int PatternSampleVoice = 0x3FC000 + 1 * 256 + 0x02;
constexpr unsigned int SongMixingVoice = 0x3F8000 + 2 * 256 + 0x80;
constexpr unsigned int SongSampleVoice = 0x3F8000 + 2 * 256 + 0x03;

// The marker keeps a file that cannot be opened apart from an empty one, which gives an empty
// string. Callers can thus compare two stores, or expect absence, with a single EXPECT_EQ.
std::string storeText(std::string const& path) {
    File file(path.c_str(), OpenMode_Read);
    std::string bytes(file.getSize(), '\0');
    file.fread(bytes.data(), bytes.size(), ContSrvResult_ReadError);
    return file.isOpen() ? bytes : std::string("<missing>");
}

// What one save type brings along.
struct SaveCase {
    char const* name;
    unsigned int saveType;
    _LoadType loadType;
    // These tables are compared whole, with no filter on content numbers.
    std::vector<_ContType> types;
    std::vector<unsigned int> voices; // empty: every voice
    // Numbers compared on both sides; an empty list skips this comparison, and the waveform table
    // is then checked only if types names it.
    std::vector<unsigned int> waveforms;
    bool singleFiles; // system data, favourites, song chain
    // GoogleTest finds this friend by argument-dependent lookup and prints the case name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(SaveCase const& c, std::ostream* out) { *out << c.name; }
};

// Two servers run side by side: source is filled and saves, target starts without those contents
// and loads. The project file is what carries them across.
class ProjectSaveRoundTripTest : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and is copied to folder only afterwards.
        char pattern[] = "/tmp/krqx-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        source.startServer("save-source", folder);
        target.startServer("save-target");
        fillSource();
        // Taken before any load, as the baseline to which the test body adds the sequencer voices
        // it expects to arrive.
        freshVoiceSlots = listOf(target, ContType_Voice).size();
    }
    void TearDown() override {
        // Both servers stop before the folder goes, since source was started on it.
        source.stopServer();
        target.stopServer();
        std::filesystem::remove_all(folder);
    }

    std::string add(_ContType type, unsigned int number, std::string const& name,
                    std::vector<std::string> related = {}, unsigned int favorite = 0) {
        // The data file name goes in empty and is read back from info after the call; the related
        // files, companion files and comparisons all build on the name found there.
        _ContentInfo info{number, name, "", favorite, std::move(related)};
        // Starts as a failure, so a call that leaves result untouched does not pass the check
        // below.
        _ContSrvResult result = ContSrvResult_BadArgument;
        source.manager.lock();
        source.server->addContentInformation(type, info, result);
        source.manager.unlock();
        EXPECT_EQ(result, 1u) << name;
        // Name and number both go into the bytes, for example "Groove data of 1". The two sample
        // voices share a name, so without the number their files would be equal and a mix-up
        // between them would go unnoticed.
        put(std::string(source.server->getSubDirectoryName(type)) + info.dataFileName,
            name + " data of " + std::to_string(number));
        return info.dataFileName;
    }
    void put(std::string const& relative, std::string const& bytes) {
        const std::string path = source.work + relative;
        // Removing the old file first makes the outcome independent of how setFile treats a file
        // that is already there.
        File::remove(path.c_str());
        File::setFile(path.c_str(), bytes.data(), bytes.size());
    }

    // A work area with every kind of content, each with its own bytes.
    void fillSource() {
        WaveBankServer& a = *source.server;
        // Waveform 1 is added before the voices because its returned name is listed as a related
        // file of the bank, pattern and song sample voices. That is why the voice, pattern and
        // song cases expect waveform 1 to come along.
        const std::string wave1 = a.addWaveform(1, "Strings", {{1, 2, 3, 4, 5}, {6, 7, 8}});
        a.addWaveform(2, "Choir", {{9, 9, 9, 9}, {8, 8, 8, 8}}, true);
        a.addWaveform(3, "Pad", {std::vector<unsigned char>(5000, 0x42)});
        add(ContType_MultiTemplate, 0, "Split", {}, 1);
        add(ContType_MultiTemplate, 3, "Layer");
        add(ContType_Master, 1, "Live");
        add(ContType_Performance, 5, "Stack", {}, 2);
        add(ContType_Arpeggio, 2, "Up Down", {}, 3);
        const std::string pattern = add(ContType_Pattern, 1, "Groove");
        // Cutting the last four characters drops the dot and a three-letter extension, so the
        // companions share the data file's stem; the test body looks for them as 001-Pattern.pch
        // and 001-Pattern.pmt.
        put("pattern/" + pattern.substr(0, pattern.size() - 4) + ".pch", "chain of groove");
        put("pattern/" + pattern.substr(0, pattern.size() - 4) + ".pmt", "multi of groove");
        const std::string song = add(ContType_Song, 2, "Tune");
        put("song/" + song.substr(0, song.size() - 4) + ".smt", "multi of tune");
        put(DataFileName_SongChain, "the song chain");
        put(DataFileName_System, "system settings");
        put(DataFileName_Favorite, "favourites");
        add(ContType_Voice, BankVoice, "Bright Piano", {wave1}, 1);
        add(ContType_Voice, DrumVoice, "Kit");
        add(ContType_Voice, PatternMixingVoice, "Bass");
        add(ContType_Voice, PatternSampleVoice, "256:256:Waveform 0001", {wave1});
        add(ContType_Voice, SongMixingVoice, "Lead");
        add(ContType_Voice, SongSampleVoice, "256:256:Waveform 0001", {wave1});
        source.manager.lock();
        // Comes after the last add, so that each call sees its table complete. The lock is held
        // over the whole loop.
        for (unsigned int type = 1; type <= 8; ++type) {
            a.overwriteConfiguration(static_cast<_ContType>(type), false);
        }
        source.manager.unlock();
    }

    // The list is filled under that side's lock and returned by value, so callers compare entries
    // without holding either lock.
    std::vector<_ContentInfo> listOf(WaveServerFixture& side, _ContType type) {
        std::vector<_ContentInfo> list;
        side.manager.lock();
        side.server->getContentInfoList(type, list);
        side.manager.unlock();
        return list;
    }

    // Saves through the request and waits for the save's end.
    void save(unsigned int saveType, std::string const& path) {
        MemoryHolder payload(64);
        // The path has to come before the save type, as the request is a plain sequence of fields.
        // The reply is a result word followed by the id under which the save reports its progress.
        EvtSrv_vst_rack_qx::Convertor::encode(payload, path);
        payload.writeU32(saveType);
        const std::vector<std::uint32_t> reply = source.ask(EvtTyp_SaveContent, payload);
        ASSERT_EQ(reply.size(), 2u);
        ASSERT_EQ(reply[0], 1u);
        const auto reports = source.finished(EvtTyp_ProgressSave, reply[1]);
        ASSERT_FALSE(reports.empty());
        ASSERT_EQ(reports.back().words[1], ProgressValue_End);
        // A save report is id, progress, result. A load report has a content number before the
        // result, which is why load looks at word 3 instead.
        ASSERT_EQ(reports.back().words[2], 1u);
    }

    // Loads a whole project file through the loader and waits for its end.
    void load(std::string const& path, _LoadType loadType) {
        WaveBankServer& b = *target.server;
        target.manager.lock();
        // The same id goes to the container and to the load, and the wait below looks for reports
        // under it.
        const unsigned int id = b.takeRequestId();
        _ContSrvResult result = ContSrvResult_BadArgument;
        ProjectFile* container = b.createProjectFile(path.c_str(), OpenMode_Read, id, result);
        // Without a container this keeps the result of opening the file, so the assertion after
        // the unlock shows that reason; otherwise it takes the result of executeLoadContent.
        unsigned int prepared = result;
        if (container != nullptr) {
            prepared = b.executeLoadContent(b.getClientPortIndex("Port_Test"), container, id,
                                            loadType, LoadSystemType_Project, ContentNumber_All,
                                            ContentNumber_All, true);
        }
        target.manager.unlock();
        ASSERT_EQ(prepared, ContSrvResult_Success);
        const auto reports = target.finished(EvtTyp_ProgressLoad, id);
        ASSERT_FALSE(reports.empty());
        ASSERT_EQ(reports.back().words[1], ProgressValue_End);
        ASSERT_EQ(reports.back().words[3], 1u);
    }

    // An empty list of numbers compares the whole table. Otherwise both sides are filtered alike,
    // so extra contents in target do not show here. Entries are matched by position, which needs
    // both servers to list them in the same order.
    void expectSameContents(_ContType type, std::vector<unsigned int> const& only) {
        std::vector<_ContentInfo> expected = listOf(source, type);
        if (!only.empty()) {
            std::erase_if(expected, [&](_ContentInfo const& info) {
                return std::find(only.begin(), only.end(), info.contentNumber) == only.end();
            });
        }
        std::vector<_ContentInfo> loaded = listOf(target, type);
        if (!only.empty()) {
            std::erase_if(loaded, [&](_ContentInfo const& info) {
                return std::find(only.begin(), only.end(), info.contentNumber) == only.end();
            });
        }
        // Fatal, because the loop below runs over loaded and indexes expected with the same
        // counter.
        ASSERT_EQ(loaded.size(), expected.size()) << "type " << type;
        // The bank voice slots a server starts with have no files; the saved contents do.
        std::size_t present = type == ContType_Waveform ? 1 : 0;
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            EXPECT_EQ(loaded[i].contentNumber, expected[i].contentNumber);
            EXPECT_EQ(loaded[i].contentName, expected[i].contentName);
            EXPECT_EQ(loaded[i].favoriteFlag, expected[i].favoriteFlag);
            EXPECT_EQ(loaded[i].dataFileName, expected[i].dataFileName);
            EXPECT_EQ(loaded[i].relatedFiles, expected[i].relatedFiles);
            const std::string relative =
                source.server->getSubDirectoryName(type) + expected[i].dataFileName;
            // Waveforms are compared by their images instead of one data file. The source images
            // must not be empty, or two empty sets would pass as equal.
            if (type == ContType_Waveform) {
                EXPECT_FALSE(source.server->imagesOf(expected[i].contentNumber).empty());
                EXPECT_EQ(target.server->imagesOf(loaded[i].contentNumber),
                          source.server->imagesOf(expected[i].contentNumber));
            } else {
                // Two absent files also compare equal, as both read "<missing>". Counting the
                // files that exist in source lets the check after the loop reject a table where
                // nothing real was compared.
                present += storeText(source.work + relative) != "<missing>" ? 1 : 0;
                EXPECT_EQ(storeText(target.work + relative), storeText(source.work + relative))
                    << relative;
            }
        }
        EXPECT_GT(present, 0u) << "type " << type;
    }

    std::string folder;
    std::size_t freshVoiceSlots = 0;
    WaveServerFixture source;
    WaveServerFixture target;
};

TEST_P(ProjectSaveRoundTripTest, LoadsBackWhatWasSaved) {
    const SaveCase c = GetParam();
    const std::string path = source.storage + "project.H4A";
    save(c.saveType, path);
    // A fatal assertion inside save leaves only that helper, so this line ends the test when no
    // project file came out of it.
    ASSERT_TRUE(std::filesystem::exists(path));
    load(path, c.loadType);

    for (_ContType type : c.types) {
        expectSameContents(type, {});
    }
    if (!c.voices.empty()) {
        expectSameContents(ContType_Voice, c.voices);
        // Beside the bank slots every server has, only the saved sequencer voices arrived.
        const auto sequencer = std::count_if(c.voices.begin(), c.voices.end(),
                                             [](unsigned int n) { return n >= 0x3F8000; });
        // With the pattern voices both numbers reach 0x3F8000, so the list must grow by two; with
        // the bank voices the count is zero and the list must keep its length.
        EXPECT_EQ(listOf(target, ContType_Voice).size(),
                  freshVoiceSlots + static_cast<std::size_t>(sequencer));
    }
    if (!c.waveforms.empty()) {
        expectSameContents(ContType_Waveform, c.waveforms);
    }
    for (std::string const& single : {"pattern/001-Pattern.pch", "pattern/001-Pattern.pmt"}) {
        const bool patterns =
            std::find(c.types.begin(), c.types.end(), ContType_Pattern) != c.types.end();
        EXPECT_EQ(storeText(target.work + single),
                  patterns ? storeText(source.work + single) : "<missing>");
    }
    // The flag decides over the song's companion file and the song chain alike: a save without
    // songs must bring neither.
    const bool songs = std::find(c.types.begin(), c.types.end(), ContType_Song) != c.types.end();
    EXPECT_EQ(storeText(target.work + "song/002-Song.smt"),
              songs ? storeText(source.work + "song/002-Song.smt") : "<missing>");
    EXPECT_EQ(storeText(target.work + DataFileName_SongChain),
              songs ? "the song chain" : "<missing>");
    for (char const* single : {DataFileName_System, DataFileName_Favorite}) {
        EXPECT_EQ(storeText(target.work + single),
                  c.singleFiles ? storeText(source.work + single) : "<missing>");
    }
    // Nothing of the save is left pending on either side.
    EXPECT_FALSE(source.loadOrSavePending());
    EXPECT_FALSE(target.loadOrSavePending());
}

// The case that saves everything compares all eight tables whole and so leaves its voice and
// waveform lists empty.
const std::vector<_ContType> everyTable = {
    ContType_MultiTemplate, ContType_Master,   ContType_Performance, ContType_Voice,
    ContType_Waveform,      ContType_Arpeggio, ContType_Pattern,     ContType_Song};

// Each case pairs a save type with the load type that reads it back. The case name becomes part of
// the test name, so it must be unique and use letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SaveTypes, ProjectSaveRoundTripTest,
    ::testing::Values(
        SaveCase{"everything", 1, LoadType_All, everyTable, {}, {}, true},
        SaveCase{"bank_voices", 2, LoadType_Voice, {}, {BankVoice, DrumVoice}, {1}, false},
        SaveCase{"arpeggios", 3, LoadType_Arpeggio, {ContType_Arpeggio}, {}, {}, false},
        SaveCase{"patterns",
                 4,
                 LoadType_Pattern,
                 {ContType_Pattern},
                 {PatternSampleVoice, PatternMixingVoice},
                 {1},
                 false},
        SaveCase{"songs",
                 5,
                 LoadType_Song,
                 {ContType_Song},
                 {SongSampleVoice, SongMixingVoice},
                 {1},
                 false},
        SaveCase{"waveforms", 6, LoadType_Waveform, {ContType_Waveform}, {}, {}, false}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
