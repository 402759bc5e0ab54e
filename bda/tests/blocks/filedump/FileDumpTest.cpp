// File dumps: the 7-bit packing, whole stored contents read into one message and written back
// at the store command, and the payloads and block types that are refused.
#include "bda/blocks/filedump/BulkExecuterFileDump.h"
#include "bda/blocks/filedump/FileDumpPacking.h"
#include "bda/tests/support/BulkDumpFixture.h"

#include "cma/jobs/JobEvents.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/tests/support/JobFixture.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <algorithm>
#include <string>

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::Bytes;
using ContSrv_vst_rack_qx::ContType_MultiTemplate;
using ContSrv_vst_rack_qx::ContType_System;
using ContSrv_vst_rack_qx::ContType_Voice;

constexpr std::uint8_t FileDumpHigh = 0x0C;
constexpr std::uint8_t StoreHigh = 0x11;

struct Packing {
    Bytes plain;
    Bytes packed;
};
const Packing packings[] = {
    {{}, {}},
    {{0xFF}, {0x40, 0x7F}},
    {{0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xFF},
     {0x40, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x40, 0x7F}},
    {{0x01, 0x82, 0x03, 0x84, 0x05, 0x86, 0x07}, {0x2A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}},
};

TEST(FileDumpPackingTest, GroupsOfSevenGetAHeaderOfTheirTopBits) {
    for (const Packing& p : packings) {
        SCOPED_TRACE(p.packed.size());
        Bytes packed;
        Bytes plain;
        EXPECT_TRUE(encode7bit(p.plain, packed));
        EXPECT_EQ(packed, p.packed);
        EXPECT_TRUE(decode7bit(p.packed, plain));
        EXPECT_EQ(plain, p.plain);
    }
    // Every length packs to n + ceil(n / 7) bytes and comes back.
    for (std::size_t n = 0; n < 40; ++n) {
        Bytes plain(n);
        for (std::size_t i = 0; i < n; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 37 + 0x80 * (i % 2));
        }
        Bytes packed;
        Bytes back;
        ASSERT_TRUE(encode7bit(plain, packed));
        EXPECT_EQ(packed.size(), n + (n + 6) / 7);
        EXPECT_TRUE(std::all_of(packed.begin(), packed.end(), [](auto b) { return b < 0x80; }));
        ASSERT_TRUE(decode7bit(packed, back));
        EXPECT_EQ(back, plain);
    }
    // A last group of a lone header is no packing.
    cma_test::CollectedDiagnostics diagnostics;
    Bytes out;
    EXPECT_FALSE(decode7bit(Bytes(9, 0), out));
    EXPECT_EQ(diagnostics.lines().back(), "Length Error !!!\n");
    EXPECT_FALSE(decode7bit(Bytes(1, 0), out));
}

class FileDumpTest : public bda_test::BulkDumpTest {
protected:
    BulkExecuterFileDump& executer() {
        return *dynamic_cast<BulkExecuterFileDump*>(
            bda->getExecuterCreator()->executer(ExecuterSlot_FileDump));
    }
    // The file dump the instrument would be sent for the content at (mid, low).
    Bytes requestFileDump(std::uint8_t mid, std::uint8_t low) {
        bdaBridge.sent.clear();
        EXPECT_EQ(receive(bda_test::bulkRequest(0, FileDumpHigh, mid, low)),
                  BulkMsgType_BulkRequest);
        EXPECT_EQ(bdaBridge.sent.size(), 1u);
        return bdaBridge.sent.empty() ? Bytes{} : bdaBridge.sent.front().message;
    }
    // A file dump's payload made again for another address.
    static Bytes readdressed(const Bytes& message, std::uint8_t mid, std::uint8_t low) {
        return bda_test::bulkDump(0, FileDumpHigh, mid, low, bda_test::dataOf(message));
    }
    void storeCommand(std::uint8_t mid = 0) {
        EXPECT_EQ(receive(bda_test::bulkDump(0, StoreHigh, mid, 0x00, {})), BulkMsgType_BulkDump);
    }
    // The name and data a file-dump payload carries, unpacked.
    static void unpack(const Bytes& payload, std::string& name, Bytes& data) {
        const std::uint32_t n = getByteCount(payload[0], payload[1]);
        const std::uint32_t d = getByteCount(payload[2 + n], payload[3 + n]);
        ASSERT_EQ(payload.size(), 4 + n + d);
        Bytes text;
        ASSERT_TRUE(decode7bit(std::span(payload).subspan(2, n), text));
        name.assign(text.begin(), text.end());
        ASSERT_TRUE(decode7bit(std::span(payload).subspan(4 + n, d), data));
    }
    // A payload of a voice named "V" holding data.
    static Bytes packedVoice(const Bytes& data) {
        Bytes packed;
        EXPECT_TRUE(encode7bit(data, packed));
        Bytes payload{0x00, 0x02, 0x00, 'V', 0x00, 0x00};
        setByteCount(&payload[4], &payload[5], static_cast<std::uint32_t>(packed.size()));
        payload.insert(payload.end(), packed.begin(), packed.end());
        return payload;
    }
    static Bytes withFirstByte(Bytes data, std::uint8_t byte) {
        data.at(0) = byte;
        return data;
    }
    void expectCarries(const Bytes& message, const std::string& name, const Bytes& data) {
        std::string carriedName;
        Bytes carried;
        unpack(bda_test::dataOf(message), carriedName, carried);
        EXPECT_EQ(carriedName, name);
        EXPECT_EQ(carried, data);
    }
};

