/*
 * Checks how a bundle is searched for, named and accepted, using real files, links and permission
 * bits in temporary folders. Refusal and absence show as an empty string, so most checks compare
 * whole paths as text. Two of the tests change state that belongs to the whole process, the HOME
 * variable and the working folder, and set it again at their end.
 */
#include "vst/standalone/BundleSearch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* kName = "KORAL-RACK QX.vst3";

TEST(BundleSearchTest, FoldersAreSearchedInOrderAndTheFirstBundleWins) {
    EXPECT_EQ(VSTW::bundleFolders("/home/u/", "/opt/krqx/"),
              (std::vector<std::string>{"/home/u/.vst3", "/usr/local/lib/vst3", "/usr/lib/vst3",
                                        "/opt/krqx/vst3"}));
    // An empty home or root adds no entry, so the list keeps the two system folders and does not
    // gain "/.vst3" or "/vst3".
    EXPECT_EQ(VSTW::bundleFolders("", ""),
              (std::vector<std::string>{"/usr/local/lib/vst3", "/usr/lib/vst3"}));

    QTemporaryDir root;
    const std::string base = root.path().toStdString();
    for (const char* folder : {"a", "b", "c"})
        fs::create_directories(base + "/" + folder);
    // A plain file of the bundle's name is no bundle.
    {
        std::FILE* f = std::fopen((base + "/a/" + kName).c_str(), "w");
        std::fclose(f);
    }
    // Two folders hold a bundle of the name, so the result from b shows that the order of the list
    // decides. With a alone the search comes back empty.
    fs::create_directories(base + "/b/" + kName);
    fs::create_directories(base + "/c/" + kName);
    EXPECT_EQ(VSTW::findBundle({base + "/a", base + "/b", base + "/c"}, kName),
              base + "/b/" + kName);
    EXPECT_EQ(VSTW::findBundle({base + "/a"}, kName), "");
}

TEST(BundleSearchTest, WithoutHomeTheHomeFolderComesFromThePasswordDatabase) {
    // qgetenv returns a copy, so the value outlives the unsetenv that follows.
    const QByteArray saved = qgetenv("HOME");
    ::unsetenv("HOME");
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(VSTW::homeFolder(), entry->pw_dir);
    ::setenv("HOME", "/home/elsewhere", 1);
    EXPECT_EQ(VSTW::homeFolder(), "/home/elsewhere");
    ::setenv("HOME", saved.constData(), 1);
}

TEST(BundleSearchTest, ARelativeBundlePathIsMadeAbsolute) {
    QTemporaryDir root;
    // The expected paths are compared as text. If the temporary folder were reached through a
    // link, the working folder could be reported under another name than base, so base is resolved
    // first.
    const std::string base = fs::canonical(root.path().toStdString()).string();
    fs::create_directories(base + "/sub");
    fs::create_directories(base + "/" + kName);
    const fs::path saved = fs::current_path();
    fs::current_path(base);
    // A relative name gets the working folder in front, with "." and ".." worked out. An absolute
    // path comes back as given although nothing exists there, while a missing relative one and an
    // empty one give an empty string.
    const struct {
        std::string given;
        std::string expected;
    } cases[] = {
        {kName, base + "/" + kName},
        {std::string("./sub/../") + kName, base + "/" + kName},
        {"/already/absolute.vst3", "/already/absolute.vst3"},
        {"missing.vst3", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VSTW::absoluteBundlePath(c.given), c.expected) << c.given;
    // Put back before root is destroyed, so that the process does not stay in a folder that is
    // being removed.
    fs::current_path(saved);
}

// A copy of the probe bundle in a folder of the test's own, with one part of it opened to
// other users' writing.
TEST(BundleSearchTest, ABundleThatOtherUsersCanWriteIsRefused) {
    const fs::path source(KRQX_STANDALONE_PROBE);
    fs::path library;
    // The library is found by its extension, which spares the table below from naming the machine
    // folder.
    for (const auto& entry : fs::recursive_directory_iterator(source))
        if (entry.path().extension() == ".so")
            library = fs::relative(entry.path(), source);
    ASSERT_FALSE(library.empty());

    const struct {
        const char* name;
        // Relative to the bundle; ".." is the folder that holds it, "" no change.
        std::string opened;
        bool trusted;
    } cases[] = {
        {"nothing opened", "", true},
        {"the folder holding it", "..", false},
        {"the bundle", ".", false},
        {"its Contents", "Contents", false},
        {"its machine folder", library.parent_path().string(), false},
        {"its library", library.string(), false},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        const fs::path holder = fs::path(root.path().toStdString()) / "vst3";
        fs::create_directories(holder);
        const fs::path bundle = holder / kName;
        fs::copy(source, bundle, fs::copy_options::recursive);
        // Group and other write bits are first taken off, whatever the source or the umask left,
        // so that the bit added below is what the case tests. The iterator does not visit the
        // bundle folder itself, hence the separate call after the loop.
        for (const auto& entry : fs::recursive_directory_iterator(bundle))
            fs::permissions(entry.path(), fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        fs::permissions(bundle, fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        // Normalising turns the bundle's path with ".." into the folder above it, and with "."
        // into the bundle itself.
        if (!c.opened.empty())
            fs::permissions((bundle / c.opened).lexically_normal(), fs::perms::others_write,
                            fs::perm_options::add);
        std::string error;
        EXPECT_EQ(VSTW::trustedBundlePath(bundle.string(), error),
                  c.trusted ? fs::canonical(bundle).string() : "")
            << c.name;
        // The error text goes with the result: empty when a path is returned, filled when it is
        // refused.
        EXPECT_EQ(error.empty(), c.trusted) << c.name << ": " << error;

        // Reached through a link, the bundle is judged, and handed out, as what the link names;
        // the link's own folder counts as well.
        const fs::path links = fs::path(root.path().toStdString()) / "links";
        fs::create_directories(links);
        const fs::path link = links / "Another Name.vst3";
        fs::create_directory_symlink(bundle, link);
        EXPECT_EQ(VSTW::trustedBundlePath(link.string(), error),
                  c.trusted ? fs::canonical(bundle).string() : "")
            << c.name;
        // Now the folder that holds the link is open to others, who could point the link
        // elsewhere. Even the case with nothing opened in the bundle must be refused.
        fs::permissions(links, fs::perms::others_write, fs::perm_options::add);
        EXPECT_EQ(VSTW::trustedBundlePath(link.string(), error), "") << c.name;
    }
    std::string error;
    EXPECT_EQ(VSTW::trustedBundlePath("/no/such/bundle.vst3", error), "");
}

} // namespace
