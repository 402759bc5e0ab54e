/*
 * Builds small file trees in a temporary folder and checks the sizes that the server reports for
 * them in KiB. A file's length is first raised to whole 512-byte blocks, and the result is then
 * rounded up to KiB; the folder and content totals follow the same rule. Every test gets its own
 * folder and server, so a flag set in one cannot reach another.
 */
#include "contsrv/content/Interface.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace ContSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPortManager;
namespace fs = std::filesystem;

namespace {

class InterfaceSizesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/contsrv-sizes-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    void file(const std::string& name, std::size_t bytes) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << std::string(bytes, 'x');
    }
    std::string path(const std::string& name) const { return (root / name).string(); }

    fs::path root;
    // Has to stay above the server, which is constructed with its address.
    EventPortManager manager;
    Interface server{&manager, 1, 0, 0, 1, 0, 1, 1, "/nowhere", true};
};

TEST_F(InterfaceSizesTest, FilesCountInWholeBlocksAndKibRoundedUp) {
    file("empty", 0);
    file("one", 1);
    file("two", 1025);
    fs::create_directory(root / "dir");
    EXPECT_EQ(server.getFileSize(path("empty").c_str()), 0u);
    EXPECT_EQ(server.getFileSize(path("one").c_str()), 1u);
    EXPECT_EQ(server.getFileSize(path("two").c_str()), 2u);
    EXPECT_EQ(server.getFileSize(path("dir").c_str()), 0u);
    EXPECT_EQ(server.getFileSize(path("missing").c_str()), 0u);
    EXPECT_EQ(errno, 0);
    struct stat info {};
    // 513 bytes need two 512-byte blocks, hence 1024. With the flag set the allocated blocks count
    // instead: 8 * 512 = 4096.
    info.st_size = 513;
    info.st_blocks = 8;
    EXPECT_EQ(server.getAlignmentFileSize(info), 1024u);
    server.setBlockCountFlag(true);
    EXPECT_EQ(server.getAlignmentFileSize(info), 4096u);
}

TEST_F(InterfaceSizesTest, DirectoriesAreSummedRecursivelyWithoutFollowingLinks) {
    file("area/voice/a.vce", 100);
    file("area/voice/b.vce", 600);
    file("area/voice/deep/c.vce", 2000);
    file("area/voice.cfg", 10);
    fs::create_directory_symlink(root / "area", root / "area/voice/loop");
    // 512 + 1024 bytes at the top, plus the subfolder's own 2 KiB.
    EXPECT_EQ(server.getContentsFileSize(path("area/voice").c_str()), 4u);
    EXPECT_EQ(server.getContentsFileSize(path("area/voice.cfg").c_str()), 0u);
    EXPECT_EQ(server.getContentsFileSize(path("none").c_str()), 0u);
    std::string directory = path("area");
    // voice.cfg takes one block and so 1 KiB, which is added to the 4 KiB of the voice folder.
    EXPECT_EQ(server.getContentsSize(ContType_Voice, directory), 1u + 4u);
    EXPECT_EQ(errno, 0);
}

TEST_F(InterfaceSizesTest, PatternsAndSongsCountTheirCompanionFiles) {
    file("pattern/001-Pattern.ptn", 1);
    file("pattern/001-Pattern.pch", 1500);
    file("pattern/001-Pattern.pmt", 1);
    file("song/002-Song.sng", 1);
    std::string pattern = path("pattern/001-Pattern.ptn");
    EXPECT_EQ(server.getContentSize(ContType_Pattern, pattern), 1u + 2u + 1u);
    // The call works on the caller's string and leaves the last companion's name in it, even for
    // the song below, whose .smt does not exist.
    EXPECT_EQ(pattern, path("pattern/001-Pattern.pmt"));
    std::string song = path("song/002-Song.sng");
    EXPECT_EQ(server.getContentSize(ContType_Song, song), 1u);
    EXPECT_EQ(song, path("song/002-Song.smt"));
}

TEST_F(InterfaceSizesTest, FixedDataFileSizeTakesAFileWithTheExtension) {
    file("waveform/readme.txt", 5000);
    file("waveform/0001-Waveform.wfm", 3000);
    std::string directory = path("");
    // 3000 bytes fill six blocks, 3 KiB; counting readme.txt would give 5.
    EXPECT_EQ(server.getFixedDataFileSize(ContType_Waveform, directory), 3u);
    EXPECT_EQ(server.getFixedDataFileSize(ContType_Arpeggio, directory), 0u);
    EXPECT_EQ(server.getFixedDataFileSize(ContType_System, directory), 0u);
}

} // namespace