TEST_F(FileDumpTest, AStoredVoiceMultiAndSystemTravelWholeAndAreWrittenAtTheStoreCommand) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    voice(0).common.param8.set(99, 23, false);
    setName(voice(0).common.name, "Packed Voice");
    ASSERT_EQ(job(CMA_vst_rack_qx::EvtTyp_StoreOfVoice, {63, 8, 5}),
              CMA_vst_rack_qx::JOB::Result_Done);
    CMA_vst_rack_qx::TemporaryCoreModel* model = tools().createTemporaryModel();
    tools().initTemporaryMultiModel(model);
    tools().initTemporaryArpeggioModel(model);
    setName(tools().getTemporaryMultiModel(model)->common.name, "Packed Multi");
    ASSERT_EQ(tools().storeMultiFromTemporaryModel(model, ContType_MultiTemplate, 3, 16),
              CMA_vst_rack_qx::JOB::Result_Done);
    tools().destroyTemporaryModel(model);
    system().system().param8.set(90, 0, false);
    ASSERT_EQ(job(CMA_vst_rack_qx::EvtTyp_StoreOfSystem, {}), CMA_vst_rack_qx::JOB::Result_Done);

    const Bytes voiceDump = requestFileDump(0x0A, 0x05);
    const Bytes multiDump = requestFileDump(0x50, 0x03);
    const Bytes systemDump = requestFileDump(0x7F, 0x00);
    expectCarries(voiceDump, nameOf(ContType_Voice, 0x3F0805), stored(ContType_Voice, 0x3F0805));
    expectCarries(multiDump, nameOf(ContType_MultiTemplate, 3), stored(ContType_MultiTemplate, 3));
    expectCarries(systemDump, "", stored(ContType_System, 0));
    EXPECT_EQ(systemDump[5] * 128 + systemDump[6], systemDump.size() - 12);

    // Received for other slots (and the system over a changed one), nothing is written before
    // the store command.
    const Bytes systemBefore = stored(ContType_System, 0);
    system().system().param8.set(20, 0, false);
    ASSERT_EQ(job(CMA_vst_rack_qx::EvtTyp_StoreOfSystem, {}), CMA_vst_rack_qx::JOB::Result_Done);
    ASSERT_NE(stored(ContType_System, 0), systemBefore);
    for (const Bytes& message :
         {readdressed(voiceDump, 0x0C, 0x07), readdressed(multiDump, 0x50, 0x04), systemDump}) {
        EXPECT_EQ(receive(message), BulkMsgType_BulkDump);
    }
    EXPECT_EQ(executer().pendingCount(), 3u);
    EXPECT_TRUE(stored(ContType_MultiTemplate, 4).empty());
    storeCommand();
    EXPECT_EQ(executer().pendingCount(), 0u);
    EXPECT_EQ(stored(ContType_Voice, 0x3F0A07), stored(ContType_Voice, 0x3F0805));
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0A07), nameOf(ContType_Voice, 0x3F0805));
    EXPECT_EQ(stored(ContType_MultiTemplate, 4), stored(ContType_MultiTemplate, 3));
    EXPECT_EQ(nameOf(ContType_MultiTemplate, 4), nameOf(ContType_MultiTemplate, 3));
    EXPECT_EQ(stored(ContType_System, 0), systemBefore);
}

