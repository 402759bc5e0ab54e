#include "contsrv/storage/Netpath.h"

#include <gtest/gtest.h>

#include <string>

using ContSrv_vst_rack_qx::Netpath;

TEST(NetpathTest, GenerateChoosesFirstFreeLetterAndParseSplitsItAgain) {
    std::string out = "/media/";
    ASSERT_EQ(Netpath::generate("guest", "NAS", "music", out), 0);
    EXPECT_EQ(out, "/media/__smbBguestBNASBmusic");

    std::string user, host, share;
    ASSERT_EQ(Netpath::parse(out.c_str(), user, host, share), 0);
    EXPECT_EQ(user, "guest");
    EXPECT_EQ(host, "NAS");
    EXPECT_EQ(share, "music");

    std::string display;
    EXPECT_EQ(Netpath::to_dispstr(out.c_str(), display), 0);
    EXPECT_EQ(display, "/media/NAS_music");
}

TEST(NetpathTest, EmptyNamesRoundTrip) {
    std::string out;
    ASSERT_EQ(Netpath::generate("", "", "", out), 0);
    EXPECT_EQ(out, "__smbAAA");
    std::string user = "x", host = "x", share = "x";
    ASSERT_EQ(Netpath::parse(out.c_str(), user, host, share), 0);
    EXPECT_EQ(user + host + share, "");
}

TEST(NetpathTest, GenerateFailsAndLeavesOutputAlone) {
    struct Case {
        char const* user;
        char const* host;
        char const* share;
    };
    Case const cases[] = {
        {"u", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "s"}, // no free delimiter
        {"ABCDEFGHIJKLM", "h", "NOPQRSTUVWXYZ"},  // letters spread over two names
        {"u", "h", "../etc"},
        {"u", "h", ".."},
        {"u", ".", "s"},
        {"a/b", "h", "s"},
        {nullptr, "h", "s"},
        {"u", nullptr, "s"},
        {"u", "h", nullptr},
    };
    for (Case const& c : cases) {
        std::string out = "keep";
        EXPECT_EQ(Netpath::generate(c.user, c.host, c.share, out), -1)
            << (c.user ? c.user : "null") << " " << (c.host ? c.host : "null");
        EXPECT_EQ(out, "keep");
    }
}

TEST(NetpathTest, ParseFailures) {
    std::string user = "u0", host = "h0", share = "s0";
    EXPECT_EQ(Netpath::parse(nullptr, user, host, share), -1);
    EXPECT_EQ(Netpath::parse("", user, host, share), -1);
    EXPECT_EQ(Netpath::parse("/mnt/plain", user, host, share), -1);
    EXPECT_EQ(Netpath::parse("/mnt/__smb", user, host, share), -1);
    EXPECT_EQ(Netpath::parse("/mnt/__smbBguest", user, host, share), -1);
    EXPECT_EQ(user, "u0");

    // One delimiter after the user: the user is already stored when the host is missing.
    EXPECT_EQ(Netpath::parse("/mnt/__smbBguestBNAS", user, host, share), -1);
    EXPECT_EQ(user, "guest");
    EXPECT_EQ(host, "h0");
    EXPECT_EQ(share, "s0");
}

TEST(NetpathTest, ParseRefusesNamesThatLeaveTheirFolder) {
    char const* const paths[] = {
        "__smbB..BhostBshare",  "__smbBuserB.Bshare",
        "__smbBuserBhostB..",   "__smbBuserBhostBshare/../../etc",
        "__smbBu/xBhostBshare",
    };
    for (char const* path : paths) {
        std::string user, host, share;
        EXPECT_EQ(Netpath::parse(path, user, host, share), -1) << path;
        EXPECT_EQ(share, "") << path;
    }
}

TEST(NetpathTest, DisplayText) {
    std::string out = "old";
    EXPECT_EQ(Netpath::to_dispstr(nullptr, out), -1);
    EXPECT_EQ(Netpath::to_dispstr("", out), -1);
    EXPECT_EQ(out, "old");

    EXPECT_EQ(Netpath::to_dispstr("/media/usb", out), -1);
    EXPECT_EQ(out, "/media/usb");

    out = "old";
    EXPECT_EQ(Netpath::to_dispstr("/media/__smbBguestBNAS", out), 0);
    EXPECT_EQ(out, "/media/__smbBguestBNAS");
}

TEST(NetpathTest, IsNetpath) {
    EXPECT_FALSE(Netpath::is_netpath(nullptr));
    EXPECT_FALSE(Netpath::is_netpath("/media/usb"));
    EXPECT_TRUE(Netpath::is_netpath("/media/__smb"));
}
