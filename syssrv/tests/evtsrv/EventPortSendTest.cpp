#include "syssrv/tests/support/RecordingPort.h"

#include <gtest/gtest.h>

using namespace EvtSrv_vst_rack_qx;
using namespace EvtSrv_vst_rack_qx::testing;

namespace {

// A server with two clients, "c1" and "c2".
class EventPortSend : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server.makePublic("Port_Test"), EvtResult_Success);
        ASSERT_EQ(first.connect("Port_Test", "c1"), EvtResult_Success);
        ASSERT_EQ(second.connect("Port_Test", "c2"), EvtResult_Success);
    }

    EventPortManager manager;
    RecordingPort server{&manager};
    RecordingPort first{&manager};
    RecordingPort second{&manager};
};

TEST_F(EventPortSend, SynchronousReplyIsReadyWhenTheSendReturns) {
    server.onReceive = [](const char*, unsigned int, MemoryHolder* data, MemoryHolder* reply) {
        // The recording port has already read the first field.
        const std::uint32_t value = data->peekU32(28);
        reply->clear();
        reply->writeU32(value * 2);
        reply->writeU32(0xABCD);
        return 42u;
    };
    MemoryHolder data(996);
    MemoryHolder reply(996);
    data.writeU32(21);
    EXPECT_EQ(first.sendServerPort(0u, 5, &data, &reply, EvtBehave_Void), 42u);
    EXPECT_EQ(reply.currentOffset(0), 28u);
    EXPECT_EQ(firstField(reply), 42u);
    EXPECT_EQ(firstField(reply), 0xABCDu);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].sender, "c1");
    EXPECT_EQ(server.received[0].type, 5u);
}

TEST_F(EventPortSend, PayloadIsReadFromTheStartWhateverTheSenderLeft) {
    MemoryHolder data(996);
    data.writeU32(11);
    EXPECT_EQ(second.sendServerPort(7, &data, nullptr, EvtBehave_Void), EvtResult_Success);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].firstField, 11u);
    EXPECT_EQ(server.received[0].sender, "c2");
}

TEST_F(EventPortSend, NullPayloadArrivesEmptyEvenAfterAReceiverWroteIntoIt) {
    first.onReceive = [](const char*, unsigned int, MemoryHolder* data, MemoryHolder*) {
        data->writeU32(1234);
        return 1u;
    };
    EXPECT_EQ(server.sendClientPort(0u, 1, nullptr, nullptr, 0), EvtResult_Success);
    EXPECT_EQ(server.sendClientPort(0u, 2, nullptr, nullptr, 0), EvtResult_Success);
    ASSERT_EQ(first.received.size(), 2u);
    EXPECT_EQ(first.received[0].payloadLength, 0u);
    EXPECT_EQ(first.received[1].payloadLength, 0u);
}

TEST_F(EventPortSend, ServerReachesClientsByIndexAndAll) {
    EXPECT_EQ(server.sendClientPort(1u, 3, nullptr, nullptr, 0), EvtResult_Success);
    EXPECT_TRUE(first.received.empty());
    ASSERT_EQ(second.received.size(), 1u);
    EXPECT_EQ(second.received[0].sender, "Port_Test");

    first.onReceive = [](const char*, unsigned int, MemoryHolder*, MemoryHolder*) { return 30u; };
    EXPECT_EQ(server.sendClientPort(4, nullptr, nullptr, 0), 30u);
    EXPECT_EQ(first.received.size(), 1u);
    EXPECT_EQ(second.received.size(), 2u);
}

TEST_F(EventPortSend, MissingPeersAnswerWithTheirCodes) {
    RecordingPort lonely(&manager);
    EXPECT_EQ(lonely.sendServerPort(1, nullptr, nullptr, 0), EvtResult_NotConnected);
    EXPECT_EQ(lonely.sendClientPort(1, nullptr, nullptr, 0), EvtResult_Success);
    EXPECT_EQ(first.sendServerPort(1u, 1, nullptr, nullptr, 0), EvtResult_NoIndex);
    EXPECT_EQ(server.sendClientPort(5u, 1, nullptr, nullptr, 0), EvtResult_NoIndex);
    EXPECT_EQ(server.sendClientPort(2u, 1, nullptr, nullptr, 0), EvtResult_NoIndex);
}

TEST_F(EventPortSend, AReceiverMaySendFromInsideItsHandler) {
    server.onReceive = [this](const char* sender, unsigned int type, MemoryHolder*,
                              MemoryHolder* reply) {
        MemoryHolder echo(4);
        echo.writeU32(type + 100);
        const unsigned int index = server.getClientPortIndex(sender);
        server.sendClientPort(index, type + 100, &echo, nullptr, 0);
        reply->clear();
        reply->writeU32(index);
        return 1u;
    };
    MemoryHolder reply(996);
    EXPECT_EQ(second.sendServerPort(0u, 8, nullptr, &reply, 0), EvtResult_Success);
    EXPECT_EQ(firstField(reply), 1u);
    ASSERT_EQ(second.received.size(), 1u);
    EXPECT_EQ(second.received[0].type, 108u);
    EXPECT_EQ(second.received[0].firstField, 108u);
}

TEST_F(EventPortSend, ClientNumberingFollowsRegistrationAfterADisconnect) {
    ASSERT_EQ(first.disconnect("Port_Test"), EvtResult_Success);
    EXPECT_EQ(server.getClientPortIndex("c2"), 0u);
    EXPECT_EQ(server.sendClientPort(0u, 6, nullptr, nullptr, 0), EvtResult_Success);
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_TRUE(first.received.empty());
}

} // namespace
