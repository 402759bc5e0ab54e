// The two receivers behind the assistant: their outcomes, and the copies and acknowledges that
// leave for the other connections.
#include "bda/assistant/BulkDumpReceiver.h"
#include "bda/assistant/BulkRequestReceiver.h"
#include "bda/executers/BulkExecuterCreator.h"
#include "bda/table/BulkTable.h"
#include "bda/tests/support/BulkDumpFixture.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::Bytes;

// The first test calls the receivers built here directly and checks their BDAErr results, with
// messages landing in bridge. The second goes through the inherited receive(), and its messages
// land in bdaBridge.
class BulkReceiversTest : public bda_test::BulkDumpTest {
protected:
    void SetUp() override { enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice); }

    // Receivers of their own over a table and executers of their own.
    CMA_vst_rack_qx::TemporaryCoreModel* current = nullptr;
    // Members are built in the order of their declaration, and those below take the addresses of
    // earlier ones, so current, creator, table and the two receivers must keep this order.
    BulkExecuterCreator creator{&jobReceivers, &tools(), &current, &work()};
    BulkTable table{&creator, &tools()};
    BulkDumpReceiver dumps{&table, &tools()};
    BulkRequestReceiver requests{&table, &tools(), &work()};
    bda_test::RecordingBulkBridge bridge{nullptr};

    BDAErr dump(const Bytes& m, DevicePortNum port = DevicePort_Console) {
        return dumps.receiveBulkDump(m.data(), static_cast<std::uint32_t>(m.size()), port);
    }
    BDAErr request(const Bytes& m) {
        return requests.receiveBulkRequest(m.data(), static_cast<std::uint32_t>(m.size()),
                                           DevicePort_Jobs);
    }
    // The base class and its tools() still exist while this body runs. The first test accepts a
    // header without ever sending its footer, so a temporary model may still be in current.
    ~BulkReceiversTest() override { tools().destroyTemporaryModel(current); }
};

TEST_F(BulkReceiversTest, EachReceiverSaysWhyItTookNothing) {
    const Bytes header = bda_test::bulkDump(0, 0x0E, 0x0F, 0x00, {});
    const Bytes voiceRequest = bda_test::bulkRequest(0, 0x0E, 0x0F, 0x00);
    EXPECT_EQ(dump(header), BDAErrChecker::ERROR_ALL) << "no bridge";
    EXPECT_EQ(request(voiceRequest), BDAErrChecker::ERROR_ALL) << "no bridge";
    dumps.registerBulkDumpBridge(&bridge);
    requests.registerBulkDumpBridge(&bridge);

    EXPECT_EQ(dump(Bytes(header.begin(), header.end() - 1)), BDAErrChecker::ERROR_MSG_SIZE);
    // This voice block comes before the header has been accepted, and its address is not found.
    EXPECT_EQ(dump(bda_test::bulkDump(0, 0x40, 0x00, 0x00, Bytes(82, 0))),
              BDAErrChecker::ERROR_NOT_FOUND_ADRS);
    EXPECT_EQ(dump(header), BDAErrChecker::SUCCESS);
    // After the header, this block fails with ERROR_ALL and no longer as an unknown address.
    EXPECT_EQ(dump(bda_test::bulkDump(0, 0x40, 0x07, 0x00, Bytes(5, 0))), BDAErrChecker::ERROR_ALL);

    Bytes longRequest = voiceRequest;
    // Inserted before the last byte, so the message keeps its ending and is wrong in its length
    // alone.
    longRequest.insert(longRequest.end() - 1, 0);
    EXPECT_EQ(request(longRequest), BDAErrChecker::ERROR_MSG_SIZE);
    // This address travels inside a voice's dump but cannot be requested by itself.
    EXPECT_EQ(request(bda_test::bulkRequest(0, 0x40, 0x00, 0x00)),
              BDAErrChecker::ERROR_NOT_FOUND_ADRS);
    bridge.sent.clear();
    EXPECT_EQ(request(voiceRequest), BDAErrChecker::SUCCESS_RECEIVED_FOOTER);
    // A header, 24 blocks and a footer.
    ASSERT_EQ(bridge.sent.size(), 26u);
    for (const auto& sent : bridge.sent) {
        EXPECT_EQ(sent.port, DevicePort_Jobs);
    }
    // A block that cannot be built (no device number to put in it) stops the answer before
    // anything of it leaves.
    bridge.sent.clear();
    setSystem(DeviceNumberIndex, 17);
    // Outcomes are flags that combine: the system bulk bit is set together with the error.
    EXPECT_EQ(request(bda_test::bulkRequest(0, 0x00, 0x00, 0x00)),
              BDAErrChecker::ERROR_ALL | BDAErrChecker::SUCCESS_RECEIVED_SYSTEM_BULK);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(BulkReceiversTest, OnlyDumpsOnTheForwardPortAreAcknowledgedAndListenedDumpsAreCopied) {
    // The dumps sent in answer carry this device number, so the run can be fed back in unchanged.
    setSystem(DeviceNumberIndex, 6);
    // The voice being edited, whole, as the bulk dump sends it.
    ASSERT_EQ(receive(bda_test::bulkRequest(6, 0x0E, 0x0F, 0x00)), BulkMsgType_BulkRequest);
    const std::vector<Bytes> run = sentMessages();
    ASSERT_EQ(run.size(), 26u);
    for (const DevicePortNum port : {DevicePort_Console, DevicePort_Jobs, DevicePort_Forward}) {
        SCOPED_TRACE(port);
        bdaBridge.sent.clear();
        for (const Bytes& message : run) {
            EXPECT_EQ(receive(message, port), BulkMsgType_BulkDump);
        }
        // Stays empty for the console port, whose dumps are neither copied nor acknowledged. From
        // the jobs port all 26 messages are copied, header and footer included.
        std::vector<bda_test::RecordingBulkBridge::Sent> expected;
        if (port == DevicePort_Jobs) {
            for (const Bytes& message : run) {
                expected.push_back({message, DevicePort_Forward});
            }
        } else if (port == DevicePort_Forward) {
            // One acknowledge, for the footer that ends the run.
            expected = {{{0xF0, 0x43, 0x66, 0x02, 0xF7}, DevicePort_Forward}};
        }
        // Has to stop the test on a mismatch, because the loop below indexes sent by the size of
        // expected.
        ASSERT_EQ(bdaBridge.sent.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(bdaBridge.sent[i].message, expected[i].message);
            EXPECT_EQ(bdaBridge.sent[i].port, expected[i].port);
        }
    }
    // A listening connection's requests are not answered.
    bdaBridge.sent.clear();
    // The request is still recognised as one, so the return value alone does not tell whether an
    // answer left.
    EXPECT_EQ(receive(bda_test::bulkRequest(6, 0x0E, 0x0F, 0x00), DevicePort_Listen),
              BulkMsgType_BulkRequest);
    EXPECT_TRUE(bdaBridge.sent.empty());
}

} // namespace
