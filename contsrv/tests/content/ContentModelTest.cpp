/*
 * Runs a content server inside the test process and checks the model it publishes: which children
 * it has, how large they are, and how preset records are stored as bytes and as text. The server
 * builds its model while it is constructed, taking the preset sizes from tables under /presets, so
 * a test that wants presets writes those tables first. A client model is created with the server's
 * sizes and then started by name, after which changes made through the server can be read from it.
 * The fixture supplies the port manager that both sides share and clears the preset folder after
 * each test.
 */
#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentNames.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/Interface.h"
#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>
#include <memory>

using namespace ContSrv_vst_rack_qx;
using namespace ModelSrv_vst_rack_qx;
using EvtSrv_vst_rack_qx::EventPortManager;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// The buffer has the 32 bytes of the leaf's text and starts zeroed, so it reads as an empty string
// if nothing is written. The returned string ends at the first NUL.
std::string textOf(ModelLeafString<32>& leaf) {
    char field[32] = {};
    leaf.getFromServer(field, ModelPartIndex_All, leaf.getRoot(), false);
    return field;
}

// The result of get is not checked; the number starts at 0, so a value that was not written reads
// as 0.
unsigned int numberOf(Content& content) {
    unsigned int number = 0;
    content.contentNumber.get(number, false);
    return number;
}

class ContentModelTest : public ::testing::Test {
protected:
    // Tables left behind would give preset contents to the servers of later tests, some of which
    // expect none.
    void TearDown() override { File::remove("/presets/*"); }

    // Servers and clients are locals of the test bodies, so they are destroyed before this manager
    // they point to.
    EventPortManager manager;
};

TEST_F(ContentModelTest, ServerModelHasItsChildrenInOrder) {
    // The 128 and the first 1 come back below as the counts of multi templates and waveforms. The
    // final false selects Mode_Server; true would give Mode_LocalServer.
    Interface server(&manager, 128, 0, 0, 1, 0, 0, 0, "/presets", false);
    ContentsServiceModel* model = server.getModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getMode(), ModelRoot::Mode_Server);

    std::vector<std::string> names;
    model->getChildNames(names);
    // Names are compared letter for letter and in order, so renaming, adding or moving a child of
    // the model has to be repeated here.
    const std::vector<std::string> expected = {"ClickVoices",
                                               "PresetVoices",
                                               "PresetWavefoms",
                                               "PresetArpeggios",
                                               "PresetPatterns",
                                               "PresetSongs",
                                               "PresetMultiTemplates",
                                               "InitialMultiTemplates",
                                               "UserMultiTemplates",
                                               "UserMasters",
                                               "UserPerformances",
                                               "UserWaveforms",
                                               "UserArpeggios",
                                               "UserPatterns",
                                               "UserSongs",
                                               "UserVoices",
                                               "VoiceOffset",
                                               "WorkDirectoryName",
                                               "PresetDirectoryName",
                                               "StorageDirectoryName",
                                               "FirmwareVersion",
                                               "KernelVersion",
                                               "ContentsVersion",
                                               "IdentifyVersion",
                                               "MessageID"};
    EXPECT_EQ(names, expected);

    EXPECT_EQ(model->userMultiTemplates.getCount(), 128u);
    EXPECT_EQ(model->userWaveforms.getCount(), 1u);
    EXPECT_EQ(model->userMasters.getCount(), 0u);
    EXPECT_EQ(model->presetVoices.getElementSum(), 0u);
    // No preset tables exist in this test, so each size from the click voices to the end of the
    // table must be 0.
    for (unsigned int i = SizeIndex_ClickVoices; i < _ContentsSizeTable::count; ++i) {
        EXPECT_EQ(server.getSizes()[i], 0u) << i;
    }

    // The bank voice slots: three user banks of 128 and 32 drums.
    ASSERT_EQ(model->userVoices.getChildren().size(), 416u);
    EXPECT_EQ(server.getBankVoiceMap().size(), 416u);
    // The map leads from a content number to the id of the child, and userVoices is indexed by
    // that id, not by the content number.
    auto& first = *static_cast<Content*>(model->userVoices[server.getBankVoiceMap()[0x3F0800]]);
    EXPECT_EQ(numberOf(first), 0x3F0800u);
    EXPECT_EQ(textOf(first.contentName), "256:256:Initialized Voice");
    EXPECT_EQ(textOf(first.fileName), "3F0800-Voice.vce");
    // 0x3F281F is the last of the 32 drums, which start at 0x3F2800.
    auto& drum = *static_cast<Content*>(model->userVoices[server.getBankVoiceMap()[0x3F281F]]);
    EXPECT_EQ(textOf(drum.contentName), "256:256:Initialized Drum");
    EXPECT_EQ(textOf(drum.fileName), "3F281F-Voice.vce");
}

