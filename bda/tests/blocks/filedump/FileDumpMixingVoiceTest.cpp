// Mixing voices received as file dumps: the content service's room for them (in use against its
// capacity, counted through one store as the dumps are written and removed) and the store command
// that clears every multi's mixing voices first.
#include "bda/blocks/filedump/BulkExecuterFileDump.h"
#include "bda/blocks/filedump/FileDumpPacking.h"
#include "bda/tests/support/BulkDumpFixture.h"

#include "cma/jobs/JobEvents.h"
#include "cma/tests/support/JobFixture.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <algorithm>
#include <string>

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::Bytes;
using ContSrv_vst_rack_qx::ContType_MultiTemplate;
using ContSrv_vst_rack_qx::ContType_Voice;

constexpr std::uint8_t FileDumpHigh = 0x0C;
constexpr std::uint8_t MixingVoiceMidFirst = 0x10; // part 1's mixing voices; part p at 0x10 + p
constexpr std::uint8_t StoreHigh = 0x11;
constexpr std::uint8_t StoreClearingMixingVoices = 1;
constexpr unsigned int PartsPerMulti = 16;
constexpr unsigned int MixingVoiceCapacity = 256;
constexpr char OverCapacity[] = "error: over num of mixing voices";

// The mixing voices in arrival order: the parts of multi 0, then of multi 1, and so on.
struct Slot {
    std::uint8_t multi;
    std::uint8_t part;
};
Slot slotOf(unsigned int n) {
    return {static_cast<std::uint8_t>(n / PartsPerMulti),
            static_cast<std::uint8_t>(n % PartsPerMulti)};
}

// A file-dump payload of a mixing voice whose name tells it apart, holding data.
Bytes payloadFor(unsigned int n, const Bytes& data) {
    const std::string name = "Mix " + std::to_string(n);
    Bytes packedName;
    Bytes packed;
    EXPECT_TRUE(encode7bit(Bytes(name.begin(), name.end()), packedName));
    EXPECT_TRUE(encode7bit(data, packed));
    Bytes payload(2);
    setByteCount(&payload[0], &payload[1], static_cast<std::uint32_t>(packedName.size()));
    payload.insert(payload.end(), packedName.begin(), packedName.end());
    payload.resize(payload.size() + 2);
    setByteCount(&payload[payload.size() - 2], &payload[payload.size() - 1],
                 static_cast<std::uint32_t>(packed.size()));
    payload.insert(payload.end(), packed.begin(), packed.end());
    return payload;
}
const Bytes RemovalPayload = {0x00, 0x00, 0x00, 0x00};

class FileDumpMixingVoiceTest : public bda_test::BulkDumpTest {
protected:
    // A whole voice, as the voice store writes one: only a whole voice is taken.
    void SetUp() override {
        bda_test::BulkDumpTest::SetUp();
        enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
        ASSERT_EQ(job(CMA_vst_rack_qx::EvtTyp_StoreOfVoice, {63, 8, 5}),
                  CMA_vst_rack_qx::JOB::Result_Done);
        voice = stored(ContType_Voice, 0x3F0805);
        ASSERT_FALSE(voice.empty());
    }
    Bytes payloadFor(unsigned int n) const { return ::payloadFor(n, voice); }
    unsigned int numberOf(unsigned int n) {
        const Slot s = slotOf(n);
        return work().getMixingVoiceNumber(ContType_MultiTemplate, s.multi, s.part);
    }
    BulkBlock& blockOf(unsigned int n) {
        const Slot s = slotOf(n);
        return blockAt(FileDumpHigh, static_cast<std::uint8_t>(MixingVoiceMidFirst + s.part),
                       s.multi);
    }
    void receiveMixingVoices(unsigned int first, unsigned int count) {
        for (unsigned int n = first; n < first + count; ++n) {
            ASSERT_EQ(receiveBlock(blockOf(n), payloadFor(n)),
                      BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
        }
    }
    BDAErr store(std::uint8_t mid = 0) { return receiveBlock(blockAt(StoreHigh, mid, 0), {}); }
    // Whether mixing voice n holds what its dump carried.
    Bytes voice;

    bool written(unsigned int n) { return holds(n, n); }
    // Whether mixing voice n holds the voice of payloadFor(tag).
    bool holds(unsigned int n, unsigned int tag) {
        const std::string name = nameOf(ContType_Voice, numberOf(n));
        const std::string given = "Mix " + std::to_string(tag);
        return stored(ContType_Voice, numberOf(n)) == voice && name.size() >= given.size() &&
               name.compare(name.size() - given.size(), given.size(), given) == 0;
    }
    unsigned int mixingVoicesInUse() {
        unsigned int sum = 0;
        unsigned int capacity = 0;
        EXPECT_EQ(work().getMixingVoiceSumSync(sum, capacity),
                  ContSrv_vst_rack_qx::ContSrvResult_Success);
        EXPECT_EQ(capacity, MixingVoiceCapacity);
        return sum;
    }
    // The content service's mixing voices 0 to count - 1, written by one store.
    void fillMixingVoices(unsigned int count) {
        receiveMixingVoices(0, count);
        ASSERT_EQ(store(), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH);
        ASSERT_EQ(mixingVoicesInUse(), count);
    }
    static long refusals(const cma_test::CollectedDiagnostics& diagnostics) {
        const auto& lines = diagnostics.lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(OverCapacity) != std::string::npos;
        });
    }
};

