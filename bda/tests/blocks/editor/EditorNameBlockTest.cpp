// The editor's name blocks over a store with room for a few groups of user waveforms and
// arpeggios: each field is the name of the group's content, cut to no terminator, and a name too
// long for its field keeps the block from being sent.
#include "bda/tests/support/BulkMessages.h"
#include "bda/tests/support/InstrumentWorld.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::Bytes;
using bda_test::InstrumentWorld;
using namespace ContSrv_vst_rack_qx;

class EditorNameBlockTest : public ::testing::Test {
protected:
    void name(_ContType type, unsigned int number, const std::string& text) {
        _ContentInfo info{number, text, "", 0, {}};
        _ContSrvResult result = ContSrvResult_BadArgument;
        world.server->addContentInformation(type, info, result);
        ASSERT_EQ(result, ContSrvResult_Success) << text;
    }
    // The data of the block the request for (mid, low) answers; empty when nothing was sent.
    Bytes requested(std::uint8_t mid, std::uint8_t low) {
        world.bridge->kept.clear();
        EXPECT_EQ(world.receive(bda_test::bulkRequest(0, 0x70, mid, low)), BulkMsgType_BulkRequest);
        return world.bridge->kept.empty() ? Bytes{} : bda_test::dataOf(world.bridge->kept[0]);
    }
    static std::string field(const Bytes& data, unsigned int i) {
        std::string text(data.begin() + 28 * i, data.begin() + 28 * i + 28);
        return text.substr(0, text.find('\0'));
    }

    InstrumentWorld world{64, 48};
};

TEST_F(EditorNameBlockTest, AGroupsFieldsAreTheNamesOfItsSixteenContents) {
    name(ContType_Waveform, 33, "Wave 33");
    name(ContType_Waveform, 48, std::string(28, 'W'));
    name(ContType_Arpeggio, 32, "Arp 32");
    name(ContType_Arpeggio, 47, "Arp 47");

    const Bytes waves = requested(0x20, 0x02);
    ASSERT_EQ(waves.size(), 448u);
    EXPECT_EQ(field(waves, 0), "Wave 33");
    // A name of exactly 28 bytes fills its field without terminator.
    EXPECT_EQ(field(waves, 15), std::string(28, 'W'));
    const Bytes arpeggios = requested(0x10, 0x02);
    ASSERT_EQ(arpeggios.size(), 448u);
    EXPECT_EQ(field(arpeggios, 0), "Arp 32");
    EXPECT_EQ(field(arpeggios, 15), "Arp 47");
    EXPECT_NE(field(requested(0x20, 0x01), 15), std::string(28, 'W'));

    name(ContType_Waveform, 48, std::string(29, 'W'));
    EXPECT_TRUE(requested(0x20, 0x02).empty());
}

} // namespace
