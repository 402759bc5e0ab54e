// The plug-in decides from what the host says about itself how it routes MIDI, whether it
// connects its audio ports and which host type the bridge hears. A host that identifies itself
// is made by the tests' host application with the identity of each case.
#include "vst/plugin/hostid/HostIdentification.h"
#include "vst/plugin/hostid/CharacterConvert.h"
#include "vst/plugin/hostid/DAWInfo.h"

#include "platform/vst3/extensions/IHostApplicationW.h"
#include "platform/vst3/host/HostApplication.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using Vst::HostApplication;

// Makes hosts with a chosen name, version text and unicode flag, and compares what the plug-in
// concludes from them. DAWInfo sorts the name into a product class and takes the version text
// apart; HostIdentification answers the questions about routing, audio ports and host type from
// the bare context; CharacterConvert reads host text in 8-bit or UTF-16 form. The identity passed
// here matters: a host built from a name alone counts as unknown, even when that name would
// otherwise be recognised.
IPtr<HostApplication> identifiedHost(std::u16string name, std::u16string version, bool unicode) {
    HostApplication::WideIdentity wide;
    wide.version = std::move(version);
    wide.unicode = unicode;
    return IPtr<HostApplication>::adopt(new HostApplication(std::move(name), wide));
}

TEST(HostIdentificationTest, HostsByNameAndVersion) {
    struct Case {
        const char16_t* name;
        const char16_t* version;
        int productClass;
        bool routing;
        bool connectsAudioPorts;
        VSTHostType::HostType type;
    };
    // Product names match in any case and anywhere in the text, as "my tarsel host" shows, but
    // Standalone must match exactly. The version decides routing within one product: Vantor 7.0.2
    // has none, 8.0.1 has it. Routing and audio ports are separate answers: no row has both, and
    // Vantor 7, Vexlund and Standalone have neither.
    const Case cases[] = {
        {u"Tarsel Vantor 7", u"7.0.2", 3, false, false, VSTHostType::kHostTypeDAW},
        {u"Tarsel Vantor 8", u"Version 8.0.1", 3, true, false, VSTHostType::kHostTypeDAW},
        {u"Morvik 6.5", u"6.5.0", 5, true, false, VSTHostType::kHostTypeDAW},
        {u"Morvik 4", u"4.9.9", 5, false, true, VSTHostType::kHostTypeDAW},
        {u"my tarsel host", u"9.0.0", 4, true, false, VSTHostType::kHostTypeDAW},
        {u"Tarsel Zohrat", u"4.5.2", 1, false, true, VSTHostType::kHostTypeDAW},
        {u"Tarsel Vexlund", u"9.9.9", 0, false, false, VSTHostType::kHostTypeDAW},
        {u"Tarsel Brenlow", u"no version", 2, false, true, VSTHostType::kHostTypeDAW},
        {u"Standalone", u"1.6.6", 6, false, false, VSTHostType::kHostTypeStandalone},
        {u"standalone", u"1.6.6", 6, false, true, VSTHostType::kHostTypeNone},
        {u"Ardour", u"7.3.0", 6, false, true, VSTHostType::kHostTypeNone},
    };
    for (const Case& c : cases) {
        auto host = identifiedHost(c.name, c.version, true);
        auto app = queryInterface<IHostApplicationW>(host->unknown());
        ASSERT_TRUE(app);
        // Narrows each UTF-16 unit to a char for the failure messages, which works because the
        // names in the table are ASCII.
        const std::string label(c.name, c.name + std::char_traits<char16_t>::length(c.name));
        EXPECT_EQ(DAWInfo(app.get()).productClass(), c.productClass) << label;
        EXPECT_EQ(HostIdentification::instrumentTrackRouting(host->unknown()), c.routing) << label;
        EXPECT_EQ(HostIdentification::isConnectAudioPortHost(host->unknown()), c.connectsAudioPorts)
            << label;
        EXPECT_EQ(HostIdentification::hostType(host->unknown()), c.type) << label;
        EXPECT_TRUE(HostIdentification::isUnicodeAppHost(host->unknown())) << label;
    }
}

// The standalone host gives its names as UTF-16 and says its texts are 8-bit: it is still the
// standalone, and only a host named exactly so is.
TEST(HostIdentificationTest, TheStandaloneIsKnownWhateverItSaysOfItsTexts) {
    // Read as 8-bit text, a UTF-16 "Standalone" ends after its first letter, since the next byte
    // is 0 on a little-endian machine. The row "S" makes sure that coping with this does not let a
    // host named just S through, and "Standalone host" rules out matching by prefix.
    const struct {
        const char16_t* name;
        bool unicode;
        VSTHostType::HostType type;
    } cases[] = {
        {u"Standalone", false, VSTHostType::kHostTypeStandalone},
        {u"Standalone", true, VSTHostType::kHostTypeStandalone},
        {u"S", false, VSTHostType::kHostTypeNone},
        {u"Standalone host", false, VSTHostType::kHostTypeNone},
    };
    for (const auto& c : cases) {
        auto host = identifiedHost(c.name, u"Version 1.6.6", c.unicode);
        const std::string label(c.name, c.name + std::char_traits<char16_t>::length(c.name));
        EXPECT_EQ(HostIdentification::hostType(host->unknown()), c.type)
            << label << (c.unicode ? " unicode" : " 8-bit");
    }
    // The temporary host lives until the end of the full expression, and so through the call.
    EXPECT_FALSE(HostIdentification::isConnectAudioPortHost(
        identifiedHost(u"Standalone", u"Version 1.6.6", false)->unknown()));
}

