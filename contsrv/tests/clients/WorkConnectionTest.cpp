// The work client's connection, voice map, content resolution and notification dispatch.
#include "contsrv/tests/support/WorkFixture.h"

#include "contsrv/clients/WorkManager.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/modelsrv/ModelConstants.h"

using namespace ContSrv_vst_rack_qx;
using namespace ContSrvTest;
using ModelSrv_vst_rack_qx::ModelPartId_Void;

namespace {

// The mirror has to exist before any other answer means anything, so a null model stops the test
// here, while later mismatches are only recorded and the test goes on.
TEST_F(WorkTest, ConnectsAsTheModelAssistantsClientAndMirrorsTheModel) {
    ASSERT_NE(work->getModel(), nullptr);
    EXPECT_EQ(server->getCmsClientIndex(), server->getClientPortIndex(cmsName));
    EXPECT_EQ(work->getWorkDirectoryPath(), userRoot + "/contents/current/");
    EXPECT_EQ(work->getPresetDirectoryPath(), "/work-presets/contents/");

    const auto map = work->getVoiceMap();
    // A preset voice is held as 0x80000000 plus its record's position, so 0x3F0000 is record 0 and
    // 0x3F0001 is record 1. getContentId gives back the low part, together with the table it
    // belongs to.
    EXPECT_EQ(map.at(0x3F0000), 0x80000000u);
    EXPECT_EQ(map.at(0x3F0001), 0x80000001u);
    // The preset entry wins over the bank voice with the same number.
    EXPECT_EQ(map.at(0x3F2800), 0x80000002u);
    // A bank voice keeps the id the server uses for it, so an id taken from this map can be
    // compared directly with one from the server.
    EXPECT_EQ(map.at(0x3F0800), server->getBankVoiceMap().at(0x3F0800));
    EXPECT_EQ(work->getBankVoiceMap().size(), 416u);

    // A voice added on the server reaches the map through the model's notices, and leaves it.
    const unsigned int id = add(ContType_Voice, 0x3F8083, "Mix");
    // There is no wait between add and this lookup: the test relies on the model's notice having
    // been applied by the time add returns.
    EXPECT_EQ(work->getVoiceMap().at(0x3F8083), id);
    // The Interface:: overload is given the part id that add returned, not the content number.
    EXPECT_EQ(server->Interface::removeContent(ContType_Voice, id), 1u);
    EXPECT_EQ(work->getVoiceMap().count(0x3F8083), 0u);
}

TEST_F(WorkTest, VoiceMapUpkeep) {
    // A voice without a number gets no entry, otherwise all such voices would compete for the void
    // key.
    work->updateVoiceIncrease(7000, ContentNumber_Void);
    work->updateVoiceIncrease(7001, 0x3F8090);
    // The first id to claim a number keeps it: 7002 arrives second and 7001 stays.
    work->updateVoiceIncrease(7002, 0x3F8090);
    EXPECT_EQ(work->getVoiceMap().at(0x3F8090), 7001u);
    EXPECT_EQ(work->getVoiceMap().count(ContentNumber_Void), 0u);

    // Two keys on one id: only the first in key order goes.
    work->updateVoiceIncrease(7001, 0x3F8091);
    // The decrease is given an id while the map is keyed by number, so the entry is found by its
    // value: 0x3F8090 goes and 0x3F8091 stays.
    work->updateVoiceDecrease(7001);
    EXPECT_EQ(work->getVoiceMap().count(0x3F8090), 0u);
    EXPECT_EQ(work->getVoiceMap().at(0x3F8091), 7001u);
    // No entry holds 9999; the call only has to return without throwing.
    work->updateVoiceDecrease(9999);

    // A removed bank voice keeps its entry; a mixing voice loses it.
    work->eraseVoiceMap(0x3F0800);
    EXPECT_EQ(work->getVoiceMap().count(0x3F0800), 1u);
    work->eraseVoiceMap(0x3F8091);
    EXPECT_EQ(work->getVoiceMap().count(0x3F8091), 0u);
}

TEST_F(WorkTest, ResolvesContentsToUserIdsAndPresetRecords) {
    // The number is both input and output. PresetArpeggio 2 comes back as index 1, and 3 comes
    // back as 2 although no record is found, while 0 is left alone. The dummy waveform's number
    // likewise becomes 0.
    struct Case {
        _ContType type;
        unsigned int number;
        // A preset record can only be reported through the table pointer. Without one, 0x3F0001
        // yields the void id, because a bare record index could be mistaken for a user id.
        bool withTable;
        unsigned int id;
        const char* table; // model name of the preset table, or null
        unsigned int numberAfter;
    };
    const unsigned int bankId = server->getBankVoiceMap().at(0x3F0905);
    const Case cases[] = {
        {ContType_Voice, 0x3F0905, true, bankId, nullptr, 0x3F0905},
        {ContType_Voice, 0x3F0001, true, 1, "PresetVoices", 0x3F0001},
        {ContType_Voice, 0x3F0001, false, ModelPartId_Void, nullptr, 0x3F0001},
        {ContType_Voice, 0x00FF0001, true, 1, "ClickVoices", 0x00FF0001},
        {ContType_Voice, 0x00FF0012, true, ModelPartId_Void, nullptr, 0x00FF0012},
        {ContType_Voice, 0x3F8099, true, ModelPartId_Void, nullptr, 0x3F8099},
        {ContType_PresetArpeggio, 0, true, ModelPartId_Void, nullptr, 0},
        {ContType_PresetArpeggio, 2, true, 1, "PresetArpeggios", 1},
        {ContType_PresetArpeggio, 3, true, ModelPartId_Void, nullptr, 2},
        {ContType_PresetSongMulti, 1, true, 1, "PresetSongs", 1},
        {ContType_PresetSong, 1, false, ModelPartId_Void, nullptr, 1},
        {ContType_Arpeggio, 1, true, 1, nullptr, 1},
        {ContType_Waveform, ContentNumber_DummyWaveform, true, ModelPartId_Void, nullptr, 0},
        {ContType_Song, ContentNumber_Void, true, ModelPartId_Void, nullptr, ContentNumber_Void},
    };
    for (const Case& c : cases) {
        // getContentId may rewrite the number through its reference, so it gets a copy and the row
        // keeps its input.
        unsigned int number = c.number;
        PresetContentsTable* table = nullptr;
        const unsigned int id = work->getContentId(c.type, number, c.withTable ? &table : nullptr);
        EXPECT_EQ(id, c.id) << c.type << " " << c.number;
        EXPECT_EQ(number, c.numberAfter) << c.type << " " << c.number;
        // Null becomes an empty string on both sides, since a std::string must not be built from a
        // null pointer.
        EXPECT_EQ(table == nullptr ? std::string() : std::string(table->getName()),
                  c.table == nullptr ? std::string() : std::string(c.table))
            << c.type << " " << c.number;
    }
}

// Kept outside the test because a plain function pointer cannot capture a local variable.
std::vector<std::pair<unsigned int, int>> callbackCalls;
void remember(_ContType type, void* argument) {
    callbackCalls.push_back({type, *static_cast<int*>(argument)});
}

TEST_F(WorkTest, NotificationsReachTheHooksAndCallbacks) {
    // Events sent by the server to every client, as its handlers do.
    auto notify = [&](unsigned int type, std::unique_ptr<MemoryHolder> payload) {
        // A notice without a payload is passed as a null holder. The hooks' records are compared
        // without waiting, so the handlers must have run once the sends return.
        EXPECT_EQ(server->sendClientPort(type, payload.get(), nullptr, 0),
                  EvtSrv_vst_rack_qx::EvtResult_Success)
            << type;
    };
    // The order of the fields is the message layout: two words, the path, then two more words. The
    // last word shows up only in the pattern hooks; the song messages carry 9 but report 0.
    auto smf = [](std::uint32_t second) {
        auto holder = words({3, 44});
        EvtSrv_vst_rack_qx::Convertor::encode(*holder, "/tmp/take.mid");
        holder->writeU32(5);
        holder->writeU32(second);
        return holder;
    };
    notify(EvtTyp_PostLoadSystem, words({2}));
    notify(EvtTyp_PostLoadSongChain, nullptr);
    notify(EvtTyp_PostLoadSongPattern, words({4}));
    notify(EvtTyp_PostLoadWaveform, nullptr);
    notify(EvtTyp_PostLoadArpeggio, nullptr);
    notify(EvtTyp_LoadSongFromSmf, smf(9));
    notify(EvtTyp_LoadPatternFromSmf, smf(6));
    notify(EvtTyp_SaveSongToSmf, smf(9));
    notify(EvtTyp_SavePatternToSmf, smf(7));
    notify(EvtTyp_CheckCopyVoiceInMultiStore, nullptr);
    // The progress notice adds no record: the expected list ends with copyVoice.
    notify(EvtTyp_ProgressSave, words({1000, 1, 1}));
    // This local string hides the fixture's client of the same name, which is why the client is
    // reached through this-> from here on.
    const std::string work = userRoot + "/contents/current/";
    EXPECT_EQ(this->work->calls,
              (std::vector<std::string>{
                  "system 2 " + work + "system.sys", "songChain " + work + "songchain.sch",
                  "songPattern 4", "waveform", "arpeggio", "loadSong 3 44 /tmp/take.mid 5 0",
                  "loadPattern 3 44 /tmp/take.mid 5 6", "saveSong 3 44 /tmp/take.mid 5 0",
                  "savePattern 3 44 /tmp/take.mid 5 7", "copyVoice"}));

    // Content-table updates call every registered callback in order; deregistering removes
    // every entry of an argument.
    callbackCalls.clear();
    int a = 1;
    int b = 2;
    // Nothing is registered yet, so type 6 must not appear among the recorded calls.
    notify(EvtTyp_UpdateContents, words({6}));
    this->work->registerCallbackFunction(&remember, &a);
    this->work->registerCallbackFunction(&remember, &b);
    // Registering the same pair again adds a second entry, so type 7 reaches a, b and a once more.
    this->work->registerCallbackFunction(&remember, &a);
    notify(EvtTyp_UpdateContents, words({7}));
    // Both entries of a go in one call, which leaves b as the sole receiver of the arpeggio
    // update.
    this->work->deregisterCallbackFunction(&a);
    // The server rewrites a table on request and tells every client.
    EXPECT_EQ(this->work->requestOverWriteConfig(ContType_Arpeggio), 1u);
    EXPECT_EQ(callbackCalls, (std::vector<std::pair<unsigned int, int>>{
                                 {7, 1}, {7, 2}, {7, 1}, {ContType_Arpeggio, 2}}));
}

// A plain TEST has no fixture and so no server to connect to. The two variables are set before the
// client is built, to keep its failing connection attempt short.
TEST(WorkWithoutServerTest, AnswersWithoutModel) {
    ::setenv("EVTSRV_CONNECT_RETRY_TIMES", "1", 1);
    ::setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "0", 1);
    EvtSrv_vst_rack_qx::EventPortManager manager;
    manager.lock();
    {
        // The inner scope ends the client's life while the manager is still locked; the unlock
        // comes after its destructor.
        Work work(&manager, cmsName);
        ::unsetenv("EVTSRV_CONNECT_RETRY_TIMES");
        ::unsetenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME");
        EXPECT_EQ(work.getModel(), nullptr);
        EXPECT_TRUE(work.getVoiceMap().empty());
        std::vector<_ContentInfo> list;
        // Without a model the getters answer with a result code, a void number or zero instead of
        // reaching through the null pointer.
        EXPECT_EQ(work.getContentInfoList(ContType_Voice, list), ContSrvResult_NoModel);
        EXPECT_EQ(work.getUnusedWaveformNumber(), ContentNumber_Void);
        EXPECT_EQ(work.getLoadSaveFlag(), 0u);
        unsigned int used = 0;
        unsigned int capacity = 0;
        EXPECT_NE(work.getContentsSize(ContType_Song, used, capacity), 1u);
        EXPECT_EQ(work.removeContent(ContType_Song, 1), 15u);
    }
    manager.unlock();
    // The library's manager of clients starts empty.
    EXPECT_TRUE(WorkManager::master.getWorks().empty());
}

} // namespace
