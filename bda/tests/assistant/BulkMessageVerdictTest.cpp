// How the bulk dump judges every system-exclusive message handed to it, what it answers and
// which message ids it posts.
#include "bda/tests/support/BulkDumpFixture.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

namespace {

using namespace BDA_vst_rack_qx;
using namespace CMA_vst_rack_qx::BDA_vst_rack_qx;
using bda_test::Bytes;

constexpr unsigned char Device3 = 3;
constexpr unsigned char DeviceOff = 17;
constexpr unsigned char DeviceAll = 16;

// A bulk dump for device 3 of a voice's audition block, with the checksum byte replaced.
Bytes withChecksum(Bytes message, std::uint8_t checksum) {
    message[message.size() - 2] = checksum;
    return message;
}

struct Verdict {
    const char* what;
    Bytes message;
    unsigned char deviceSetting;
    bool receiveSwitch;
    BulkMsgType judged;   // checkBulkDumpMessage
    BulkMsgType received; // receiveBulkDump
    std::vector<unsigned short> posted;
};

const Bytes audition = bda_test::bulkDump(Device3, 0x40, 0x07, 0x00, {0x00, 0x01, 0x40, 0x40});

std::vector<Verdict> verdicts() {
    Bytes cutDump = audition;
    cutDump.resize(12); // the count says 4 data bytes, the message holds 2
    Bytes longRequest = bda_test::bulkRequest(Device3, 0x0E, 0x0F, 0x00);
    longRequest.insert(longRequest.end() - 1, 0x00);
    return {
        {"not a system-exclusive message",
         {0x90, 0x40, 0x7F},
         Device3,
         true,
         BulkMsgType_NotSysEx,
         BulkMsgType_NotSysEx,
         {}},
        {"no byte at all", {}, Device3, true, BulkMsgType_NotSysEx, BulkMsgType_NotSysEx, {}},
        {"another maker",
         {0xF0, 0x41, 0x23, 0x7F, 0x03, 0x0E, 0x0F, 0x00, 0xF7},
         Device3,
         true,
         BulkMsgType_NotThisModel,
         BulkMsgType_NotThisModel,
         {}},
        {"another model",
         {0xF0, 0x43, 0x23, 0x7F, 0x04, 0x0E, 0x0F, 0x00, 0xF7},
         Device3,
         true,
         BulkMsgType_NotThisModel,
         BulkMsgType_NotThisModel,
         {}},
        {"shorter than a request",
         {0xF0, 0x43, 0x23, 0x7F, 0x03, 0x0E, 0xF7},
         Device3,
         true,
         BulkMsgType_NotThisModel,
         BulkMsgType_NotThisModel,
         {}},
        {"device number off",
         bda_test::bulkRequest(Device3, 0x0E, 0x0F, 0x00),
         DeviceOff,
         true,
         BulkMsgType_DeviceNumberOff,
         BulkMsgType_DeviceNumberOff,
         {MessageId_DeviceNumberOff}},
        {"another device",
         bda_test::bulkRequest(4, 0x0E, 0x0F, 0x00),
         Device3,
         true,
         BulkMsgType_WrongDeviceNumber,
         BulkMsgType_WrongDeviceNumber,
         {MessageId_WrongDeviceNumber}},
        {"active sensing for another device",
         {0xF0, 0x43, 0x34, 0x7F, 0x03, 0x70, 0x00, 0x06, 0xF7},
         Device3,
         true,
         BulkMsgType_WrongDeviceNumber,
         BulkMsgType_WrongDeviceNumber,
         {}},
        {"active sensing, device number off",
         {0xF0, 0x43, 0x33, 0x7F, 0x03, 0x70, 0x00, 0x06, 0xF7},
         DeviceOff,
         true,
         BulkMsgType_DeviceNumberOff,
         BulkMsgType_DeviceNumberOff,
         {}},
        {"another request for another device",
         {0xF0, 0x43, 0x34, 0x7F, 0x03, 0x70, 0x00, 0x07, 0xF7},
         Device3,
         true,
         BulkMsgType_WrongDeviceNumber,
         BulkMsgType_WrongDeviceNumber,
         {MessageId_WrongDeviceNumber}},
        {"parameter change",
         {0xF0, 0x43, 0x13, 0x7F, 0x03, 0x40, 0x00, 0x1F, 0x40, 0xF7},
         Device3,
         true,
         BulkMsgType_ParameterChange,
         BulkMsgType_ParameterChange,
         {}},
        {"parameter request",
         {0xF0, 0x43, 0x33, 0x7F, 0x03, 0x40, 0x00, 0x1F, 0xF7},
         Device3,
         true,
         BulkMsgType_ParameterRequest,
         BulkMsgType_ParameterRequest,
         {}},
        {"type nibble 4",
         {0xF0, 0x43, 0x43, 0x7F, 0x03, 0x40, 0x00, 0x1F, 0xF7},
         Device3,
         true,
         BulkMsgType_TypeNibble4,
         BulkMsgType_TypeNibble4,
         {}},
        {"an unknown type nibble",
         {0xF0, 0x43, 0x53, 0x7F, 0x03, 0x40, 0x00, 0x1F, 0xF7},
         Device3,
         true,
         BulkMsgType_WrongLength,
         BulkMsgType_WrongLength,
         {MessageId_BulkError}},
        {"a request of 10 bytes",
         longRequest,
         Device3,
         true,
         BulkMsgType_WrongLength,
         BulkMsgType_WrongLength,
         {MessageId_BulkError}},
        {"a bulk dump under 12 bytes",
         {0xF0, 0x43, 0x03, 0x7F, 0x03, 0x00, 0x00, 0x0E, 0x0F, 0xF7},
         Device3,
         true,
         BulkMsgType_WrongLength,
         BulkMsgType_WrongLength,
         {MessageId_BulkError}},
        {"a request with bulk receive off",
         bda_test::bulkRequest(Device3, 0x0E, 0x0F, 0x00),
         Device3,
         false,
         BulkMsgType_BulkReceiveOff,
         BulkMsgType_BulkReceiveOff,
         {MessageId_BulkReceiveOff}},
        {"a dump with bulk receive off",
         audition,
         Device3,
         false,
         BulkMsgType_BulkReceiveOff,
         BulkMsgType_BulkReceiveOff,
         {MessageId_BulkReceiveOff}},
        {"a wrong checksum",
         withChecksum(audition, 0x11),
         Device3,
         true,
         BulkMsgType_CheckSumError,
         BulkMsgType_CheckSumError,
         {MessageId_CheckSumError}},
        {"too short for its byte count",
         cutDump,
         Device3,
         true,
         BulkMsgType_CheckSumError,
         BulkMsgType_CheckSumError,
         {MessageId_CheckSumError}},
        {"a dump for every device",
         bda_test::bulkDump(0, 0x55, 0x00, 0x00, {0x01}),
         DeviceAll,
         true,
         BulkMsgType_BulkDump,
         BulkMsgType_BulkDump,
         {}},
        {"another family's model byte",
         {0xF0, 0x43, 0x23, 0x00, 0x0B, 0x0E, 0x0F, 0x00, 0xF7},
         Device3,
         true,
         BulkMsgType_BulkRequest,
         BulkMsgType_BulkRequest,
         {MessageId_TransmitStart, MessageId_TransmitEnd}},
    };
}

class BulkMessageVerdictTest : public bda_test::BulkDumpTest {};

TEST_F(BulkMessageVerdictTest, EveryMessageIsJudgedAnsweredAndReportedAsItsKindAsks) {
    // A request that is taken is answered from the voice being edited.
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    for (const Verdict& v : verdicts()) {
        SCOPED_TRACE(v.what);
        setSystem(DeviceNumberIndex, v.deviceSetting);
        setSystem(BulkReceiveSwitchIndex, v.receiveSwitch ? 1 : 0);
        posted.take();
        EXPECT_EQ(bda->checkBulkDumpMessage(v.message.data(),
                                            static_cast<std::uint32_t>(v.message.size())),
                  v.judged);
        EXPECT_TRUE(posted.ids.empty()) << "judging posts nothing";
        EXPECT_EQ(receive(v.message), v.received);
        EXPECT_EQ(posted.take(), v.posted);
    }
}

TEST_F(BulkMessageVerdictTest, AWrongChecksumKeepsTheRunSoThatACorrectCopyCanComplete) {
    enter(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice);
    ASSERT_EQ(receive(bda_test::bulkDump(0, 0x0E, 0x0A, 0x05, {})), BulkMsgType_BulkDump);
    CMA_vst_rack_qx::TemporaryCoreModel* run = bda->getCurrentTemporaryModel();
    ASSERT_NE(run, nullptr);
    const Bytes block = bda_test::bulkDump(0, 0x40, 0x07, 0x00, {0x00, 0x05, 0x41, 0x42});
    EXPECT_EQ(receive(withChecksum(block, block[block.size() - 2] ^ 1)), BulkMsgType_CheckSumError);
    EXPECT_EQ(bda->getCurrentTemporaryModel(), run);
    posted.take();
    EXPECT_EQ(receive(block), BulkMsgType_BulkDump);
    EXPECT_EQ(posted.take(), (std::vector<unsigned short>{MessageId_ReceiveStart}));
    EXPECT_EQ(bda->getCurrentTemporaryModel(), run);
}

} // namespace