TEST(HostIdentificationTest, HostsThatSayNothingAboutThemselves) {
    auto plain = IPtr<HostApplication>::adopt(new HostApplication(u"Standalone"));
    // The cast gives both entries of the braced list the same type, which the loop needs to deduce
    // it. A null context must get the same answers as a host without an identity.
    for (FUnknown* context : {static_cast<FUnknown*>(nullptr), plain->unknown()}) {
        EXPECT_FALSE(HostIdentification::isUnicodeAppHost(context));
        EXPECT_TRUE(HostIdentification::isConnectAudioPortHost(context));
        EXPECT_FALSE(HostIdentification::instrumentTrackRouting(context));
        EXPECT_EQ(HostIdentification::hostType(context), VSTHostType::kHostTypeNone);
    }
    auto eightBit = identifiedHost(u"Tarsel Vantor", u"8.0.0", false);
    EXPECT_FALSE(HostIdentification::isUnicodeAppHost(eightBit->unknown()));
}

TEST(HostIdentificationTest, VersionTexts) {
    struct Case {
        const char* text;
        int major, minor, micro;
    };
    // Text before the first digit is skipped. Without a dot nothing is taken, so "7" does not even
    // give a major version. A missing third part stays -1, as in "7.0", while a third part without
    // digits counts as 0, as in "v10.2.x".
    const Case cases[] = {
        {"Version 6.5.20 Build 1", 6, 5, 20},
        {"7.0", 7, -1, -1},
        {"7", -1, -1, -1},
        {"no digits", -1, -1, -1},
        {"v10.2.x", 10, 2, 0},
        {"", -1, -1, -1},
    };
    for (const Case& c : cases) {
        DAWInfo info(nullptr);
        info.SetVersionInfoFromString(c.text);
        EXPECT_EQ(info.majorVersion(), c.major) << c.text;
        EXPECT_EQ(info.minorVersion(), c.minor) << c.text;
        EXPECT_EQ(info.microVersion(), c.micro) << c.text;
    }
    DAWInfo info(nullptr);
    info.SetVersionInfoFromString("7.5.1");
    // The result is the sign of the stored version against the arguments, and -1 as an argument
    // leaves that part out. Against 7.4.9 the minor version decides, 5 over 4, before 1 and 9 are
    // looked at; with (-1, -1, 1) only the micro version counts.
    EXPECT_EQ(info.CompareVersion(7, 5, -1), 0);
    EXPECT_EQ(info.CompareVersion(7, 5, 2), -1);
    EXPECT_EQ(info.CompareVersion(7, 4, 9), 1);
    EXPECT_EQ(info.CompareVersion(-1, -1, 1), 0);
    EXPECT_EQ(DAWInfo(nullptr).CompareVersion(0, -1, -1), -1) << "an unknown version is older";
    // The index of the first digit, or -1 when there is none.
    EXPECT_EQ(DAWInfo::GetNumberStringIndex("ab3"), 2);
    EXPECT_EQ(DAWInfo::GetNumberStringIndex("abc"), -1);
}

TEST(HostIdentificationTest, HostTextInEitherForm) {
    // A host that is not unicode puts 8-bit text behind the UTF-16 pointer.
    const char eightBit[] = "Tarsel Vantor 7";
    // The cast only satisfies the parameter's type; the false flag is what has the bytes read as
    // 8-bit text.
    const CharacterConvert narrow(reinterpret_cast<const char16_t*>(eightBit), false);
    EXPECT_EQ(narrow.getStdString(), "Tarsel Vantor 7");
    EXPECT_EQ(narrow.text16(), u"Tarsel Vantor 7");
    // The second argument asks for case to be ignored.
    EXPECT_TRUE(narrow.IsContainedInString("tarsel vantor", true));
    EXPECT_FALSE(narrow.IsContainedInString("tarsel vantor", false));

    const CharacterConvert wide(u"Gr\u00FC\u00DFe 42", true);
    // The expected literal is split because a hex escape takes in every hex digit that follows,
    // and the e of the text would become part of the last one.
    EXPECT_EQ(wide.getStdString(), "Gr\xC3\xBC\xC3\x9F"
                                   "e 42");
    // UTF-16 input leaves the 8-bit text empty; getStdString makes its UTF-8 by converting.
    EXPECT_TRUE(wide.text8().empty());
    // Parsing stops at the first character that is not a digit; the argument is the base.
    EXPECT_EQ(CharacterConvert(u"42abc", true).getStrToL(10), 42);
    // Only ASCII letters are lowered; the two UTF-8 bytes of the umlaut pass unchanged.
    EXPECT_EQ(CharacterConvert::GetLowerCaseString("AbC\xC3\x9C"), "abc\xC3\x9C");
    EXPECT_EQ(CharacterConvert(static_cast<const char16_t*>(nullptr), true).getStdString(), "");
}

} // namespace
