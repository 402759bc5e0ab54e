/*
 * Checks three ways the server empties a folder against a small tree built afresh for each test:
 * files with and without an extension at several depths, plus a link to a folder outside. The
 * value 1 is the answer of a wipe that worked, 55 that of a folder which does not exist. The file
 * outside must still be there at the end of each test, which shows that the link is not followed.
 */
#include "contsrv/tests/support/ServerWorkAreaFixture.h"

#include <fstream>

namespace ContSrvTest {
namespace {

namespace fs = std::filesystem;

class DirectoryWipeTest : public ServerWorkAreaFixture {
protected:
    void SetUp() override {
        ServerWorkAreaFixture::SetUp();
        folder = root + "/wipe/";
        outside = root + "/outside/";
        fs::create_directories(fs::path(folder) / "sub" / "deeper");
        fs::create_directories(outside);
        // The folders must exist by now, since a file stream does not create them; each temporary
        // stream closes, and so flushes, at the end of its statement.
        for (char const* name : {"a.ptn", "tmpA1b2C3", "sub/b.vce", "sub/tmpX", "sub/deeper/c"}) {
            std::ofstream(folder + name) << name;
        }
        std::ofstream(outside + "precious") << "keep";
        fs::create_directory_symlink(outside, folder + "link");
    }

    std::string folder;
    std::string outside;
};

TEST_F(DirectoryWipeTest, TemporaryFilesAreThoseWithoutExtension) {
    EXPECT_EQ(server->removeTemporaryFile(folder, true), 1u);
    EXPECT_TRUE(fs::exists(folder + "a.ptn"));
    EXPECT_FALSE(fs::exists(folder + "tmpA1b2C3"));
    EXPECT_TRUE(fs::exists(folder + "sub/b.vce"));
    EXPECT_FALSE(fs::exists(folder + "sub/tmpX"));
    EXPECT_TRUE(fs::exists(outside + "precious"));
}

TEST_F(DirectoryWipeTest, FileWipesEmptySubdirectoriesOnlyWhenRecursive) {
    EXPECT_EQ(server->removeAllFile(folder, false), 1u);
    EXPECT_FALSE(fs::exists(folder + "a.ptn"));
    EXPECT_TRUE(fs::exists(folder + "sub/b.vce"));

    EXPECT_EQ(server->removeAllFile(folder, true), 1u);
    EXPECT_TRUE(fs::is_directory(folder + "sub/deeper"));
    EXPECT_TRUE(fs::is_empty(folder + "sub/deeper"));
    // A link to a folder is removed as itself; what it points to is untouched.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "link")));
    EXPECT_TRUE(fs::exists(outside + "precious"));
}

TEST_F(DirectoryWipeTest, FullWipeRemovesSubdirectoriesAndKeepsTheFolder) {
    // fs::remove takes away a folder only once it is empty, so the file goes first; sub still
    // holds b.vce and tmpX when the wipe starts.
    fs::remove(folder + "sub/deeper/c");
    fs::remove(folder + "sub/deeper");
    EXPECT_EQ(server->removeAll(folder), 1u);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fs::exists(outside + "precious"));
    EXPECT_EQ(server->removeAll(root + "/missing/"), 55u);
    EXPECT_EQ(server->removeAllFile(root + "/missing/", true), 55u);
}

} // namespace
} // namespace ContSrvTest
