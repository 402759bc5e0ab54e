// Removing and copying folder trees that the tests make: hidden entries, links that must never
// be followed, a file that cannot go, and a copy aborted before it starts.
#include "utilities/addonutils/J5V_Utils.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Makes missing parent folders and replaces any earlier content.
void write(const fs::path& file, const char* text = "x") {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A missing file reads as empty text, so comparing with a text that is not empty also proves that
// the file exists.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QDir dirOf(const fs::path& path) {
    return QDir(QString::fromStdString(path.string()));
}

// Gives each test its own scratch folder. Tests may take write permission away inside it, as
// TearDown restores it before the scratch folder is removed.
class FolderTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        root = scratch.path().toStdString();
        // Readable by everyone, so that an unprivileged walk below can list it.
        fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }
    void TearDown() override {
        // A folder without write permission would keep its entries from being deleted when scratch
        // is destroyed, which happens after TearDown. Links are skipped because fs::permissions
        // follows them and would change the folder they point to.
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_directory() && !entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }

    // Runs walk as a user who may not write into a folder whose write bits are cleared: root
    // may write anywhere, so it lends the call to the unprivileged user.
    static bool unprivileged(const std::function<bool()>& walk) {
        // An ordinary user is already bound by the cleared write bits and needs no switch.
        if (::geteuid() != 0)
            return walk();
        // Only the effective user changes. The real user stays root, which is what allows the
        // switch back after the walk.
        EXPECT_EQ(::seteuid(65534), 0);
        const bool result = walk();
        EXPECT_EQ(::seteuid(0), 0);
        return result;
    }

    QTemporaryDir scratch;
    fs::path root;
};

TEST_F(FolderTree, RemovalTakesHiddenEntriesAndNeverFollowsALink) {
    const fs::path tree = root / "tree";
    write(tree / "a.txt");
    write(tree / ".hidden");
    write(tree / "sub" / ".config" / "deep");
    write(tree / "sub" / "b.txt");
    write(root / "elsewhere" / "kept.txt");
    fs::create_directory_symlink(root / "elsewhere", tree / "linked");
    fs::create_symlink(root / "elsewhere" / "kept.txt", tree / "file-link");
    // fs::exists answers false for a link whose target is missing, yet the link is still an entry
    // that has to go before its folder can be removed.
    fs::create_symlink(root / "nowhere", tree / "dangling");

    EXPECT_TRUE(J5V_Utils::removeDirRecursive(dirOf(tree)));
    // symlink_status looks at the path itself without following a link there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_EQ(read(root / "elsewhere" / "kept.txt"), "x");
}

TEST_F(FolderTree, AFileThatCannotGoStopsTheRemovalAndStays) {
    const fs::path tree = root / "tree";
    write(tree / "locked" / "stuck.txt");
    // Deleting a file needs write permission on its folder, not on the file. Read and execute
    // stay, so the walk can still list the folder and reach stuck.txt.
    fs::permissions(tree / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    // The outer folder is writable, which leaves the locked one as the only obstacle. The group
    // needs the bit as well as others, since seteuid leaves the group unchanged.
    fs::permissions(tree, fs::perms::others_write | fs::perms::group_write, fs::perm_options::add);

    EXPECT_FALSE(unprivileged([&] { return J5V_Utils::removeDirRecursive(dirOf(tree)); }));
    EXPECT_TRUE(fs::exists(tree / "locked" / "stuck.txt"));
}

TEST_F(FolderTree, AnEntryOfAnotherKindStopsTheRemoval) {
    const fs::path tree = root / "tree";
    fs::create_directories(tree);
    // A pipe is neither file, folder nor link, so the removal must refuse it and leave it in
    // place.
    ASSERT_EQ(::mkfifo((tree / "pipe").c_str(), 0600), 0);

    EXPECT_FALSE(J5V_Utils::removeDirRecursive(dirOf(tree)));
    EXPECT_TRUE(fs::exists(tree / "pipe"));
}

TEST_F(FolderTree, CopyMergesIntoTheTargetAndMakesLinksAgainAsLinks) {
    const fs::path source = root / "source";
    write(source / "a.txt", "new");
    write(source / ".hidden", "dot");
    write(source / "sub" / "b.txt", "b");
    write(root / "outside" / "secret.txt", "secret");
    // A relative target is resolved from the folder that holds the link. The copy must keep the
    // text "../outside" as it is, and it still leads to the same folder because source and target
    // are siblings.
    fs::create_directory_symlink("../outside", source / "folder-link");
    fs::create_symlink(root / "outside" / "secret.txt", source / "file-link");
    // The target exists beforehand with one name that the source also has and one that it lacks:
    // a.txt is overwritten, own.txt stays.
    write(root / "target" / "a.txt", "old");
    write(root / "target" / "own.txt", "own");

    QDir target = dirOf(root / "target");
    EXPECT_TRUE(J5V_Utils::copyDirRecursive(dirOf(source), target, nullptr));
    EXPECT_EQ(read(root / "target" / "a.txt"), "new");
    EXPECT_EQ(read(root / "target" / ".hidden"), "dot");
    EXPECT_EQ(read(root / "target" / "sub" / "b.txt"), "b");
    EXPECT_EQ(read(root / "target" / "own.txt"), "own");
    // read_symlink gives the stored text and throws if the entry is not a link, so a copied folder
    // or file would fail here.
    EXPECT_EQ(fs::read_symlink(root / "target" / "folder-link"), "../outside");
    EXPECT_EQ(fs::read_symlink(root / "target" / "file-link"), root / "outside" / "secret.txt");
}

TEST_F(FolderTree, CopyIntoAMissingTargetMakesItWithItsParents) {
    write(root / "source" / "a.txt");
    // None of the three levels exists yet.
    QDir target = dirOf(root / "made" / "below" / "target");
    EXPECT_TRUE(J5V_Utils::copyDirRecursive(dirOf(root / "source"), target, nullptr));
    EXPECT_TRUE(fs::exists(root / "made" / "below" / "target" / "a.txt"));
}

TEST_F(FolderTree, AnAbortSetBeforehandCopiesNothingAndAnswersTrue) {
    write(root / "source" / "a.txt");
    write(root / "source" / "sub" / "b.txt");
    const std::atomic_bool abort{true};
    QDir target = dirOf(root / "target");
    // The answer alone does not tell an aborted copy from a finished one: both give true. The
    // target folder is made even so, but stays empty.
    EXPECT_TRUE(J5V_Utils::copyDirRecursive(dirOf(root / "source"), target, &abort));
    EXPECT_TRUE(fs::is_directory(root / "target"));
    EXPECT_TRUE(fs::is_empty(root / "target"));
}

TEST_F(FolderTree, CopyFromAMissingSourceFailsAndMakesNoTarget) {
    QDir target = dirOf(root / "target");
    EXPECT_FALSE(J5V_Utils::copyDirRecursive(dirOf(root / "missing"), target, nullptr));
    // The source has to be checked before the target is made, or an empty folder would be left
    // behind.
    EXPECT_FALSE(fs::exists(root / "target"));
}

TEST_F(FolderTree, AFileThatCannotBeCopiedFailsTheCopy) {
    write(root / "source" / "a.txt");
    fs::create_directories(root / "target");
    // The target can be entered by others but not written to, so creating a.txt in it fails.
    fs::permissions(root / "target", fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    QDir target = dirOf(root / "target");
    EXPECT_FALSE(unprivileged(
        [&] { return J5V_Utils::copyDirRecursive(dirOf(root / "source"), target, nullptr); }));
    EXPECT_FALSE(fs::exists(root / "target" / "a.txt"));
}

} // namespace