TEST_F(ContentModelTest, PresetTablesSizeThePresetLeaves) {
    // The tables have to be on disk before the server is constructed, because it takes the preset
    // sizes from them. Three voices and one click must give sizes 3 and 1, and waveforms, which
    // have no table, 0.
    std::vector<_ContentInfo> voices = {{0x3F0000, "A", "a.vce", 0, {}},
                                        {0x3F0001, "B", "b.vce", 0, {}},
                                        {0x3F0002, "C", "c.vce", 1, {}}};
    Configuration_vst_rack_qx("/presets/contents/voice.cfg", OpenMode_Write, &voices)
        .setContentInfo(nullptr);
    std::vector<_ContentInfo> clicks = {{1, "Click", "click.vce", 0, {}}};
    Configuration_vst_rack_qx("/presets/contents/click_voice.cfg", OpenMode_Write, &clicks)
        .setContentInfo(nullptr);

    Interface server(&manager, 1, 0, 0, 1, 0, 0, 0, "/presets", true);
    EXPECT_EQ(server.getSizes()[SizeIndex_PresetVoices], 3u);
    EXPECT_EQ(server.getSizes()[SizeIndex_ClickVoices], 1u);
    EXPECT_EQ(server.getSizes()[SizeIndex_PresetWaveforms], 0u);
    EXPECT_EQ(server.getModel()->presetVoices.getElementSum(), 3u);
    EXPECT_EQ(server.getModel()->clickVoices.getElementSum(), 1u);
    EXPECT_EQ(server.getModel()->getMode(), ModelRoot::Mode_LocalServer);
}

TEST_F(ContentModelTest, AClientModelMirrorsTheServedTree) {
    Interface server(&manager, 4, 0, 0, 1, 0, 0, 0, "/presets", false);
    // The client needs the server's sizes to lay out the same tree. Being declared after the
    // server, it is also destroyed first.
    auto client = std::make_unique<ContentsServiceModel>(&manager, server.getSizes());
    ASSERT_EQ(client->startAsClient(ModelName), 1u);
    EXPECT_EQ(client->getMode(), ModelRoot::Mode_Client);

    // Voices exist on the client with the same ids, and their values are the server's.
    ASSERT_EQ(client->userVoices.getChildren().size(), 416u);
    const unsigned int bankId = server.getBankVoiceMap()[0x3F0905];
    // The id comes from the server's map but is looked up in the client, which works only if both
    // use the same ids.
    auto* mirrored = dynamic_cast<Content*>(client->userVoices[bankId]);
    ASSERT_NE(mirrored, nullptr);
    EXPECT_EQ(numberOf(*mirrored), 0x3F0905u);
    EXPECT_EQ(textOf(mirrored->contentName), "256:256:Initialized Voice");

    // The data file name is left empty, and the server must make it from the number:
    // 3F8003-Voice.vce.
    _ContentInfo info{0x3F8003, "Lead", "", 2, {"0004-Waveform.wfm"}};
    // Starting from a failure value shows that the call itself sets the result.
    _ContSrvResult result = ContSrvResult_BadArgument;
    const unsigned int id = server.addContentInformation(ContType_Voice, info, result);
    ASSERT_EQ(result, ContSrvResult_Success);
    auto* added = dynamic_cast<Content*>(client->userVoices[id]);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(numberOf(*added), 0x3F8003u);
    EXPECT_EQ(textOf(added->fileName), "3F8003-Voice.vce");
    ASSERT_EQ(added->relatedFiles.getChildren().size(), 1u);

    // A server empties its tables before it fills them.
    server.removeContent(ContType_MultiTemplate, ContentNumber_Void);
    EXPECT_EQ(textOf(client->userMultiTemplates[3].contentName), "Initialized Multi");
    // With an Unused number the server chooses the slot. All were just emptied, so it takes 0 and
    // returns it.
    _ContentInfo multi{ContentNumber_Unused, "Song Mix", "", 0, {}};
    EXPECT_EQ(server.addContentInformation(ContType_MultiTemplate, multi, result), 0u);
    EXPECT_EQ(textOf(client->userMultiTemplates[0].contentName), "Song Mix");

    EXPECT_EQ(server.removeContent(ContType_Voice, id), 1u);
    // Looking up a removed id gives null, and the count falls back to the 416 bank slots.
    EXPECT_EQ(client->userVoices[id], nullptr);
    EXPECT_EQ(client->userVoices.getChildren().size(), 416u);
}

