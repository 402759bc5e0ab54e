/*
 * Renames contents by request and checks the model, the stored table and the notices to the
 * client. The request carries type, number, name and a flag byte; with the flag at 1 the table is
 * rewritten and announced, with 0 just the model changes. Naming an empty slot creates an entry,
 * while refused requests leave no trace.
 */
#include "contsrv/tests/support/ServerWorkAreaFixture.h"

namespace ContSrvTest {
namespace {

using ContentRenameTest = ServerWorkAreaFixture;

TEST_F(ContentRenameTest, RenamesAndWritesTheTableOnlyWhenAsked) {
    addContent(ContType_Arpeggio, 2, "Old", "arp");
    EXPECT_EQ(
        request(EvtTyp_RenameContent, ContType_Arpeggio, 2u, std::string("Quiet"), std::uint8_t{0}),
        ContSrvResult_Success);
    EXPECT_EQ(nameOf(ContType_Arpeggio, 2), "Quiet");
    EXPECT_TRUE(client->valuesOf(EvtTyp_UpdateContents).empty());

    // Names are cut to 31 characters, in the model and in the table alike, so 40 characters lose
    // the last nine.
    const std::string longName(40, 'x');
    EXPECT_EQ(request(EvtTyp_RenameContent, ContType_Arpeggio, 2u, longName, std::uint8_t{1}),
              ContSrvResult_Success);
    EXPECT_EQ(nameOf(ContType_Arpeggio, 2), std::string(31, 'x'));
    EXPECT_EQ(client->valuesOf(EvtTyp_UpdateContents),
              std::vector<std::uint32_t>{ContType_Arpeggio});
    const auto table = tableOf("arpeggio.cfg");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].contentName, std::string(31, 'x'));
}

TEST_F(ContentRenameTest, NamingAnEmptySlotCreatesTheContentWithoutData) {
    EXPECT_EQ(request(EvtTyp_RenameContent, ContType_MultiTemplate, 4u, std::string("Lead"),
                      std::uint8_t{1}),
              ContSrvResult_Success);
    _ContentInfo info;
    ASSERT_EQ(server->getContentInformation(ContType_MultiTemplate, 4, info, false),
              ContSrvResult_Success);
    // The data file name is derived from the slot number, 4 giving 004, even though no such file
    // is created.
    EXPECT_EQ(info, (_ContentInfo{4, "Lead", "004-Template.mlt", 0, {}}));
    EXPECT_FALSE(hasFile("template/004-Template.mlt"));
    const auto table = tableOf("template.cfg");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].dataFileName, "004-Template.mlt");
}

TEST_F(ContentRenameTest, UnknownContentsAndMalformedRequestsAreRefused) {
    // A voice number without a node cannot be created by naming it, unlike the empty template slot
    // above. Template 8 is refused too, where slot 4 was accepted.
    EXPECT_EQ(request(EvtTyp_RenameContent, ContType_Voice, 0x3F9001u, std::string("Pad"),
                      std::uint8_t{1}),
              ContSrvResult_BadArgument);
    EXPECT_EQ(request(EvtTyp_RenameContent, ContType_MultiTemplate, 8u, std::string("Past"),
                      std::uint8_t{1}),
              ContSrvResult_BadArgument);
    // The flag byte is missing.
    EXPECT_EQ(request(EvtTyp_RenameContent, ContType_MultiTemplate, 4u, std::string("Lead")),
              ContSrvResult_BadArgument);
    // The name in the malformed request was readable, so an empty slot 4 shows that nothing is
    // applied before the whole request has been decoded.
    _ContentInfo info;
    EXPECT_EQ(server->getContentInformation(ContType_MultiTemplate, 4, info, false),
              ContSrvResult_NoContent);
    EXPECT_TRUE(client->valuesOf(EvtTyp_UpdateContents).empty());
}

} // namespace
} // namespace ContSrvTest
