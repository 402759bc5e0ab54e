#include "contsrv/files/Utility.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/contsrv-utility-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    std::string path(const char* name) const { return (root / name).string(); }
    void writeFile(const char* name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    fs::path root;
};

TEST_F(UtilityTest, StatDropsOneTrailingSlash) {
    fs::create_directory(root / "dir");
    struct stat info {};
    EXPECT_EQ(Utility_vst_rack_qx::stat((path("dir") + "/").c_str(), &info),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Only the last slash goes: "plain//" is examined as "plain/", which is not a folder.
    writeFile("plain", "x");
    EXPECT_EQ(Utility_vst_rack_qx::stat((path("plain") + "/").c_str(), &info),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(Utility_vst_rack_qx::stat((path("plain") + "//").c_str(), &info),
              ContSrv_vst_rack_qx::ContSrvResult_NotDirectory);
    EXPECT_EQ(Utility_vst_rack_qx::stat("/", &info), ContSrv_vst_rack_qx::ContSrvResult_NoSuchFile);
    errno = 0;
    EXPECT_EQ(Utility_vst_rack_qx::stat(path("missing").c_str(), &info),
              ContSrv_vst_rack_qx::ContSrvResult_NoSuchFile);
    EXPECT_EQ(errno, 0);
}

TEST_F(UtilityTest, LstatDoesNotFollowTheLink) {
    writeFile("target", "abc");
    fs::create_symlink(root / "target", root / "link");
    struct stat info {};
    ASSERT_EQ(Utility_vst_rack_qx::lstat(path("link").c_str(), &info),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(Utility_vst_rack_qx::stat(path("link").c_str(), &info),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_size, 3);
}

TEST_F(UtilityTest, RemoveReportsWhyItFailed) {
    fs::create_directories(root / "full/inner");
    EXPECT_EQ(Utility_vst_rack_qx::remove(path("full").c_str()),
              ContSrv_vst_rack_qx::ContSrvResult_AlreadyExists);
    EXPECT_EQ(Utility_vst_rack_qx::remove(path("missing").c_str()),
              ContSrv_vst_rack_qx::ContSrvResult_NoSuchFile);
    EXPECT_EQ(errno, 0);
    EXPECT_EQ(Utility_vst_rack_qx::remove((path("full") + "/inner/").c_str()),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_FALSE(fs::exists(root / "full/inner"));
}

TEST_F(UtilityTest, CopyReproducesTheBytes) {
    std::string bytes;
    for (int i = 0; i < 10000; ++i) {
        bytes.push_back(static_cast<char>(i * 7));
    }
    writeFile("source", bytes);
    writeFile("empty", "");
    writeFile("copy", "old longer content that must be truncated away");
    ASSERT_EQ(Utility_vst_rack_qx::copy(path("source").c_str(), path("copy").c_str()),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    std::ifstream in(path("copy"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);

    ASSERT_EQ(Utility_vst_rack_qx::copy(path("empty").c_str(), path("copy2").c_str()),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(fs::file_size(root / "copy2"), 0u);
}

TEST_F(UtilityTest, CopyFailuresAreMappedAndCreateNothing) {
    EXPECT_EQ(Utility_vst_rack_qx::copy(path("missing").c_str(), path("dest").c_str()),
              ContSrv_vst_rack_qx::ContSrvResult_NoSuchFile);
    EXPECT_FALSE(fs::exists(root / "dest"));
    writeFile("source", "x");
    EXPECT_EQ(Utility_vst_rack_qx::copy(path("source").c_str(), path("no/dest").c_str()),
              ContSrv_vst_rack_qx::ContSrvResult_NoSuchFile);
    // A source that cannot be read (a directory) ends the copy instead of looping on it.
    fs::create_directory(root / "dir");
    EXPECT_NE(Utility_vst_rack_qx::copy(path("dir").c_str(), path("dest").c_str()),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    EXPECT_EQ(errno, 0);
}

TEST_F(UtilityTest, MkstempCreatesBesideThePath) {
    std::string name = path("file.dat");
    const int fd = Utility_vst_rack_qx::mkstemp(name);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(fs::path(name).parent_path(), root);
    EXPECT_EQ(fs::path(name).filename().string().size(), 6u);
    EXPECT_TRUE(fs::is_regular_file(name));
    EXPECT_EQ(fs::status(name).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    std::string missing = path("nowhere/file.dat");
    EXPECT_EQ(Utility_vst_rack_qx::mkstemp(missing), -1);
    EXPECT_EQ(missing, path("nowhere/file.dat"));
    EXPECT_EQ(errno, 0);
}

TEST_F(UtilityTest, MkstempWithoutFolderUsesTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    fs::current_path(root);
    std::string name = "file.dat";
    const int fd = Utility_vst_rack_qx::mkstemp(name);
    fs::current_path(previous);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(root / name));
}

} // namespace