TEST_F(FileDumpMixingVoiceTest, NewMixingVoicesAreWrittenInArrivalOrderWhileTheyFit) {
    fillMixingVoices(250);
    receiveMixingVoices(250, 17);
    cma_test::CollectedDiagnostics diagnostics;
    EXPECT_EQ(store(), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH |
                           BDAErrChecker::ERROR_MIXING_VOICE_FULL);
    EXPECT_EQ(refusals(diagnostics), 11);
    for (unsigned int n = 250; n < 267; ++n) {
        EXPECT_EQ(written(n), n < 256) << n;
    }
    EXPECT_EQ(mixingVoicesInUse(), MixingVoiceCapacity);

    // A mixing voice that is there already takes no new room: it is written over even now.
    ASSERT_EQ(receiveBlock(blockOf(3), payloadFor(300)), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
    EXPECT_EQ(store(), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH);
    EXPECT_TRUE(holds(3, 300));
}

TEST_F(FileDumpMixingVoiceTest, ARemovalInTheSameStoreMakesRoomForTheMixingVoicesAfterIt) {
    fillMixingVoices(MixingVoiceCapacity);
    ASSERT_EQ(receiveBlock(blockOf(7), RemovalPayload), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
    ASSERT_EQ(receiveBlock(blockOf(9), RemovalPayload), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
    receiveMixingVoices(MixingVoiceCapacity, 3);
    cma_test::CollectedDiagnostics diagnostics;
    EXPECT_EQ(store(), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH |
                           BDAErrChecker::ERROR_MIXING_VOICE_FULL);
    EXPECT_EQ(refusals(diagnostics), 1);
    EXPECT_TRUE(stored(ContType_Voice, numberOf(7)).empty());
    EXPECT_TRUE(stored(ContType_Voice, numberOf(9)).empty());
    EXPECT_TRUE(written(MixingVoiceCapacity));
    EXPECT_TRUE(written(MixingVoiceCapacity + 1));
    EXPECT_FALSE(written(MixingVoiceCapacity + 2));
    EXPECT_EQ(mixingVoicesInUse(), MixingVoiceCapacity);
}

TEST_F(FileDumpMixingVoiceTest, AStoreWithMiddleByteOneClearsEveryMultisMixingVoicesFirst) {
    fillMixingVoices(MixingVoiceCapacity);
    // Without clearing, the store keeps what is there.
    receiveMixingVoices(MixingVoiceCapacity, 1);
    EXPECT_EQ(store(), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH |
                           BDAErrChecker::ERROR_MIXING_VOICE_FULL);
    EXPECT_TRUE(written(0));

    // Cleared first, the whole transfer fits again, also into slots that were in use.
    receiveMixingVoices(MixingVoiceCapacity, 17);
    ASSERT_EQ(receiveBlock(blockOf(5), payloadFor(5)), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
    EXPECT_EQ(store(StoreClearingMixingVoices),
              BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH);
    for (unsigned int n = MixingVoiceCapacity; n < MixingVoiceCapacity + 17; ++n) {
        EXPECT_TRUE(written(n)) << n;
    }
    EXPECT_TRUE(written(5));
    EXPECT_TRUE(stored(ContType_Voice, numberOf(0)).empty());
    EXPECT_TRUE(stored(ContType_Voice, numberOf(MixingVoiceCapacity - 1)).empty());
    EXPECT_EQ(mixingVoicesInUse(), 18u);
}

// The content store of this editor opens every data file; one that cannot be opened (a full or
// failing disk) is made to fail here.
class UnopenableFileDump : public BulkExecuterFileDump {
public:
    using BulkExecuterFileDump::BulkExecuterFileDump;
    std::string refused;

protected:
    ContSrv_vst_rack_qx::DataFile* openForWriting(const std::string& path) override {
        return path == refused ? nullptr : BulkExecuterFileDump::openForWriting(path);
    }
};

TEST_F(FileDumpMixingVoiceTest, AMixingVoiceThatCouldNotBeWrittenTakesNoRoom) {
    fillMixingVoices(MixingVoiceCapacity - 1);
    BulkExecuterSettings settings;
    CMA_vst_rack_qx::TemporaryCoreModel* current = nullptr;
    UnopenableFileDump executer({&jobReceivers, &tools(), &settings, &current, &work()});
    // The first of the two fails; the room it would have taken is the last there is.
    const unsigned int failing = MixingVoiceCapacity - 1;
    const unsigned int after = MixingVoiceCapacity;
    ASSERT_EQ(work().getDataFilePath(ContType_Voice, numberOf(failing), executer.refused),
              ContSrv_vst_rack_qx::ContSrvResult_Success);
    for (unsigned int n : {failing, after}) {
        const Slot s = slotOf(n);
        executer.set(
            {FileDumpHigh, static_cast<std::uint8_t>(MixingVoiceMidFirst + s.part), s.multi},
            BulkBlockType_FileDumpMultiMixingVoice, s.part);
        const Bytes payload = payloadFor(n);
        ASSERT_EQ(
            executer.setBulkDumpMessage(payload.data(), static_cast<std::uint32_t>(payload.size())),
            BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
    }
    cma_test::CollectedDiagnostics diagnostics;
    executer.set({StoreHigh, 0, 0}, BulkBlockType_FileDumpControl, 0);
    EXPECT_EQ(executer.setBulkDumpMessage(nullptr, 0),
              BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP_STORE_TO_FLASH | BDAErrChecker::ERROR_ALL);
    EXPECT_EQ(refusals(diagnostics), 0);
    EXPECT_FALSE(written(failing));
    EXPECT_TRUE(written(after));
    EXPECT_EQ(mixingVoicesInUse(), MixingVoiceCapacity);
}

} // namespace
