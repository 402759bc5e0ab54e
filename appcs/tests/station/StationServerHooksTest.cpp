/*
 * Calls the station server's hooks directly, from file naming and conversion to wave memory,
 * directory lists and the opening of projects, and finally starts a server through its library
 * entries. HookSpyServer records conversion calls in hooks, which shows which ones ran and in what
 * order. A conversion test copies a record into a source Data, passes it with an empty
 * destination, and checks the result and the payload. The entry test has no fixture and so sets up
 * its own folders.
 */
#include "appcs/tests/support/ImportProjects.h"
#include "appcs/tests/support/OlderSequences.h"
#include "appcs/tests/support/StationServerFixture.h"

#include "contsrv/content/ContentNames.h"
#include "contsrv/files/Data.h"
#include "contsrv/waveform/WaveformData.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/utilsrv/ApplicationManager.h"

#include <cstdlib>
#include <filesystem>
#include <future>

namespace AppcsTest {
namespace {

using namespace ContSrv_vst_rack_qx;

class StationServerHooksTest : public StationServerFixtureOf<HookSpyServer> {};

TEST_F(StationServerHooksTest, OlderVoiceKindsAreNamedAndNumberedAsVoices) {
    std::string voice;
    // The name made for ContType_Voice is the reference. The older kinds must give the same name
    // and lead back to the same number, so that a voice is found whichever kind it is asked for
    // by.
    ASSERT_EQ(server->createDataFilename(ContType_Voice, 0x3F2805, voice), ContSrvResult_Success);
    for (_ContType kind : {ContType_DrumVoice, ContType_MixingVoice, ContType_PatternSampleVoice,
                           ContType_SongSampleVoice}) {
        std::string name;
        EXPECT_EQ(server->createDataFilename(kind, 0x3F2805, name), ContSrvResult_Success);
        EXPECT_EQ(name, voice) << kind;
        EXPECT_EQ(server->getContentNumberFromFilename(kind, voice.c_str()), 0x3F2805u) << kind;
    }
    std::string waveform;
    server->createDataFilename(ContType_Waveform, 3, waveform);
    EXPECT_NE(waveform, voice);
}

TEST_F(StationServerHooksTest, EachContentKindTakesItsConversion) {
    // Success with no output means that a kind is accepted but writes nothing, as with Master and
    // PatternChain. A SongChain passes through unchanged, and BadArgument marks kinds that are not
    // converted.
    const struct {
        _ContType type;
        Bytes source;
        unsigned int result;
        Bytes converted;
    } cases[] = {
        {ContType_Master, {1, 2}, ContSrvResult_Success, {}},
        {ContType_PatternChain, {1, 2}, ContSrvResult_Success, {}},
        {ContType_SongChain, {1, 2, 3}, ContSrvResult_Success, {1, 2, 3}},
        {ContType_PresetWaveform, {1, 2}, ContSrvResult_BadArgument, {}},
        {ContType_WaveImage, {1, 2}, ContSrvResult_BadArgument, {}},
        {ContType_Voice, Bytes(10, 0), ContSrvResult_ReadError, {}},
    };
    for (const auto& c : cases) {
        auto source =
            std::make_unique<Data>(OpenMode_ReadWrite, static_cast<unsigned int>(c.source.size()));
        std::copy(c.source.begin(), c.source.end(), source->getPayload());
        Data destination;
        EXPECT_EQ(server->convertFromKoralVT(c.type, *source, destination), c.result) << c.type;
        EXPECT_EQ(Bytes(destination.getPayload(),
                        destination.getPayload() + destination.getPayloadLength()),
                  c.converted)
            << c.type;
        // Whether the conversion succeeded or not, the position stands just behind the event
        // header, so reading can start at the payload without a seek.
        EXPECT_EQ(destination.currentOffset(0), EvtSrv_vst_rack_qx::EventHeaderSize) << c.type;
    }

    // A voice, the same through either series; every kind of voice converts.
    for (_ContType kind : {ContType_Voice, ContType_MixingVoice, ContType_DrumVoice,
                           ContType_PatternSampleVoice, ContType_SongSampleVoice}) {
        // The comparison with >= picks the two sample kinds, which relies on their values being
        // the highest among the kinds listed here. A mixing voice uses the normal voice record.
        const Bytes record = kind == ContType_DrumVoice            ? drumVoice("D", 1, 0).bytes()
                             : kind >= ContType_PatternSampleVoice ? sampleVoice(1, "S")
                                                                   : normalVoice("N", 1, 0).bytes();
        auto source =
            std::make_unique<Data>(OpenMode_ReadWrite, static_cast<unsigned int>(record.size()));
        std::copy(record.begin(), record.end(), source->getPayload());
        Data destination;
        EXPECT_EQ(server->convertFromKoralLX(kind, *source, destination), ContSrvResult_Success)
            << kind;
        EXPECT_GT(destination.getPayloadLength(), 0u) << kind;
        EXPECT_EQ(destination.currentOffset(0), EvtSrv_vst_rack_qx::EventHeaderSize) << kind;
    }
    // The six calls of the first loop fill entries 0 to 5. The first LX call then leaves two
    // entries, LX 4 and VT 4, which shows that the LX hook hands a voice on to the VT one.
    EXPECT_EQ(server->hooks.front(), "VT 2");
    EXPECT_EQ(server->hooks.at(6), "LX 4");
    EXPECT_EQ(server->hooks.at(7), "VT 4");
    // An empty map changes nothing and answers at once; a null name is refused.
    Data empty;
    EXPECT_EQ(server->exchangeWaveformNumber(empty, {}), ContSrvResult_Success);
    EXPECT_EQ(server->exchangeVoiceName(empty, nullptr), ContSrvResult_BadArgument);
}

TEST_F(StationServerHooksTest, MixesSystemsAndSequencesTakeTheirConversionsInEachSeries) {
    OlderSong song;
    // Some sizes sit right at the limit: 1483 bytes are enough for a song multi, while 1482 are
    // too few for a pattern multi. The arpeggio's four zero bytes read as a header size of 0, so
    // it fails with BadFormat and not for missing data.
    const struct {
        _ContType type;
        Bytes record;
        unsigned int vt;
        unsigned int lx;
    } cases[] = {
        {ContType_Performance, Bytes(787, 0), ContSrvResult_Success, ContSrvResult_Success},
        {ContType_MultiTemplate, Bytes(1483, 0), ContSrvResult_Success, ContSrvResult_Success},
        {ContType_PatternMulti, Bytes(1482, 0), ContSrvResult_ReadError, ContSrvResult_ReadError},
        {ContType_SongMulti, Bytes(1483, 0), ContSrvResult_Success, ContSrvResult_Success},
        // The LX system record is the shorter one.
        {ContType_System, Bytes(545, 0), ContSrvResult_ReadError, ContSrvResult_Success},
        {ContType_Song, song.bytes(), ContSrvResult_Success, ContSrvResult_Success},
        {ContType_Pattern, Bytes(700, 0), ContSrvResult_ReadError, ContSrvResult_ReadError},
        {ContType_Arpeggio, Bytes(4, 0), ContSrvResult_BadFormat, ContSrvResult_BadFormat},
    };
    for (const auto& c : cases) {
        for (bool lx : {false, true}) {
            // Both series get a new source and destination, so nothing left by the first
            // conversion can influence the second.
            auto source = std::make_unique<Data>(OpenMode_ReadWrite,
                                                 static_cast<unsigned int>(c.record.size()));
            std::copy(c.record.begin(), c.record.end(), source->getPayload());
            Data destination;
            const unsigned int result =
                lx ? server->convertFromKoralLX(c.type, *source, destination)
                   : server->convertFromKoralVT(c.type, *source, destination);
            EXPECT_EQ(result, lx ? c.lx : c.vt) << c.type << (lx ? " LX" : " VT");
            // A refused record leaves nothing behind.
            EXPECT_EQ(destination.getPayloadLength() > 0, result == ContSrvResult_Success)
                << c.type;
        }
    }
}

TEST_F(StationServerHooksTest, ConversionsOnTwoThreadsDoNotMeetInTheConverter) {
    // A copy on the request thread may convert while a load converts on the save/load thread.
    auto convertAll = [this](const std::string& name, std::uint8_t volume) {
        Record voice = normalVoice(name, 1, 0);
        // The voices differ in name and in this byte, so state shared between two conversions
        // would show as a difference from the reference output.
        voice.byte(83, volume);
        std::vector<Bytes> outputs;
        // Twenty rounds give the two threads a good chance to overlap.
        for (int i = 0; i < 20; ++i) {
            auto source = std::make_unique<Data>(OpenMode_ReadWrite, NormalVoiceSize);
            std::copy(voice.bytes().begin(), voice.bytes().end(), source->getPayload());
            Data destination;
            server->convertFromKoralVT(ContType_Voice, *source, destination);
            outputs.emplace_back(destination.getPayload(),
                                 destination.getPayload() + destination.getPayloadLength());
        }
        return outputs;
    };
    // The reference outputs are made one after the other, before a second thread exists.
    const Bytes first = convertAll("First", 10).front();
    const Bytes second = convertAll("Second", 20).front();
    auto a = std::async(std::launch::async, convertAll, "First", 10);
    auto b = std::async(std::launch::async, convertAll, "Second", 20);
    // The bounded wait reports conversions that block each other, where get() alone would wait
    // without limit.
    ASSERT_EQ(a.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    ASSERT_EQ(b.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The threads just collect their outputs; the comparisons run here on the test thread.
    for (const Bytes& output : a.get()) {
        EXPECT_EQ(output, first);
    }
    for (const Bytes& output : b.get()) {
        EXPECT_EQ(output, second);
    }
}

TEST_F(StationServerHooksTest, TheWaveMemoryKeepsNothingAndIsAlwaysFree) {
    EXPECT_EQ(server->getDimmSize(), 0x40000000u);
    EXPECT_EQ(server->getUnusedDimmSize(), 0x40000000u);
    server->clearDimm();
    // The id is simply the size asked for, and the address is the id, so two waves of equal size
    // share both. As no wave is kept, the size of a known id reads as 0.
    EXPECT_EQ(server->getWaveId(4096), 4096u);
    EXPECT_EQ(server->getWaveAddress(77), 77u);
    EXPECT_EQ(server->getWaveSize(77), 0u);
    server->releaseWaveId(77);
    std::uint8_t bytes[4] = {1, 2, 3, 4};
    EXPECT_EQ(server->receiveWaveImageFromMemory(bytes, 4, 77, 0), ContSrvResult_Success);
    // Receiving reports success although it delivers nothing; the buffer keeps what it held.
    EXPECT_EQ(bytes[0], 1);
    // The qualified name calls StationServer's own version even where the spy class overrides it.
    EXPECT_EQ(server->StationServer::sendWaveImageToMemory(bytes, 4, 77, 0), ContSrvResult_Success);
}

TEST_F(StationServerHooksTest, WaveRecordsPairWithKeybanksTwoForAStereoOne) {
    WaveformData waveform;
    WaveformData::Keybank mono;
    // sampleBlockCount decides how many records a keybank takes. Here the first record goes to the
    // left side of keybank 0, and the second and third go to the left and right sides of keybank
    // 1.
    mono.sampleBlockCount = 1;
    WaveformData::Keybank stereo;
    stereo.sampleBlockCount = 2;
    waveform.addKeybank(mono);
    waveform.addKeybank(stereo);
    const std::vector<ProjectFile::_WaveInfo> records = {{10, 1, 101}, {20, 2, 102}, {30, 3, 103}};
    ASSERT_EQ(server->setWaveInfoToKeybank(waveform, records), ContSrvResult_Success);
    WaveformData::Keybank k;
    waveform.getKeybank(k, 0);
    EXPECT_EQ(k.waveIdL, 1u);
    EXPECT_EQ(k.waveStartAddressL, 101u);
    waveform.getKeybank(k, 1);
    EXPECT_EQ(k.waveIdL, 2u);
    EXPECT_EQ(k.waveStartAddressL, 102u);
    EXPECT_EQ(k.waveIdR, 3u);
    EXPECT_EQ(k.waveStartAddressR, 103u);

    std::vector<ProjectFile::_WaveInfo> back = {{9, 9, 9}};
    ASSERT_EQ(server->getWaveInfoFromKeybank(waveform, back), ContSrvResult_Success);
    // The earlier entry {9, 9, 9} is dropped. Of the records set above only the wave ids come
    // back: the first field is 0 and the address is 1 instead of 101, just as getWaveSize and
    // getWaveAddress answer for an id.
    EXPECT_EQ(back, (std::vector<ProjectFile::_WaveInfo>{{0, 1, 1}, {0, 2, 2}, {0, 3, 3}}));

    // The number of records must match exactly. These keybanks need 1 + 2 = 3, so four are refused
    // just like two.
    auto more = records;
    more.push_back({40, 4, 104});
    EXPECT_EQ(server->setWaveInfoToKeybank(waveform, more), ContSrvResult_BadFormat);
    EXPECT_EQ(server->setWaveInfoToKeybank(waveform, {{10, 1, 101}, {20, 2, 102}}),
              ContSrvResult_BadFormat);
}

TEST_F(StationServerHooksTest, DirectoryListsShowOlderProjectsWithTheirKind) {
    // The files are all written in the same way, so the kinds expected below follow from their
    // names. An extension in lower case counts too.
    for (const char* file : {"voice.d2v", "ALL.B7A", "EDIT.D2E", "RACK.D6E", "SONG.D3A"}) {
        ContSrvTest::StorageFolders::write(folders.storage / file);
    }
    std::filesystem::create_directory(folders.storage / "folder.D2A");
    const std::string directory = folders.storageDirectory();
    // A kind of 0 stands for no element written: the call succeeds, but the file, such as a D3A
    // companion, does not appear in the list. A directory gets 11 even with a project's extension.
    const struct {
        const char* name;
        unsigned int kind;
    } cases[] = {{"voice.d2v", 2}, {"ALL.B7A", 1},  {"EDIT.D2E", 7},
                 {"RACK.D6E", 0},  {"SONG.D3A", 0}, {"folder.D2A", 11}};
    for (const auto& c : cases) {
        MemoryHolder holder(64);
        EXPECT_EQ(server->encodeFileListElement(holder, directory, c.name), ContSrvResult_Success)
            << c.name;
        // The element begins behind the room kept for the event header, with the kind first and
        // the name after it. If nothing was written, readU32 returns false.
        holder.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        std::uint32_t kind = 0;
        const bool written = holder.readU32(kind);
        EXPECT_EQ(written ? kind : 0u, c.kind) << c.name;
        if (written) {
            std::string name;
            EvtSrv_vst_rack_qx::Convertor::decode(holder, name);
            EXPECT_EQ(name, c.name);
        }
    }
    // A file that does not exist is an error, unlike an existing file that is merely left out.
    MemoryHolder holder(64);
    EXPECT_EQ(server->encodeFileListElement(holder, directory, "missing.D2A"),
              ContSrvResult_NoSuchFile);
}

TEST_F(StationServerHooksTest, OnlyOlderProjectsOpenedForReadingBecomeContainers) {
    put("voice.d2v", OlderProject().build());
    put("SONG.D3A", vtCompanion());
    // result starts with a value that a successful open replaces, so a call that leaves it alone
    // can be recognised.
    _ContSrvResult result = ContSrvResult_NoContent;
    // The caller owns the returned project, hence the unique_ptr. This project holds no items and
    // opens without a companion beside it.
    std::unique_ptr<ProjectFile> opened(
        server->createProjectFile(folders.in("voice.d2v").c_str(), OpenMode_Read, 1, result));
    EXPECT_NE(opened, nullptr);
    EXPECT_EQ(result, ContSrvResult_Success);
    result = ContSrvResult_NoContent;
    EXPECT_EQ(server->createProjectFile(folders.in("SONG.D3A").c_str(), OpenMode_Read, 2, result),
              nullptr);
    // A null pointer with an untouched result means that the hook does not take the file, as
    // opposed to an open that failed.
    EXPECT_EQ(result, ContSrvResult_NoContent);
    EXPECT_EQ(server->createProjectFile(folders.in("voice.d2v").c_str(), OpenMode_Write, 3, result),
              nullptr);
    // Declining to open for writing must not create a companion file either.
    EXPECT_FALSE(std::filesystem::exists(folders.in("voice.d3v")));
}

TEST(StationServerEntryTest, AHostStartsAndEndsTheServerByItsEntries) {
    ContSrvTest::StorageFolders folders;
    // The variables have to be set before liborvappcs_init, as the started server's work path is
    // expected to begin with user.
    const std::string user = folders.base.string();
    ::setenv("KORAL_QX_EDITOR_USER", user.c_str(), 1);
    ::setenv("KORAL_QX_EDITOR_PRESET", (user + "/preset").c_str(), 1);
    UtilSrv_vst_rack_qx::ApplicationManager host;
    // argv takes pointers to writable characters, so the arguments are arrays and not literals.
    char program[] = "host";
    char local[] = "--start-local";
    char images[] = "--load-waveimage";
    char* argv[] = {program, local, images};
    void* started = liborvappcs_init(3, argv, &host);
    ::unsetenv("KORAL_QX_EDITOR_USER");
    ::unsetenv("KORAL_QX_EDITOR_PRESET");
    // The variables are cleared before this check, because a failed ASSERT ends the test and would
    // leave them set for later tests in the process.
    ASSERT_NE(started, nullptr);
    auto* server = static_cast<StationServer*>(started);
    // Searching backwards from position 0 can match at the start of the path and nowhere else,
    // which makes this a test for the prefix.
    EXPECT_EQ(server->getWorkDirectoryPath().rfind(user, 0), 0u);
    EXPECT_EQ(server->getStorageDirectoryPath(), folders.storageDirectory());
    liborvappcs_fin(started);
    liborvappcs_fin(nullptr);
    EXPECT_EQ(liborvappcs_init(0, nullptr, nullptr), nullptr);
    // The pattern is meant for paths that begin with user, including those beside the folder and
    // not just inside it.
    File::remove((user + "*").c_str());
}

} // namespace
} // namespace AppcsTest
