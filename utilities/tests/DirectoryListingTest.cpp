/*
 * Checks enumDirectory against a temporary tree that is built afresh for each test. A flat and a
 * recursive call are compared with whole lists of absolute paths, so a change of order or path
 * form fails just as a missing entry does.
 */
#include "utilities/DirectoryListing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using NS_Utilities_vst_rack_qx::enumDirectory;

namespace {

// a, b, .hidden, sub/c, sub/deeper/d, and links to a file and to a folder.
class DirectoryListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir dir(root.path());
        ASSERT_TRUE(dir.mkpath(QStringLiteral("sub/deeper")));
        // Opening a file for writing creates the file but not its folder, so this has to follow
        // mkpath.
        for (const char* name : {"a", "b", ".hidden", "sub/c", "sub/deeper/d"}) {
            QFile file(root.filePath(QLatin1String(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::link(root.filePath("a"), root.filePath("link-to-a")));
        ASSERT_TRUE(QFile::link(root.filePath("sub"), root.filePath("link-to-sub")));
    }
    QString path(const char* name) const { return QDir(root.path()).absoluteFilePath(name); }

    QTemporaryDir root;
};

TEST_F(DirectoryListingTest, ListsFilesWithoutLinksOrHiddenEntries) {
    QDir folder(root.path());
    // The entry already in the list must survive: results are appended.
    QStringList files{QStringLiteral("kept")};
    enumDirectory(folder, files, false);
    EXPECT_EQ(files, (QStringList{QStringLiteral("kept"), path("a"), path("b")}));
}

TEST_F(DirectoryListingTest, RecursiveListingDescendsIntoEverySubFolder) {
    QDir folder(root.path());
    QStringList files;
    enumDirectory(folder, files, true);
    // Following link-to-sub would add link-to-sub/c and link-to-sub/deeper/d here.
    EXPECT_EQ(files, (QStringList{path("a"), path("b"), path("sub/c"), path("sub/deeper/d")}));
}

} // namespace
