/*
 * Exercises the undo cycle for songs and patterns: move a content into its undo directory, replace
 * it, then bring it back or discard it. A move takes the data file, its companions and the voices
 * in the content's number range, and records their entries in a .config table beside the files.
 * Restoring first clears what took the place of the content, then returns files and entries to the
 * work area. The tests compare files, model, tables and notices after each step.
 */
#include "contsrv/tests/support/ServerWorkAreaFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ContSrvTest {
namespace {

using ContentUndoTest = ServerWorkAreaFixture;

constexpr std::uint32_t Song2Voices = 0x3F8000u + 2 * 256;

// Reads a whole file, with the buffer sized from the file first, so the comparison catches surplus
// bytes as well as missing ones.
std::string bytesOf(std::string const& path) {
    File file(path.c_str(), OpenMode_Read);
    std::string bytes(file.getSize(), '\0');
    file.fread(bytes.data(), bytes.size(), ContSrvResult_BadFormat);
    return bytes;
}

// Sets up song 2 with a companion file and two voices, 0x3F8201 and 0x3F8281. A third voice,
// 0x3F8301, belongs to song 3 and shows whether the range is exceeded.
class SongUndoTest : public ContentUndoTest {
protected:
    void SetUp() override {
        ContentUndoTest::SetUp();
        addContent(ContType_Song, 2, "Verse", "song");
        putFile("song/002-Song.smt", "song multi");
        addContent(ContType_Voice, Song2Voices + 1, "Sample", "sample voice");
        addContent(ContType_Voice, Song2Voices + 0x81, "Mixing", "mixing voice");
        addContent(ContType_Voice, Song2Voices + 256 + 1, "Song 3's", "other");
        // Drops the events caused by the setup, so the tests count notices from their own
        // requests.
        client->clear();
    }
};

TEST_F(SongUndoTest, MovingASongKeepsItAndItsVoicesInTheUndoDirectories) {
    EXPECT_EQ(request(EvtTyp_MoveContentToUndo, ContType_Song, 2u), ContSrvResult_Success);

    const auto voices = tableOf("voice/undo/.config");
    // Two records, not three: the voice of song 3 stays where it is. They appear in number order,
    // Sample before Mixing.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].contentName, "Sample");
    EXPECT_EQ(voices[1].contentName, "Mixing");
    EXPECT_TRUE(hasFile("voice/undo/" + voices[0].dataFileName));
    EXPECT_FALSE(hasFile("voice/" + voices[0].dataFileName));
    const auto songs = tableOf("song/undo/.config");
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0].contentName, "Verse");
    for (char const* name : {"002-Song.sng", "002-Song.smt"}) {
        EXPECT_TRUE(hasFile(std::string("song/undo/") + name)) << name;
        EXPECT_FALSE(hasFile(std::string("song/") + name)) << name;
    }
    _ContentInfo slot;
    EXPECT_EQ(server->getContentInformation(ContType_Song, 2, slot, false),
              ContSrvResult_NoContent);
    EXPECT_EQ(server->getContentId(ContType_Voice, Song2Voices + 1), 0xFFFFFFFFu);
    EXPECT_NE(server->getContentId(ContType_Voice, Song2Voices + 256 + 1), 0xFFFFFFFFu);
    // Voices are announced before the song they belong to, and the comparison fixes that order.
    EXPECT_EQ(client->valuesOf(EvtTyp_UpdateContents),
              (std::vector<std::uint32_t>{ContType_Voice, ContType_Song}));
    EXPECT_TRUE(tableOf("song.cfg").empty());
}

TEST_F(SongUndoTest, UndoBringsBackWhatWasReplaced) {
    ASSERT_EQ(request(EvtTyp_MoveContentToUndo, ContType_Song, 2u), ContSrvResult_Success);
    // The client stores a new song 2 with voices of its own.
    addContent(ContType_Song, 2, "Chorus", "new song");
    addContent(ContType_Voice, Song2Voices + 1, "New sample", "new voice");
    addContent(ContType_Voice, Song2Voices + 7, "Extra", "extra voice");
    client->clear();

    EXPECT_EQ(request(EvtTyp_ExecuteUndoContent, ContType_Song, 2u), ContSrvResult_Success);

    EXPECT_EQ(nameOf(ContType_Song, 2), "Verse");
    // This was the content given in SetUp; the replacement wrote other bytes to the same slot.
    EXPECT_EQ(bytesOf(work + "song/002-Song.sng"), "song");
    EXPECT_EQ(bytesOf(work + "song/002-Song.smt"), "song multi");
    EXPECT_EQ(nameOf(ContType_Voice, Song2Voices + 1), "Sample");
    EXPECT_EQ(nameOf(ContType_Voice, Song2Voices + 0x81), "Mixing");
    EXPECT_EQ(server->getContentId(ContType_Voice, Song2Voices + 7), 0xFFFFFFFFu);
    // The file name is asked from the server through the restored voice's id, which also proves
    // that the entry points at the old data.
    std::string voiceFile;
    server->getFilename(ContType_Voice, server->getContentId(ContType_Voice, Song2Voices + 1),
                        voiceFile);
    EXPECT_EQ(bytesOf(work + "voice/" + voiceFile), "sample voice");
    // Nothing is left to undo, and the tables list what came back.
    EXPECT_FALSE(File::remove((work + "song/undo/*").c_str()));
    EXPECT_FALSE(File::remove((work + "voice/undo/*").c_str()));
    ASSERT_EQ(tableOf("song.cfg").size(), 1u);
    EXPECT_EQ(tableOf("song.cfg")[0].contentName, "Verse");
    const auto updates = client->valuesOf(EvtTyp_UpdateContents);
    // Voice notices may come more than once here, so their presence is enough; the song notice has
    // to be the last.
    EXPECT_NE(std::find(updates.begin(), updates.end(), ContType_Voice), updates.end());
    EXPECT_EQ(updates.back(), ContType_Song);
}

