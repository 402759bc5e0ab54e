// Identifiers travel as 16 bytes that hosts compare exactly: on Linux the four words in order,
// each most significant byte first. The examples are the compiled bytes of a public interface
// and of a class.
#include "platform/vst3/abi/FUID.h"
#include "platform/vst3/abi/IEditController.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace Steinberg;

namespace {

// Takes the identifier's memory as it lies, because hosts compare those bytes and not the words
// that word() reads back.
std::array<unsigned char, 16> bytesOf(const FUID& id) {
    std::array<unsigned char, 16> b{};
    std::memcpy(b.data(), id.data(), 16);
    return b;
}

TEST(FUIDTest, WordsAreStoredInOrderEachMostSignificantByteFirst) {
    struct Case {
        FUID id;
        std::array<unsigned char, 16> bytes;
        const char* text;
    };
    const Case cases[] = {
        {Vst::IEditController::iid,
         {0xDC, 0xD7, 0xBB, 0xE3, 0x77, 0x42, 0x44, 0x8D, 0xA8, 0x74, 0xAA, 0xCC, 0x97, 0x9C, 0x75,
          0x9E},
         "DCD7BBE37742448DA874AACC979C759E"},
        {FUID(0xAC38E631, 0x3B2A415E, 0xB36201E8, 0x2E8E2696),
         {0xAC, 0x38, 0xE6, 0x31, 0x3B, 0x2A, 0x41, 0x5E, 0xB3, 0x62, 0x01, 0xE8, 0x2E, 0x8E, 0x26,
          0x96},
         "AC38E6313B2A415EB36201E82E8E2696"},
        {FUnknown::iid,
         {0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46},
         "0000000000000000C000000000000046"},
    };
    for (const Case& c : cases) {
        // Raw bytes, text, parsed text and a match against a foreign array must agree. The word
        // 0xAC38E631 has to lie as AC 38 E6 31; stored in x86 order it would begin with 31 and
        // fail the first check.
        EXPECT_EQ(bytesOf(c.id), c.bytes) << c.text;
        EXPECT_EQ(c.id.toString(), c.text);
        EXPECT_EQ(FUID::fromString(c.text), c.id) << c.text;
        EXPECT_TRUE(c.id.matches(reinterpret_cast<const char*>(c.bytes.data())));
    }
}

TEST(FUIDTest, WordsReadBackAndTheZeroIdNamesNothing) {
    const FUID id(0x02F7A5E4, 0xB5B5490F, 0x87E44563, 0x35DBFEA9);
    EXPECT_EQ(id.word(0), 0x02F7A5E4u);
    EXPECT_EQ(id.word(3), 0x35DBFEA9u);
    EXPECT_TRUE(id.isValid());
    EXPECT_FALSE(FUID().isValid());
    // Null is a permitted argument in both calls: matches answers no, and fromTUID gives the zero
    // identifier.
    EXPECT_FALSE(id.matches(nullptr));
    EXPECT_EQ(FUID::fromTUID(nullptr), FUID());
}

TEST(FUIDTest, TextFormTakesEitherCaseAndRefusesAnythingElse) {
    EXPECT_EQ(FUID::fromString("ac38e6313b2a415eb36201e82e8e2696"),
              FUID(0xAC38E631, 0x3B2A415E, 0xB36201E8, 0x2E8E2696));
    // The first bad texts are empty, one digit short (31) and one too long (33). The last two have
    // the right length of 32, so they are refused for a single character: a G, and a blank that a
    // lenient number parser might skip.
    for (const char* bad :
         {"", "AC38E6313B2A415EB36201E82E8E269", "AC38E6313B2A415EB36201E82E8E26960",
          "AC38E631-3B2A-415E-B362-01E82E8E2696", "AC38E6313B2A415EB36201E82E8E269G",
          "AC38E6313B2A415EB36201E82E8E26 6"})
        EXPECT_FALSE(FUID::fromString(bad).has_value()) << bad;
}

} // namespace