TEST_F(ContentModelTest, PresetRecordsEncodeAndDecode) {
    Interface server(&manager, 1, 0, 0, 1, 0, 0, 0, "/presets", true);
    PresetContentsTable& table = server.getModel()->presetVoices;
    _PresetContentInfo record{5, 0, "Init", "x.vce"};

    MemoryHolder holder(996);
    ASSERT_EQ(table.encodeChild(holder, &record), ModelResult_Success);
    // Behind the first 28 bytes come two numbers and two texts, each text with its length: 4 + 4 +
    // (4 + 32) + (4 + 32) = 80 bytes.
    ASSERT_EQ(holder.getLength(), 28u + 4 + 4 + 4 + 32 + 4 + 32);
    const unsigned char* payload = holder.getData() + 28;
    EXPECT_EQ(holder.peekU32(28), 5u);
    EXPECT_EQ(holder.peekU32(36), 32u);
    // Texts are written at their full 32 bytes, filled up with NULs. The first starts at payload
    // byte 12, after two numbers and its length, which puts the second length at 28 + 44 = 72.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(payload + 12), 32),
              std::string("Init") + std::string(28, '\0'));
    EXPECT_EQ(holder.peekU32(72), 32u);

    // Encoding leaves the position behind the record, so it is moved back to the record's start
    // before decoding.
    holder.seek(28, 0);
    _PresetContentInfo decoded{};
    ASSERT_EQ(table.decodeChild(holder, &decoded), ModelResult_Success);
    EXPECT_EQ(decoded.contentNumber, 5u);
    EXPECT_STREQ(decoded.name, "Init");
    EXPECT_STREQ(decoded.dataFileName, "x.vce");

    std::ostringstream text;
    table.toStringChild(text, &record, 0);
    // The text form puts a space after every field, the last one included.
    EXPECT_EQ(text.str(), "5 0 Init x.vce ");
    std::istringstream in("7 2 Piano p.vce ");
    ASSERT_EQ(table.fromStringChild(in, &decoded, 0), ModelResult_Success);
    EXPECT_EQ(decoded.contentNumber, 7u);
    EXPECT_EQ(decoded.favoriteFlag, 2u);
    EXPECT_STREQ(decoded.name, "Piano");
}

TEST_F(ContentModelTest, PresetRecordDecodingHonoursByteOrderAndBounds) {
    Interface server(&manager, 1, 0, 0, 1, 0, 0, 0, "/presets", true);
    PresetContentsTable& table = server.getModel()->presetVoices;
    // Builds a holder whose marker gives the byte order, 1 for big endian and 2 for little endian,
    // and leaves it positioned on the payload.
    auto holderWith = [](unsigned char marker, const std::vector<unsigned char>& payload) {
        auto holder = std::make_unique<MemoryHolder>(marker, 996);
        holder->writeBytes(payload.data(), static_cast<unsigned int>(payload.size()));
        holder->seek(28, 0);
        return holder;
    };
    // Numbers, one 40-character name, an empty file name.
    std::vector<unsigned char> bigEndian = {0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 40};
    bigEndian.insert(bigEndian.end(), 40, 'n');
    bigEndian.insert(bigEndian.end(), {0, 0, 0, 0});
    _PresetContentInfo decoded{};
    ASSERT_EQ(table.decodeChild(*holderWith(1, bigEndian), &decoded), ModelResult_Success);
    EXPECT_EQ(decoded.contentNumber, 9u);
    EXPECT_EQ(decoded.favoriteFlag, 1u);
    // The field keeps 31 characters and a NUL, but the decoder must still step over all 40 to find
    // the length of the file name behind them.
    EXPECT_EQ(std::string(decoded.name), std::string(31, 'n'));
    EXPECT_STREQ(decoded.dataFileName, "");

    // The same layout in little endian: numbers 9 and 1, then two texts of length 0.
    std::vector<unsigned char> littleEndian = {9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(table.decodeChild(*holderWith(2, littleEndian), &decoded), ModelResult_Success);
    EXPECT_EQ(decoded.contentNumber, 9u);

    // A text length that runs past the payload is refused and the record left as it was.
    std::vector<unsigned char> cut = {0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 1, 0, 'a', 'b'};
    // The cut payload holds a readable number, 3. Keeping 77 proves that nothing is stored before
    // the whole record has been decoded.
    decoded.contentNumber = 77;
    EXPECT_NE(table.decodeChild(*holderWith(1, cut), &decoded), ModelResult_Success);
    EXPECT_EQ(decoded.contentNumber, 77u);
}

} // namespace