TEST_F(SongUndoTest, DestroyingForgetsTheSongAndItsVoicesWithoutAnswer) {
    ASSERT_EQ(request(EvtTyp_MoveContentToUndo, ContType_Song, 2u), ContSrvResult_Success);
    // No result code comes back for this event, and request then yields 0xFFFFFFFF. The effect has
    // to be checked on the directories instead.
    EXPECT_EQ(request(EvtTyp_DestroyUndoContent, ContType_Song), 0xFFFFFFFFu);
    EXPECT_FALSE(File::remove((work + "song/undo/*").c_str()));
    EXPECT_FALSE(File::remove((work + "voice/undo/*").c_str()));
    // With nothing kept, an undo has nothing to restore.
    EXPECT_EQ(request(EvtTyp_ExecuteUndoContent, ContType_Song, 2u), ContSrvResult_NoSuchFile);
}

TEST_F(ContentUndoTest, OnlyPatternsAndSongsHaveUndo) {
    addContent(ContType_MultiTemplate, 1, "Multi", "mlt");
    EXPECT_EQ(request(EvtTyp_MoveContentToUndo, ContType_MultiTemplate, 1u),
              ContSrvResult_BadArgument);
    EXPECT_EQ(request(EvtTyp_ExecuteUndoContent, ContType_MultiTemplate, 1u),
              ContSrvResult_BadArgument);
    EXPECT_EQ(nameOf(ContType_MultiTemplate, 1), "Multi");
    // A pattern that was never moved has nothing to restore; one that does not exist cannot
    // be moved.
    EXPECT_EQ(request(EvtTyp_ExecuteUndoContent, ContType_Pattern, 5u), ContSrvResult_NoSuchFile);
    EXPECT_EQ(request(EvtTyp_MoveContentToUndo, ContType_Pattern, 100u), ContSrvResult_BadArgument);
}

TEST_F(ContentUndoTest, EveryPatternCanBeMovedAndRestored) {
    addContent(ContType_Pattern, 1, "One", "one");
    addContent(ContType_Pattern, 2, "Two", "two");
    putFile("pattern/001-Pattern.pch", "chain");
    // Stores the pattern table before the move, as addContent alone is not relied on to do so.
    writeTable(ContType_Pattern);
    EXPECT_EQ(request(EvtTyp_MoveContentToUndo, ContType_Pattern, ContentNumber_All),
              ContSrvResult_Success);
    EXPECT_EQ(tableOf("pattern/undo/.config").size(), 2u);
    EXPECT_TRUE(hasFile("pattern/undo/001-Pattern.pch"));
    // Slot 3 was never used, so comparing with it checks for an empty slot without fixing the name
    // such a slot has.
    EXPECT_EQ(nameOf(ContType_Pattern, 1), nameOf(ContType_Pattern, 3));

    // Pattern 1 is replaced and pattern 2 stays empty, so the restore has to handle both
    // situations. The stray file has no entry in the model, and it must go too when the whole type
    // is restored.
    addContent(ContType_Pattern, 1, "Replacement", "new");
    putFile("pattern/005-Pattern.ptn", "stray");
    EXPECT_EQ(request(EvtTyp_ExecuteUndoContent, ContType_Pattern, ContentNumber_All),
              ContSrvResult_Success);
    EXPECT_EQ(nameOf(ContType_Pattern, 1), "One");
    EXPECT_EQ(nameOf(ContType_Pattern, 2), "Two");
    EXPECT_EQ(bytesOf(work + "pattern/001-Pattern.ptn"), "one");
    EXPECT_EQ(bytesOf(work + "pattern/001-Pattern.pch"), "chain");
    EXPECT_FALSE(hasFile("pattern/005-Pattern.ptn"));
    EXPECT_EQ(tableOf("pattern.cfg").size(), 2u);
}

// Uses standard streams and paths in place of the File helpers, to show that the move also works
// on files of the real file system.
TEST_F(ContentUndoTest, FilesOnDiskMoveThereAndBack) {
    addContent(ContType_Song, 2, "Disk");
    const std::filesystem::path song = work + "song";
    std::filesystem::create_directories(song);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // move starts.
    std::ofstream(song / "002-Song.sng") << "on disk";

    ASSERT_EQ(request(EvtTyp_MoveContentToUndo, ContType_Song, 2u), ContSrvResult_Success);
    EXPECT_TRUE(std::filesystem::exists(song / "undo" / "002-Song.sng"));
    EXPECT_FALSE(std::filesystem::exists(song / "002-Song.sng"));

    EXPECT_EQ(request(EvtTyp_ExecuteUndoContent, ContType_Song, 2u), ContSrvResult_Success);
    std::ifstream back(song / "002-Song.sng");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), "on disk");
    EXPECT_EQ(nameOf(ContType_Song, 2), "Disk");
}

} // namespace
} // namespace ContSrvTest
