#include "appcs/network/NetBrowser.h"
#include "appcs/network/SambaBrowser.h"
#include "appcs/network/ShellCommand.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;
using Shares = SambaBrowser::MakeSharedDirectoryListFromSambaResult;

TEST(SambaOutputTest, OnlyVisibleDiskSharesAreListed) {
    // The lines as the listing reads them, with their line ends, and the same without: a line
    // end is no part of a name, and no character but the line end is taken off.
    for (const char* end : {"\n", ""}) {
        SCOPED_TRACE(*end == '\n' ? "with line ends" : "without");
        std::vector<std::string> shares;
        for (const char* line : {"Disk music", "Disk IPC$", "Printer lp", "Disk|songs|My songs",
                                 "Disk|hidden$|", "IPC|IPC$|IPC Service", "Disk", "Diskette x",
                                 "SMB1 disabled -- no workgroup available"}) {
            Shares::addSharedDirectoryName(shares, line + std::string(end));
        }
        EXPECT_EQ(shares, (std::vector<std::string>{"music", "songs"}));
    }
    EXPECT_TRUE(Shares::isLogonFailure("session setup failed: NT_STATUS_LOGON_FAILURE"));
    EXPECT_FALSE(Shares::isLogonFailure("Disk|music|"));
}

TEST(SambaOutputTest, NameQueryAnswersGiveAddressesAndNodeStatusLinesNames) {
    const SambaBrowser::MakeIpAddressListFromSambaResult address;
    std::string found;
    EXPECT_TRUE(address("192.0.2.7 *<00>", found));
    EXPECT_EQ(found, "192.0.2.7");
    EXPECT_FALSE(address("querying * on 127.255.255.255", found));
    EXPECT_FALSE(address("name_query failed to find name *", found));
    EXPECT_FALSE(address("x<00> y", found));
    const SambaBrowser::MakeHostNameFromSambaResult host;
    EXPECT_TRUE(host("\tSTUDIO          <00> -         B <ACTIVE>", found));
    EXPECT_EQ(found, "STUDIO");
    EXPECT_FALSE(host("\tSTUDIO          <20> -", found));
}

// The login table on its own: remembered logins stop once 255 characters are stored.
TEST(SambaOutputTest, TheLoginTableRemembersUpToItsSize) {
    SambaBrowser browser("/nonexistent");
    browser.addLoginEntry("host-a", std::string(120, 'u'), std::string(120, 'p'));
    EXPECT_EQ(browser.getLoginEntrysByteCount(), 246u);
    browser.addLoginEntry("host-a", "other", "login");
    EXPECT_EQ(browser.getLoginEntry("host-a")->first, std::string(120, 'u'));
    browser.addLoginEntry("host-b", "u", "p");
    EXPECT_EQ(browser.getLoginEntrysByteCount(), 254u);
    browser.addLoginEntry("host-c", "u", "p");
    EXPECT_TRUE(browser.getLoginEntry("host-c").has_value());
    browser.addLoginEntry("host-d", "u", "p");
    EXPECT_FALSE(browser.getLoginEntry("host-d").has_value());
    browser.removeLoginEntry("host-a");
    EXPECT_FALSE(browser.getLoginEntry("host-a").has_value());
}

TEST(SambaOutputTest, ACommandRunsFromItsArgumentsAndLeavesNoFile) {
    char pattern[] = "/tmp/krqx-cmd-XXXXXX";
    const std::string folder = ::mkdtemp(pattern);
    {
        // A shell would expand these; an argument vector passes them as they are.
        ShellCommand command({"printf", "%s\\n", "$HOME; *", "two"}, folder);
        CommandOutput* output = command.execute(true, false);
        ASSERT_NE(output, nullptr);
        char line[256];
        ASSERT_NE(output->fgetc(line, sizeof line), nullptr);
        EXPECT_STREQ(line, "$HOME; *\n");
        ASSERT_NE(output->fgetc(line, sizeof line), nullptr);
        EXPECT_STREQ(line, "two\n");
        EXPECT_EQ(output->fgetc(line, sizeof line), nullptr);
        EXPECT_EQ(command.getCommandResult(), 0);
        ShellCommand failing({"false"}, folder);
        failing.execute(true, false);
        EXPECT_EQ(failing.getCommandResult(), 1);
        ShellCommand missing({"krqx-no-such-tool"}, folder);
        missing.execute(true, true);
        EXPECT_EQ(missing.getCommandResult(), 255);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove(folder);
    EXPECT_EQ(ShellCommand::sanitizeQuotedStr("a\\b\"c"), "a\\\\b\\\"c");
}

} // namespace
} // namespace AppcsTest
