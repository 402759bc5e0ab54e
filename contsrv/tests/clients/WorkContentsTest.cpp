// What the work client answers from its mirror of the model and the file store.
#include "contsrv/tests/support/WorkFixture.h"

#include "contsrv/files/DataFile.h"
#include "contsrv/waveform/WaveformFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;

namespace {

// Keeps list order and duplicates, so comparing the result also checks the order of the entries
// and how many empty slots were listed.
std::vector<unsigned int> numbersOf(const std::vector<_ContentInfo>& list) {
    std::vector<unsigned int> out;
    for (const auto& info : list) {
        out.push_back(info.contentNumber);
    }
    return out;
}

TEST_F(WorkTest, ListsContentsPerType) {
    // The entry numbered 99 is there to show that the call appends and does not clear the caller's
    // list.
    std::vector<_ContentInfo> list{{99, "kept", "", 0, {}}};
    ASSERT_EQ(work->getContentInfoList(ContType_Voice, list), ContSrvResult_Success);
    // Appended after what the list held: presets first, then the 416 bank voices.
    ASSERT_EQ(list.size(), 1u + 3u + 416u);
    // Index 0 is the kept entry, so the presets take 1 to 3 and the bank voices start at 4.
    EXPECT_EQ(list[1].contentName, "Preset A");
    EXPECT_EQ(list[4].contentNumber, 0x3F0800u);

    // Waveform slot 1 stays empty and slot 2 is filled, which gives one void number followed by 2.
    // The pattern in slot 3 is listed alone, without its empty neighbours.
    add(ContType_Waveform, 2, "Wave");
    add(ContType_Pattern, 3, "Pat");
    struct Case {
        _ContType type;
        unsigned int result;
        std::vector<unsigned int> numbers;
    };
    // The rows with result 15 also expect an empty list, so a refused type must add nothing. The
    // last row casts a bare number to the type to cover a value without a name here.
    const Case cases[] = {
        // Slot 0 of the waveforms is the dummy; empty waveform and performance slots are
        // listed (without a number), empty pattern slots are not.
        {ContType_Waveform, 1, {ContentNumber_Void, 2}},
        {ContType_Performance, 1, std::vector<unsigned int>(4, ContentNumber_Void)},
        {ContType_Pattern, 1, {3}},
        {ContType_PresetArpeggio, 1, {0, 1}},
        {ContType_System, 15, {}},
        {ContType_PresetSongMulti, 15, {}},
        {static_cast<_ContType>(23), 15, {}},
    };
    for (const Case& c : cases) {
        // Needed in each round because the call appends; otherwise the numbers of the previous
        // type would still be in the list.
        list.clear();
        EXPECT_EQ(work->getContentInfoList(c.type, list), c.result) << c.type;
        EXPECT_EQ(numbersOf(list), c.numbers) << c.type;
    }
}

TEST_F(WorkTest, DescribesContentsAndFillsEmptySlots) {
    // Filling slot 1 leaves slot 0 of the same table empty for the default-value checks below.
    add(ContType_Arpeggio, 1, "Up Down");
    _ContentInfo info;
    EXPECT_EQ(work->getContentInformation(ContType_Arpeggio, 1, info), ContSrvResult_Success);
    EXPECT_EQ(info.contentName, "Up Down");
    EXPECT_EQ(work->getContentInformation(ContType_Voice, 0x3F0001, info), ContSrvResult_Success);
    EXPECT_EQ(info.contentName, "Preset B");
    EXPECT_EQ(info.dataFileName, "pb.vce");

    // An empty slot gets its default name, number and file name.
    _ContentInfo empty{77, "old", "old.arp", 1, {"x"}};
    // The result is NoContent although the info is filled in: callers can show the defaults and
    // still tell that the slot is empty.
    EXPECT_EQ(work->getContentInformation(ContType_Arpeggio, 0, empty), ContSrvResult_NoContent);
    EXPECT_EQ(empty.contentNumber, 0u);
    // The expected name and file name are asked from the client, so the test does not depend on
    // how they are worded.
    EXPECT_EQ(empty.contentName, work->getEmptyContnetName(ContType_Arpeggio, 0));
    std::string arpeggioFile;
    work->createDataFilename(ContType_Arpeggio, 0, arpeggioFile);
    EXPECT_EQ(empty.dataFileName, arpeggioFile);
    EXPECT_EQ(empty.favoriteFlag, 0u);
    EXPECT_TRUE(empty.relatedFiles.empty());
    // An unknown voice gets number, name and file name.
    _ContentInfo voice;
    EXPECT_EQ(work->getContentInformation(ContType_Voice, 0x3F8085, voice),
              ContSrvResult_NoContent);
    EXPECT_EQ(voice.contentNumber, 0x3F8085u);
    std::string file;
    work->createDataFilename(ContType_Voice, 0x3F8085, file);
    EXPECT_EQ(voice.dataFileName, file);
    // The preset arpeggios have records 0 and 1 only. A preset number without a record is a bad
    // argument, not an empty slot with defaults.
    EXPECT_EQ(work->getContentInformation(ContType_PresetArpeggio, 9, voice),
              ContSrvResult_BadArgument);

    std::string name;
    EXPECT_EQ(work->getContentName(ContType_PresetSong, 0, name), ContSrvResult_Success);
    EXPECT_EQ(name, "Demo Song");
    // The dummy waveform has a name although the listing leaves it out.
    EXPECT_EQ(work->getContentName(ContType_Waveform, 0, name), ContSrvResult_Success);
    // Slot 2 exists but is empty, whereas 7 is outside the table, hence the two different results.
    // An unknown voice number counts as missing content, like the empty slot.
    EXPECT_EQ(work->getContentName(ContType_Waveform, 2, name), ContSrvResult_NoContent);
    EXPECT_EQ(work->getContentName(ContType_Waveform, 7, name), ContSrvResult_BadArgument);
    EXPECT_EQ(work->getContentName(ContType_Voice, 0x3F80A0, name), ContSrvResult_NoContent);

    // Mixing voice names of a multi template's parts.
    add(ContType_MultiTemplate, 0, "Multi");
    // A mixing voice is an ordinary voice whose number is computed from the owner's type, its
    // number and the part. Adding a voice under that number is what gives part 3 a name.
    const unsigned int part3 = work->getMixingVoiceNumber(ContType_MultiTemplate, 0, 3);
    add(ContType_Voice, part3, "Part Three");
    EXPECT_EQ(work->getMixingVoiceName(ContType_MultiTemplate, 0, 3, name), ContSrvResult_Success);
    EXPECT_EQ(name, "Part Three");
    EXPECT_EQ(work->getMixingVoiceName(ContType_MultiTemplate, 0, 4, name),
              ContSrvResult_NoContent);
    // Masters and preset songs are refused as owners of mixing voices, whether or not the part
    // would have a name.
    EXPECT_EQ(work->getMixingVoiceName(ContType_Master, 0, 4, name), ContSrvResult_BadArgument);
    EXPECT_EQ(work->getMixingVoiceName(ContType_PresetSong, 0, 4, name), ContSrvResult_BadArgument);
}

TEST_F(WorkTest, DataFilePathsLeadToTheWorkOrPresetArea) {
    const std::string current = userRoot + "/contents/current/";
    // A marker text that shows whether a failing call touched the output.
    std::string path = "unchanged";
    struct Case {
        _ContType type;
        unsigned int number;
        unsigned int result;
        std::string path;
    };
    // The work-area file names come from the client itself, so the rows test the folder and the
    // choice of area, not the naming scheme.
    std::string voiceFile;
    work->createDataFilename(ContType_Voice, 0x3F8085, voiceFile);
    std::string dummyFile;
    work->createDataFilename(ContType_Waveform, 0, dummyFile);
    const std::string songs = work->getSubDirectoryName(ContType_PresetSongMulti);
    // Voice 0x3F8085 was never added here and still gets a path: in the work area the number alone
    // decides it. A void number or a preset number without a record leaves the text untouched.
    const Case cases[] = {
        {ContType_Voice, 0x3F0000, 1, "/work-presets/contents/voice/pa.vce"},
        {ContType_PresetSongMulti, 0, 1, "/work-presets/contents/" + songs + "demo.smt"},
        // A preset song multi whose record has no song name keeps the text and fails.
        {ContType_PresetSongMulti, 1, 15, "/work-presets/contents/" + songs + "odd.ptn"},
        {ContType_Voice, 0x3F8085, 1, current + "voice/" + voiceFile},
        {ContType_Waveform, 0, 1, current + "waveform/" + dummyFile},
        {ContType_Voice, ContentNumber_Void, 15, "unchanged"},
        {ContType_PresetSong, 9, 15, "unchanged"},
    };
    for (const Case& c : cases) {
        // Reset for each row, or the path of the row before could pass for an untouched output.
        path = "unchanged";
        EXPECT_EQ(work->getDataFilePath(c.type, c.number, path), c.result) << c.path;
        EXPECT_EQ(path, c.path);
    }
}

TEST_F(WorkTest, OpensDataFilesByArea) {
    const std::string current = userRoot + "/contents/current/";
    const char drum[] = "drum";
    // Puts four bytes into the file store under the preset area, where the drum voice fallback
    // will look for them.
    File::setFile("/work-presets/contents/voice/drum.vce", drum, 4);
    // A bank drum voice without a file reads as the preset initial drum voice.
    std::unique_ptr<DataFile> file(
        work->openDataFile((current + "voice/3F2805-Voice.vce").c_str(), OpenMode_Read));
    ASSERT_NE(file, nullptr);
    // The name shows which file was really opened: the preset one, not the path that was asked
    // for.
    EXPECT_EQ(file->getName(), "/work-presets/contents/voice/drum.vce");
    // release() gives the file up to closeDataFile, so the unique_ptr must not delete it as well.
    EXPECT_EQ(work->closeDataFile(file.release(), ContType_Void), ContSrvResult_Success);
    // Each name misses one condition of the fallback: too few digits, no dash after the number, or
    // a number that is not a bank drum voice.
    for (const char* name : {"3F28-Voice.vce", "3F2805xVoice.vce", "3F9000-Voice.vce"}) {
        EXPECT_EQ(work->openDataFile((current + "voice/" + name).c_str(), OpenMode_Read), nullptr)
            << name;
    }
    // Preset files are read-only; other missing files are not created for reading.
    EXPECT_EQ(work->openDataFile("/work-presets/contents/voice/drum.vce", OpenMode_Write), nullptr);
    // A path outside both the work and the preset area cannot be opened.
    EXPECT_EQ(work->openDataFile("/elsewhere/x", OpenMode_Read), nullptr);
    // Opening for writing creates the missing file, and it is still in the store after the close.
    file.reset(work->openDataFile((current + "arpeggio/new.arp").c_str(), OpenMode_Write));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(work->closeDataFile(file.release(), ContType_Arpeggio), ContSrvResult_Success);
    EXPECT_TRUE(File::exists((current + "arpeggio/new.arp").c_str()));
    EXPECT_EQ(work->closeDataFile(nullptr, ContType_Arpeggio), ContSrvResult_BadArgument);
}

TEST_F(WorkTest, ClosingAFileOverItsAreaRemovesIt) {
    const std::string current = userRoot + "/contents/current/";
    // Patterns and songs share 1024 KiB, measured in the work area on disk.
    auto diskFile = [&](const std::string& name, std::size_t kib) {
        std::filesystem::create_directories(std::filesystem::path(current + name).parent_path());
        std::ofstream(current + name) << std::string(kib * 1024, 'x');
    };
    diskFile("song/big.sng", 600);
    diskFile("pattern/p.ptn", 300);
    const std::string pattern = current + "pattern/p.ptn";
    // Writes three bytes through the client's file store; the sizes that count towards the limit
    // are those set up by diskFile.
    auto writePattern = [&] {
        std::unique_ptr<DataFile> file(work->openDataFile(pattern.c_str(), OpenMode_Write));
        EXPECT_NE(file, nullptr);
        file->fwrite("ptn", 3);
        return file.release();
    };
    // 600 KiB of songs and 300 KiB of patterns make 900, which is below 1024.
    EXPECT_EQ(work->closeDataFile(writePattern(), ContType_Pattern), ContSrvResult_Success);
    EXPECT_TRUE(File::exists(pattern.c_str()));
    // The pattern's multi is counted in both areas and subtracted once.
    diskFile("pattern/p.pmt", 100);
    // With the multi the total is 600 + 300 + 100 = 1000 KiB. Counting the 100 twice would give
    // 1100 and wrongly fail this close.
    EXPECT_EQ(work->closeDataFile(writePattern(), ContType_Pattern), ContSrvResult_Success);
    diskFile("song/more.sng", 200);
    // Another 200 KiB of songs brings the total to 1200. The close then reports the full memory
    // and also removes the file it was given.
    EXPECT_EQ(work->closeDataFile(writePattern(), ContType_Pattern),
              ContSrvResult_SequenceMemoryFull);
    EXPECT_FALSE(File::exists(pattern.c_str()));
    // The unchecked type keeps whatever was written.
    EXPECT_EQ(work->closeDataFile(writePattern(), ContType_Void), ContSrvResult_Success);
    EXPECT_TRUE(File::exists(pattern.c_str()));
}

TEST_F(WorkTest, ARemovalIsVoidExactlyWhereTheServersRemovalWouldChangeNothing) {
    add(ContType_MultiTemplate, 3, "Lead");
    add(ContType_Voice, 0x3F0806, "Pad");
    // The flag is set by part id, which add returns. The voice has its initial name, so the
    // favourite flag is the only thing that sets it apart from an untouched slot.
    server->Interface::setContentFavoriteFlag(
        ContType_Voice,
        add(ContType_Voice, 0x3F0807, work->getEmptyContnetName(ContType_Voice, 0x3F0807)), 1);
    // The initial name does not make this removal void: a mixing voice disappears from the list
    // when removed, while a bank voice stays as a slot.
    add(ContType_Voice, 0x3F8083, work->getEmptyContnetName(ContType_Voice, 0x3F8083));
    // A bank voice as the slot starts, but with its data file stored.
    std::string stored;
    // The path is available although no file exists yet; the next line stores one there.
    ASSERT_EQ(work->getDataFilePath(ContType_Voice, 0x3F0805, stored), ContSrvResult_Success);
    ASSERT_TRUE(File::setFile(stored.c_str(), "voice", 5));

    struct Case {
        const char* what;
        _ContType type;
        unsigned int number;
        bool isVoid;
    };
    const Case cases[] = {
        {"empty slot", ContType_MultiTemplate, 4, true},
        {"slot in use", ContType_MultiTemplate, 3, false},
        {"bank voice as it starts", ContType_Voice, 0x3F0808, true},
        {"bank voice with its file", ContType_Voice, 0x3F0805, false},
        {"renamed bank voice", ContType_Voice, 0x3F0806, false},
        {"favourite bank voice", ContType_Voice, 0x3F0807, false},
        {"mixing voice under the initial name", ContType_Voice, 0x3F8083, false},
        {"voice that is not there", ContType_Voice, 0x3F8085, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list alone would not show a data file being deleted, so the snapshot also records
        // whether the stored file exists.
        const auto snapshot = [&] {
            std::vector<_ContentInfo> list;
            work->getContentInfoList(c.type, list);
            return std::pair{list, File::exists(stored.c_str())};
        };
        // The prediction is taken before the removal, since afterwards the slot would already be
        // in its initial state.
        EXPECT_EQ(work->isRemovalVoid(c.type, c.number), c.isVoid);
        const auto before = snapshot();
        // The server reports success even where nothing changes, so its result cannot tell a void
        // removal from a real one. The comparison of the snapshots does that.
        ASSERT_EQ(server->removeContent(c.type, c.number), ContSrvResult_Success);
        EXPECT_EQ(snapshot() == before, c.isVoid);
    }
}

TEST_F(WorkTest, RenamesAndFlagsContentsInTheModel) {
    // An unknown voice is created and then resolves through the voice map.
    EXPECT_EQ(work->setContentName(ContType_Voice, 0x3F8086, "Fresh", false),
              ContSrvResult_Success);
    // A variable is needed because getContentId takes the number by reference.
    unsigned int number = 0x3F8086;
    const unsigned int id = work->getContentId(ContType_Voice, number, nullptr);
    ASSERT_NE(id, ModelSrv_vst_rack_qx::ModelPartId_Void);
    std::string name;
    EXPECT_EQ(work->getContentName(ContType_Voice, 0x3F8086, name), ContSrvResult_Success);
    EXPECT_EQ(name, "Fresh");
    // An empty arpeggio slot is filled; with overwrite the server rewrites the table.
    EXPECT_EQ(work->setContentName(ContType_Arpeggio, 1, "Arp", true), ContSrvResult_Success);
    // Exactly one request is recorded, so the earlier rename without overwrite sent none.
    EXPECT_EQ(types(), std::vector<unsigned int>{EvtTyp_OverwriteConfig});
    EXPECT_EQ(work->getContentName(ContType_Arpeggio, 1, name), ContSrvResult_Success);
    EXPECT_EQ(name, "Arp");
    // Preset names are fixed: both the arpeggio and the voice refuse, even without overwrite.
    EXPECT_EQ(work->setContentName(ContType_PresetArpeggio, 1, "No", false),
              ContSrvResult_BadArgument);
    EXPECT_EQ(work->setContentName(ContType_Voice, 0x3F0000, "No", false),
              ContSrvResult_BadArgument);

    // A preset voice's flag is written into its record; overwrite asks for the favourite file
    // and returns that send's result.
    server->requests.clear();
    EXPECT_EQ(work->setContentFavoriteFlag(ContType_Voice, 0x3F0000, true), 1u);
    EXPECT_EQ(types(), std::vector<unsigned int>{EvtTyp_OverwriteFavoriteFile});
    // The favourite file is requested without waiting for an answer.
    EXPECT_FALSE(server->requests[0].waited);
    _ContentInfo info;
    work->getContentInformation(ContType_Voice, 0x3F0000, info);
    EXPECT_EQ(info.favoriteFlag, 1u);
    EXPECT_EQ(work->clearContentFavoriteFlag(ContType_Voice, 0x3F0000, false),
              ContSrvResult_Success);
    work->getContentInformation(ContType_Voice, 0x3F0000, info);
    EXPECT_EQ(info.favoriteFlag, 0u);
    // Among the presets the voice accepts a flag, but the arpeggio does not.
    EXPECT_EQ(work->setContentFavoriteFlag(ContType_PresetArpeggio, 1, false), 15u);
    EXPECT_EQ(work->setContentFavoriteFlag(ContType_Arpeggio, 1, false), 1u);
    work->getContentInformation(ContType_Arpeggio, 1, info);
    EXPECT_EQ(info.favoriteFlag, 1u);

    // Related waveform files of a voice, skipping numbers that do not resolve.
    add(ContType_Waveform, 1, "W1");
    // Number 7 is outside the waveform table and the void number names nothing, so waveform 1
    // alone contributes a file. The unresolved numbers do not make the call fail.
    std::vector<unsigned int> waveforms{1, 7, ContentNumber_Void};
    EXPECT_EQ(work->setRelatedWaveformFiles(0x3F8086, waveforms, false), ContSrvResult_Success);
    work->getContentInformation(ContType_Voice, 0x3F8086, info);
    std::string waveformFile;
    work->createDataFilename(ContType_Waveform, 1, waveformFile);
    EXPECT_EQ(info.relatedFiles, std::vector<std::string>{waveformFile});
    // A preset voice's related files cannot be changed, although its favourite flag can.
    EXPECT_EQ(work->setRelatedWaveformFiles(0x3F0000, waveforms, false), ContSrvResult_BadArgument);
}

// Everything up to the last colon is dropped, so "a:b:c" keeps only c. Each category is then
// written as main * 16 + sub: 2 and 3 give 35, 4 and 2 give 66. A main of 0xFFFFFFFF leaves its
// category out, and a sub of 0xFFFFFFFF counts as 0, so 1 gives 16. In the last row 0x10000000 *
// 16 wraps to 0 and adding 1 leaves 1.
TEST_F(WorkTest, ReplacesTheCategoryPrefix) {
    struct Case {
        std::string name;
        unsigned int main1, sub1, main2, sub2;
        std::string expected;
    };
    const Case cases[] = {
        {"17:Piano", 2, 3, 0xFFFFFFFF, 0, "35:Piano"},
        {"Strings", 1, 0xFFFFFFFF, 4, 2, "16:66:Strings"},
        {"a:b:c", 0, 0, 0xFFFFFFFF, 0, "0:c"},
        // 32-bit arithmetic, printed unsigned.
        {"x", 0x10000000, 1, 0xFFFFFFFF, 0, "1:x"},
    };
    for (const Case& c : cases) {
        // The string is edited in place, so the row's own name is copied first.
        std::string name = c.name;
        EXPECT_EQ(work->addCategoryString(name, c.main1, c.sub1, c.main2, c.sub2),
                  ContSrvResult_Success);
        EXPECT_EQ(name, c.expected);
    }
}

TEST_F(WorkTest, BackupsLiveInTheWorkAreasBackupFolder) {
    std::string backup;
    // A relative path is refused with the directory code, while a null path is a bad argument.
    EXPECT_EQ(work->getBackupFileNames("relative/x.vce", backup), ContSrvResult_IsDirectory);
    EXPECT_EQ(work->getBackupFileNames(nullptr, backup), ContSrvResult_BadArgument);
    // A path naming a folder would make the backup folder itself the target.
    EXPECT_EQ(work->getBackupFileNames("/a/b/..", backup), ContSrvResult_BadArgument);
    ASSERT_EQ(work->getBackupFileNames("/a/b/x.vce", backup), ContSrvResult_Success);
    // Only the file name is taken over; the folder /a/b leaves no trace in the backup path.
    EXPECT_EQ(backup, userRoot + "/contents/current/backup/x.vce");

    const std::string original = userRoot + "/x.vce";
    // A file that cannot be opened reads as an empty string, which would not match the expected
    // text.
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::ofstream(original) << "v1";
    // Without the backup folder on disk the rename fails with its mapped code.
    EXPECT_EQ(work->createBackupDataFile(original.c_str()), ContSrvResult_NoSuchFile);
    // errno is 0 again after the failed rename, so the reason is found in the return value alone.
    EXPECT_EQ(errno, 0);
    std::filesystem::create_directories(userRoot + "/contents/current/backup");
    EXPECT_EQ(work->createBackupDataFile(original.c_str()), ContSrvResult_Success);
    // The backup is a move, not a copy: the original is gone until it is written again or
    // restored.
    EXPECT_FALSE(std::filesystem::exists(original));
    std::ofstream(original) << "v2";
    // Restoring replaces the newer "v2" with the saved "v1" and uses up the backup, which is why
    // the next restore finds none.
    EXPECT_EQ(work->restoreBackupDataFile(original.c_str()), ContSrvResult_Success);
    EXPECT_EQ(read(original), "v1");
    // Nothing to back up is no failure; without a backup, restoring removes the file.
    EXPECT_EQ(work->createBackupDataFile((userRoot + "/none.vce").c_str()), ContSrvResult_Success);
    EXPECT_EQ(work->restoreBackupDataFile(original.c_str()), ContSrvResult_Success);
    EXPECT_FALSE(std::filesystem::exists(original));
    // The earlier restore consumed the backup, so there is nothing left to remove.
    EXPECT_EQ(work->removeBackupDataFile(original.c_str()), ContSrvResult_NoSuchFile);
}

TEST_F(WorkTest, WaveformFilesAndVoiceSums) {
    // The search gives 1 and not 0 because slot 0 belongs to the dummy waveform. Once slot 1 is
    // taken it moves on to 2.
    EXPECT_EQ(work->getUnusedWaveformNumber(), 1u);
    add(ContType_Waveform, 1, "Wave");
    EXPECT_EQ(work->getUnusedWaveformNumber(), 2u);
    // Neither a number outside the table nor the void number leads to a file.
    EXPECT_EQ(work->openWaveformFile(7, OpenMode_Write), nullptr);
    EXPECT_EQ(work->openWaveformFile(ContentNumber_Void, OpenMode_Write), nullptr);
    std::unique_ptr<WaveformFile> dummy(work->openWaveformFile(0, OpenMode_Write));
    ASSERT_NE(dummy, nullptr);
    std::string dummyFile;
    work->createDataFilename(ContType_Waveform, 0, dummyFile);
    EXPECT_EQ(dummy->getName(), work->getWorkDirectoryPath() + "waveform/" + dummyFile);
    EXPECT_EQ(work->closeWaveformFile(dummy.release()), ContSrvResult_Success);
    EXPECT_EQ(work->closeWaveformFile(nullptr), ContSrvResult_BadArgument);

    // Waveforms have 5120 KiB on disk; a file closed over it leaves the store.
    const std::string folder = work->getWorkDirectoryPath() + "waveform/";
    std::filesystem::create_directories(folder);
    // At 5121 KiB this file alone is one over the limit, so the close below fails whatever the new
    // waveform holds.
    std::ofstream(folder + "big.wfm") << std::string(5121 * 1024, 'w');
    std::unique_ptr<WaveformFile> file(work->openWaveformFile(1, OpenMode_Write));
    ASSERT_NE(file, nullptr);
    // Copied now because the file object is given up in the close, before the name is needed
    // again.
    const std::string name = file->getName();
    EXPECT_TRUE(File::exists(name.c_str()));
    EXPECT_EQ(work->closeWaveformFile(file.release()), ContSrvResult_WaveformMemoryFull);
    EXPECT_FALSE(File::exists(name.c_str()));

    add(ContType_MultiTemplate, 0, "Multi");
    // Two parts of the same multi, deliberately not adjacent, so the sum has to look at the parts
    // one by one.
    add(ContType_Voice, work->getMixingVoiceNumber(ContType_MultiTemplate, 0, 1), "m1");
    add(ContType_Voice, work->getMixingVoiceNumber(ContType_MultiTemplate, 0, 5), "m5");
    unsigned int sum = 0;
    unsigned int capacity = 0;
    EXPECT_EQ(work->getMixingVoiceSum(ContType_MultiTemplate, 0, sum, capacity), 1u);
    EXPECT_EQ(sum, 2u);
    EXPECT_EQ(capacity, 16u);
    // Asking for all slots raises the capacity from 16 to 256, but the sum stays 2 because slot 0
    // owns both voices.
    EXPECT_EQ(work->getMixingVoiceSum(ContType_MultiTemplate, ContentNumber_All, sum, capacity),
              1u);
    EXPECT_EQ(sum, 2u);
    EXPECT_EQ(capacity, 256u);
    // Song 0 has no sample voices here, so the sum is 0, while the capacity is still reported.
    EXPECT_EQ(work->getSampleVoiceSum(ContType_Song, 0, sum, capacity), 1u);
    EXPECT_EQ(sum, 0u);
    EXPECT_EQ(capacity, 128u);
}

} // namespace
