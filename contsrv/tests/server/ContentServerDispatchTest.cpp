/*
 * Sends events to a server through a recording client and checks the result code, the reply
 * payload and the events that clients receive. Requests travel as byte buffers, so the tests also
 * cover truncated fields, bad strings and big-endian data. Further tests follow how the server
 * recognizes clients by name, greets them and chooses between one recipient and a broadcast. The
 * remaining ones cover undo cleanup, storage devices, directory paths and version numbers.
 */
#include "contsrv/tests/support/ContentServerFixture.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "syssrv/evtsrv/memory/Convertor.h"

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;

namespace {

// The manager is declared first because server and client both hold a pointer to it, and members
// are destroyed in reverse order. The client comes last so that it connects to a server that
// already exists.
class ContentServerDispatchTest : public ::testing::Test {
protected:
    EventPortManager manager;
    std::unique_ptr<Server> server =
        makeServer(manager, freshUserRoot("dispatch"), 4u, 0u, 0u, 1u, 0u, 2u, 2u);
    RecordingClient client{&manager, "Port_Editor"};
};

TEST_F(ContentServerDispatchTest, TypesWithoutHandlerAnswer15AndDoNothing) {
    ASSERT_EQ(client.connectResult, 1u);
    for (unsigned int type : {81u, 18u, 19u, 28u, 33u, 39u, 60u, 63u, 74u, 79u, 1000u}) {
        MemoryHolder reply(16);
        EXPECT_EQ(client.request(type, words({7}).get(), &reply), ContSrvResult_BadArgument)
            << type;
        // The reply consists of the header alone, so an unhandled type adds no payload.
        EXPECT_EQ(reply.getLength(), EvtSrv_vst_rack_qx::EventHeaderSize) << type;
    }
    EXPECT_TRUE(client.of(EvtTyp_UpdateContents).empty());
    // A handled type answers 1 whatever its own outcome.
    EXPECT_EQ(client.request(EvtTyp_DestroyUndoContent, words({ContType_Performance}).get()),
              ContSrvResult_Success);
}

TEST_F(ContentServerDispatchTest, MalformedRequestsAreRefusedWithoutEffect) {
    // Set-last-sample-voice without its number changes nothing.
    MemoryHolder empty(0);
    EXPECT_EQ(client.request(EvtTyp_SetLastSampleVoice, &empty), ContSrvResult_BadArgument);
    EXPECT_EQ(server->getLastSampleVoice(), 0xFFFFFFFFu);

    // A cancel whose id field is cut short answers 15 in the reply's result.
    MemoryHolder shortCancel(4);
    shortCancel.currentOffset(2);
    MemoryHolder reply(16);
    // The 99 is stale content. A reply of one word with the value 15 shows that the server starts
    // the reply afresh instead of appending to it.
    reply.writeU32(99);
    EXPECT_EQ(client.request(EvtTyp_CancelLoad, &shortCancel, &reply), ContSrvResult_BadArgument);
    EXPECT_EQ(reply.getLength(), EvtSrv_vst_rack_qx::EventHeaderSize + 4);
    EXPECT_EQ(replyWord(reply, 0), 15u);

    // A string whose length runs past the payload, and one carrying NUL, are refused.
    MemoryHolder pastEnd(8);
    pastEnd.writeU32(1000);
    pastEnd.writeU32(0x41414141);
    EXPECT_EQ(client.request(EvtTyp_SystemAlert, &pastEnd), ContSrvResult_BadArgument);
    MemoryHolder withNul(8);
    EvtSrv_vst_rack_qx::Convertor::encode(withNul, std::string("a\0b", 3));
    EXPECT_EQ(client.request(EvtTyp_SystemAlert, &withNul), ContSrvResult_BadArgument);

    // An unreadable type for the table rewrite sends no notice.
    EXPECT_EQ(client.request(EvtTyp_OverwriteConfig, &empty), ContSrvResult_BadArgument);
    EXPECT_TRUE(client.of(EvtTyp_UpdateContents).empty());
}

// Undo data of performances survives both requests, including the one that names performances.
// Destroying the pattern undo also empties the voice undo directory, since pattern voices are kept
// there, but leaves the live pattern file alone.
TEST_F(ContentServerDispatchTest, DestroyingUndoContentClearsPatternAndSongUndoOnly) {
    const std::string work = server->getWorkDirectoryPath();
    const char byte = 1;
    auto stored = [&](char const* name) { return File::exists((work + name).c_str()); };
    for (char const* name : {"pattern/undo/001.ptn", "voice/undo/3FC000-Voice.vce",
                             "performance/undo/001.pfm", "pattern/001.ptn"}) {
        File::setFile((work + name).c_str(), &byte, 1);
    }
    EXPECT_EQ(client.request(EvtTyp_DestroyUndoContent, words({ContType_Performance}).get()),
              ContSrvResult_Success);
    EXPECT_TRUE(stored("performance/undo/001.pfm"));
    EXPECT_TRUE(stored("pattern/undo/001.ptn"));

    EXPECT_EQ(client.request(EvtTyp_DestroyUndoContent, words({ContType_Pattern}).get()),
              ContSrvResult_Success);
    EXPECT_FALSE(stored("pattern/undo/001.ptn"));
    EXPECT_FALSE(stored("voice/undo/3FC000-Voice.vce"));
    EXPECT_TRUE(stored("pattern/001.ptn"));
    EXPECT_TRUE(stored("performance/undo/001.pfm"));
}

TEST_F(ContentServerDispatchTest, LastSampleVoiceAndLoadSaveFlag) {
    MemoryHolder reply(16);
    client.request(EvtTyp_RequestLastSampleVoice, nullptr, &reply);
    EXPECT_EQ(replyWord(reply, 0), 0xFFFFFFFFu);
    EXPECT_EQ(client.request(EvtTyp_SetLastSampleVoice, words({0x3F8005}).get()),
              ContSrvResult_Success);
    // The same holder is used again on purpose: a length of one word after the second reply means
    // the earlier answer was replaced.
    client.request(EvtTyp_RequestLastSampleVoice, nullptr, &reply);
    EXPECT_EQ(reply.getLength(), EvtSrv_vst_rack_qx::EventHeaderSize + 4);
    EXPECT_EQ(replyWord(reply, 0), 0x3F8005u);

    client.request(EvtTyp_RequestLoadSaveFlag, nullptr, &reply);
    // The flag is read as a single byte straight after the header, not as a word.
    EXPECT_EQ(reply.getData()[EvtSrv_vst_rack_qx::EventHeaderSize], 0);
    // Without a reply holder nothing is written and the request still counts as handled.
    EXPECT_EQ(client.request(EvtTyp_RequestLoadSaveFlag, nullptr, nullptr), ContSrvResult_Success);
}

TEST_F(ContentServerDispatchTest, BigEndianRequestsAreReadAsSuch) {
    MemoryHolder request(EvtSrv_vst_rack_qx::ByteOrder_BigEndian, 4);
    // Reserves four bytes and yields their offset, so the number can be stored as raw bytes with
    // no conversion on the way. Read in the wrong order, 00 00 00 07 would come out as 0x07000000
    // instead of 7.
    const unsigned int at = request.getCurrentOffset(4);
    const unsigned char bigEndianSeven[] = {0, 0, 0, 7};
    std::copy(std::begin(bigEndianSeven), std::end(bigEndianSeven), request.getData() + at);
    client.request(EvtTyp_SetLastSampleVoice, &request);
    EXPECT_EQ(server->getLastSampleVoice(), 7u);
}

// The answer arrives as a separate event of the same type with an empty payload, which is why the
// second client is watched as well.
TEST_F(ContentServerDispatchTest, CheckCopyVoiceIsAnsweredToTheSenderOnly) {
    RecordingClient other(&manager, "Port_Other");
    EXPECT_EQ(client.request(EvtTyp_CheckCopyVoiceInMultiStore, nullptr), ContSrvResult_Success);
    ASSERT_EQ(client.of(EvtTyp_CheckCopyVoiceInMultiStore).size(), 1u);
    EXPECT_TRUE(client.of(EvtTyp_CheckCopyVoiceInMultiStore)[0].bytes.empty());
    EXPECT_TRUE(other.of(EvtTyp_CheckCopyVoiceInMultiStore).empty());
}

// Connecting under one of the two special names is enough to be greeted and recorded; no request
// is needed. Until the mms client exists, sending to its port reports NotConnected.
TEST_F(ContentServerDispatchTest, NamedClientsAreGreetedAndRecorded) {
    RecordingClient cms(&manager, cmsName);
    ASSERT_EQ(cms.of(EvtTyp_PostLoadSystem).size(), 1u);
    EXPECT_EQ(cms.of(EvtTyp_PostLoadSystem)[0].words, std::vector<std::uint32_t>{0});
    EXPECT_NE(server->getCmsClientIndex(), EvtSrv_vst_rack_qx::EvtPortIndex_Max);

    EXPECT_EQ(server->sendEventToMmsClientPort(EvtTyp_LoadSongFromSmf, 0, 1, "a.mid", 2, 3),
              EvtSrv_vst_rack_qx::EvtResult_NotConnected);
    RecordingClient mms(&manager, mmsName);
    EXPECT_EQ(mms.of(EvtTyp_PostLoadSongChain).size(), 1u);
    EXPECT_TRUE(mms.of(EvtTyp_PostLoadSongChain)[0].bytes.empty());
    EXPECT_EQ(
        server->sendEventToMmsClientPort(EvtTyp_LoadSongFromSmf, 4, 9, "a.mid", 2, 0xFFFFFFFF),
        EvtSrv_vst_rack_qx::EvtResult_Success);
    ASSERT_EQ(mms.of(EvtTyp_LoadSongFromSmf).size(), 1u);
    // index, id, string "a.mid" (length 5, 8 bytes of characters), first, second
    const std::vector<std::uint32_t> expected{4, 9, 5, 0, 0, 2, 0xFFFFFFFF};
    // The five characters are padded to eight bytes and fill words 3 and 4. Both are zeroed in a
    // copy, so the comparison covers the layout and the numbers around the text.
    auto got = mms.of(EvtTyp_LoadSongFromSmf)[0].words;
    got[3] = got[4] = 0; // the characters
    EXPECT_EQ(got, expected);
}

// An index stored at connect time could point at another client once an earlier one has left. The
// event must still reach the cms client, and neither the newcomer nor the editor client may
// receive it.
TEST_F(ContentServerDispatchTest, RecordedClientsAreFoundByNameAfterRenumbering) {
    // Clients ahead of the recorded one leave, so its index changes.
    auto before = std::make_unique<RecordingClient>(&manager, "Port_Before");
    RecordingClient cms(&manager, cmsName);
    before.reset();
    RecordingClient after(&manager, "Port_After");
    ASSERT_NE(server->getCmsClientIndex(), EvtSrv_vst_rack_qx::EvtPortIndex_Max);
    server->sendPostLoadWaveformEvent();
    EXPECT_EQ(cms.of(EvtTyp_PostLoadWaveform).size(), 1u);
    EXPECT_TRUE(after.of(EvtTyp_PostLoadWaveform).empty());
    EXPECT_TRUE(client.of(EvtTyp_PostLoadWaveform).empty());
}

// With no cms client recorded, the event falls back to a broadcast, in contrast to the single
// recipient of the test above.
TEST_F(ContentServerDispatchTest, PostLoadWaveformGoesToEveryClientWithoutCms) {
    RecordingClient other(&manager, "Port_Other");
    server->sendPostLoadWaveformEvent();
    EXPECT_EQ(client.of(EvtTyp_PostLoadWaveform).size(), 1u);
    EXPECT_EQ(other.of(EvtTyp_PostLoadWaveform).size(), 1u);
}

TEST_F(ContentServerDispatchTest, StorageDeviceChangesAreListedAndAnnounced) {
    // Strings are encoded back to back with no count in front, so the number of strings alone
    // tells the server which form of the request it has.
    auto change = [&](std::vector<std::string> const& strings) {
        MemoryHolder request(64);
        for (const std::string& text : strings) {
            EvtSrv_vst_rack_qx::Convertor::encode(request, text);
        }
        return client.request(EvtTyp_ChangedStorageDevice, &request);
    };
    auto listed = [&] {
        MemoryHolder reply(64);
        client.request(EvtTyp_RequestStorageDeviceList, nullptr, &reply);
        std::vector<std::string> names;
        // Skips the header; the string list starts directly behind it.
        reply.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        EXPECT_TRUE(EvtSrv_vst_rack_qx::Convertor::decodeStringList(reply, names));
        return names;
    };
    // Three strings give no label, so the entry is named after the last part of the device path,
    // sda1. With five strings, label and device part are joined to BACKUP_sdb1. The iso9660 disc
    // is accepted and announced, which makes three events, but it never enters the list.
    EXPECT_EQ(change({"connect", "/dev/sda1", "/media/sda1"}), ContSrvResult_Success);
    EXPECT_EQ(change({"connect", "/dev/sdb1", "/media/sdb1", "vfat", "BACKUP"}),
              ContSrvResult_Success);
    EXPECT_EQ(change({"connect", "/dev/sr0", "/media/cdrom", "iso9660", "DISC"}),
              ContSrvResult_Success);
    EXPECT_EQ(listed(), (std::vector<std::string>{"unknown device (sda1)", "BACKUP_sdb1"}));
    EXPECT_EQ(client.of(EvtTyp_ChangedStorageDevice).size(), 3u);

    EXPECT_EQ(change({"disconnect", "/dev/sda1"}), ContSrvResult_Success);
    EXPECT_EQ(listed(), std::vector<std::string>{"BACKUP_sdb1"});
    // Four strings: the optional pair is incomplete.
    EXPECT_EQ(change({"connect", "/dev/sdc1", "/media/sdc1", "vfat"}), ContSrvResult_BadArgument);
    // An empty device path sets the message id and announces nothing.
    client.forget();
    EXPECT_EQ(change({"disconnect", ""}), ContSrvResult_Success);
    EXPECT_TRUE(client.of(EvtTyp_ChangedStorageDevice).empty());
    unsigned short messageId = 0;
    server->getModel()->messageId.get(messageId, false);
    EXPECT_EQ(messageId, 2);
}

TEST_F(ContentServerDispatchTest, WorkDirectoryOfAType) {
    // The old text must be replaced, not extended, by the path.
    std::string out = "old";
    server->getWorkDirectory(out, ContType_Voice);
    EXPECT_EQ(out, "/test-dispatch/contents/current/voice/");
    EXPECT_EQ(server->getStorageDirectoryPath(), "/test-dispatch/contents/storage/");
}

TEST(ContentServerVersionTest, IdentifyNumbers) {
    // The result is the number minus 10, held within 0 to 127: 11 gives 1, 137 gives exactly 127,
    // 500 stops at 127 and -3 at 0.
    const std::pair<long, unsigned char> cases[] = {
        {10, 0}, {11, 1}, {137, 127}, {500, 127}, {-3, 0}};
    for (const auto& [number, identify] : cases) {
        EXPECT_EQ(Server::identifyVersionFromNumber(number), identify) << number;
    }
}

} // namespace