TEST_F(FileDumpTest, PendingDumpsAreReplacedRemovedOrDroppedAsTheirMessagesSay) {
    BulkBlock& userVoice = blockAt(FileDumpHigh, 0x0A, 0x05);
    // The payload's length is 14 bits: one byte more is refused and changes nothing.
    Bytes payload = {0x00, 0x00, 0x00, 0x00};
    ASSERT_EQ(receiveBlock(userVoice, payload), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
    {
        cma_test::CollectedDiagnostics diagnostics;
        EXPECT_EQ(receiveBlock(userVoice, Bytes(0x4000, 0)), BDAErrChecker::ERROR_ALL);
        EXPECT_EQ(diagnostics.lines().back(), "File Dump over length !!!!\n");
    }
    EXPECT_EQ(executer().pendingCount(), 1u);
    EXPECT_EQ(receiveBlock(userVoice, Bytes(0x3FFF, 0)), BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
    EXPECT_EQ(executer().pendingCount(), 1u);

    // The preset, GM and GM drum banks are never written: such a dump drops everything pending,
    // though the same addresses are dumped.
    for (const auto& [mid, low] :
         {std::pair{0x00, 0x05}, {0x09, 0x05}, {0x20, 0x01}, {0x21, 0x00}}) {
        SCOPED_TRACE(mid);
        ASSERT_EQ(receiveBlock(blockAt(FileDumpHigh, 0x0A, 0x05), payload),
                  BDAErrChecker::SUCCESS_RECEIVED_FILEDUMP);
        EXPECT_EQ(receiveBlock(blockAt(FileDumpHigh, static_cast<std::uint8_t>(mid),
                                       static_cast<std::uint8_t>(low)),
                               payload),
                  BDAErrChecker::ERROR_ALL);
        EXPECT_EQ(executer().pendingCount(), 0u);
        EXPECT_FALSE(requestFileDump(static_cast<std::uint8_t>(mid), static_cast<std::uint8_t>(low))
                         .empty());
    }

    // A voice stored before is removed by a dump without data; removing what is not there is
    // no failure. Of two dumps for one content only the second counts.
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    setName(voice(0).common.name, "Gone");
    ASSERT_EQ(job(CMA_vst_rack_qx::EvtTyp_StoreOfVoice, {63, 8, 5}),
              CMA_vst_rack_qx::JOB::Result_Done);
    ASSERT_NE(nameOf(ContType_Voice, 0x3F0805).find("Gone"), std::string::npos);
    const Bytes kept = requestFileDump(0x0A, 0x05);
    EXPECT_EQ(receive(readdressed(kept, 0x0A, 0x06)), BulkMsgType_BulkDump);
    EXPECT_EQ(receive(bda_test::bulkDump(0, FileDumpHigh, 0x0A, 0x06, payload)),
              BulkMsgType_BulkDump);
    EXPECT_EQ(receive(bda_test::bulkDump(0, FileDumpHigh, 0x0A, 0x05, payload)),
              BulkMsgType_BulkDump);
    EXPECT_EQ(executer().pendingCount(), 2u);
    posted.take();
    storeCommand();
    EXPECT_EQ(posted.take().back(), CMA_vst_rack_qx::BDA_vst_rack_qx::MessageId_StoreReceiveEnd);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0805).find("Gone"), std::string::npos);
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0806).find("Gone"), std::string::npos);
}

TEST_F(FileDumpTest, APayloadThatDoesNotUnpackOrIsNoWholeVoiceLeavesTheStoredContentAsItWas) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    setName(voice(0).common.name, "Kept");
    ASSERT_EQ(job(CMA_vst_rack_qx::EvtTyp_StoreOfVoice, {63, 8, 5}),
              CMA_vst_rack_qx::JOB::Result_Done);
    const Bytes data = stored(ContType_Voice, 0x3F0805);
    const std::string name = nameOf(ContType_Voice, 0x3F0805);
    const Bytes payloads[] = {
        {0x00, 0x02, 0x41},                         // a name longer than the payload
        {0x00, 0x00, 0x00, 0x05, 0x00, 0x41},       // data longer than the payload
        {0x00, 0x00, 0x00, 0x01, 0x00},             // data of a lone group header
        {0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x41}, // a name of a lone group header
        // Voices that unpack but are no whole voice: four bytes, the stored voice one byte
        // short, and with a byte no parameter takes.
        packedVoice({1, 2, 3, 4}),
        packedVoice(Bytes(data.begin(), data.end() - 1)),
        packedVoice(withFirstByte(data, 0xFF)),
    };
    for (const Bytes& payload : payloads) {
        SCOPED_TRACE(payload.size());
        ASSERT_EQ(receive(bda_test::bulkDump(0, FileDumpHigh, 0x0A, 0x05, payload)),
                  BulkMsgType_BulkDump);
        posted.take();
        storeCommand();
        EXPECT_EQ(posted.take().back(), CMA_vst_rack_qx::BDA_vst_rack_qx::MessageId_BulkError);
        EXPECT_EQ(stored(ContType_Voice, 0x3F0805), data);
        EXPECT_EQ(nameOf(ContType_Voice, 0x3F0805), name);
    }
}

} // namespace
